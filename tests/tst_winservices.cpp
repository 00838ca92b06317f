// What Windows tells the program of its session, read the way the program
// reads it: the capability access store as a tree planted in the user's own
// registry (removed after), the session's changes and the power broadcasts
// sent as messages to the program's hidden window, and the shell's
// notification states.
#include "platform/services/IdleTime.h"
#include "platform/windows/CapabilityStore.h"
#include "platform/windows/SessionWindow.h"
#include "platform/windows/ShellState.h"

#include <QSignalSpy>
#include <QtTest>

#include <wtsapi32.h>

namespace
{

// Root of everything the tests plant under HKEY_CURRENT_USER. RemoveTree deletes it whole before
// and after each test, so no planted key lasts past its own row.
const wchar_t kTestRoot[] = L"Software\\Kindrest tests";
// Stands in for the system's capability store through look.store, and Plant creates each entry's
// key beneath it.
const wchar_t kTestStore[] = L"Software\\Kindrest tests\\ConsentStore";
// Given as look.program. The rows that name this path with '#' for each backslash expect it not to
// count, even in other letter case, while the same path with ".bak" appended does count.
const QString kKindrest = QStringLiteral("C:\\Program Files\\Kindrest\\Kindrest.exe");

// Messages to a window: each its number and its wParam.
using Messages = QList<QPair<uint, uint>>;

// Registry calls and CapabilityLook take wide strings.
std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

// Writes text as a REG_QWORD, or as a REG_DWORD when it starts with 'd'. For example, "5" writes
// QWORD 5 and "d5" writes DWORD 5. Returns false only if the registry write fails.
bool SetQword(HKEY key, const wchar_t* name, const QString& text)
{
    // "d5": a DWORD of 5, as a program may have left it, not the QWORD asked for.
    if (text.startsWith(QLatin1Char('d')))
    {
        // mid(1) drops the 'd', so "d0" writes a DWORD of 0.
        const DWORD value = text.mid(1).toUInt();
        return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                              sizeof value) == ERROR_SUCCESS;
    }
    // Empty or non-numeric text parses as 0, so an entry with no stop time after its comma writes
    // a stop of 0.
    const ULONGLONG value = text.toULongLong();
    return RegSetValueExW(key, name, 0, REG_QWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof value) == ERROR_SUCCESS;
}

// Each entry a key under the store, "capability\\application=start,stop"
// with its two values, or a bare key.
bool Plant(const QStringList& entries)
{
    // RegCreateKeyExW makes any missing parents, so a bare "microphone" yields an empty capability
    // key. The loop stops at the first failure, and keys already made stay until RemoveTree.
    for (const QString& entry : entries)
    {
        // An entry without '=' gives one part, so only its key is made and no values are written.
        const QStringList parts = entry.split(QLatin1Char('='));
        const std::wstring path = std::wstring(kTestStore) + L'\\' + Wide(parts.first());
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            return false;
        // Stays true for a bare key, so a bare key counts as planted.
        bool set = true;
        if (parts.size() == 2)
        {
            // "5,0" gives times "5" and "0": a start of 5 and a stop of 0.
            const QStringList times = parts.last().split(QLatin1Char(','));
            set = SetQword(key, L"LastUsedTimeStart", times.value(0)) &&
                  SetQword(key, L"LastUsedTimeStop", times.value(1));
        }
        // Closed before set is checked, so a failed write still releases the handle.
        RegCloseKey(key);
        if (!set)
            return false;
    }
    return true;
}

// RegDeleteTreeW removes the key and all its subkeys. Its result is ignored, so a tree that is not
// there, as on the first init, is no failure.
void RemoveTree()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, kTestRoot);
}

} // namespace

class TestWinServices : public QObject
{
    Q_OBJECT

private slots:
    // Removing in init as well as cleanup keeps a tree left by an earlier run out of the first
    // row.
    void init() { RemoveTree(); }
    void cleanup() { RemoveTree(); }

    void capabilityStore_data();
    void capabilityStore();
    void sessionMessages_data();
    void sessionMessages();
    void lockedIsIdleForAsLongAsItLasts();
    void shellStates_data();
    void shellStates();
};

void TestWinServices::capabilityStore_data()
{
    QTest::addColumn<QStringList>("planted");
    QTest::addColumn<QString>("capability");
    QTest::addColumn<int>("maxKeys");
    QTest::addColumn<int>("clockStepMs"); // each look at the clock moves it on; 0: the real one
    QTest::addColumn<int>("expected");    // -1: no answer, 0: not in use, 1: in use

    // Most rows read with the default bound. Only the two bound rows set their own.
    const int bound = platform::CapabilityLook::kMaxKeys;
    const QString talk = QStringLiteral("microphone\\NonPackaged\\C:#Program Files#Talk#talk.exe");
    const QString self =
        QStringLiteral("microphone\\NonPackaged\\C:#Program Files#Kindrest#Kindrest.exe");
    // Columns: planted entries, the capability asked about, the key bound, the clock step, and the
    // expected answer. With no key for the capability there is no answer at all (-1), not "not in
    // use".
    QTest::newRow("no key for it: no answer")
        << QStringList{QStringLiteral("webcam\\Cam_8wekyb3d8bbwe=5,0")} << "microphone" << bound
        << 0 << -1;
    QTest::newRow("an empty key: nobody") << QStringList{QStringLiteral("microphone")}
                                          << "microphone" << bound << 0 << 0;
    // Read from these rows: an entry counts as in use when its start is a nonzero QWORD and its
    // stop is 0. Both 5,9 and 0,0 give 0.
    QTest::newRow("a packaged application in use")
        << QStringList{QStringLiteral("microphone\\Talk_8wekyb3d8bbwe=133000000000000000,0")}
        << "microphone" << bound << 0 << 1;
    QTest::newRow("a packaged application that stopped")
        << QStringList{QStringLiteral("microphone\\Talk_8wekyb3d8bbwe=5,9")} << "microphone"
        << bound << 0 << 0;
    QTest::newRow("one never used")
        << QStringList{QStringLiteral("microphone\\Talk_8wekyb3d8bbwe=0,0")} << "microphone"
        << bound << 0 << 0;
    // A DWORD start is treated as unset, giving 0. A DWORD stop reads as 0, so "5,d0" counts as in
    // use.
    QTest::newRow("a start of another type is not set")
        << QStringList{QStringLiteral("microphone\\Talk_8wekyb3d8bbwe=d5,0")} << "microphone"
        << bound << 0 << 0;
    QTest::newRow("a stop of another type reads as 0")
        << QStringList{QStringLiteral("microphone\\Talk_8wekyb3d8bbwe=5,d0")} << "microphone"
        << bound << 0 << 1;
    QTest::newRow("another program in use") << QStringList{talk + QStringLiteral("=5,0")}
                                            << "microphone" << bound << 0 << 1;
    QTest::newRow("another program that stopped")
        << QStringList{talk + QStringLiteral("=5,6")} << "microphone" << bound << 0 << 0;
    // The program's own entry is skipped whatever its letter case, but only on an exact path
    // match.
    QTest::newRow("this program never counts")
        << QStringList{self + QStringLiteral("=5,0")} << "microphone" << bound << 0 << 0;
    QTest::newRow("this program in other letters")
        << QStringList{QStringLiteral(
               "microphone\\NonPackaged\\c:#program files#kindrest#KINDREST.EXE=5,0")}
        << "microphone" << bound << 0 << 0;
    QTest::newRow("this program and another")
        << QStringList{self + QStringLiteral("=5,0"), talk + QStringLiteral("=5,0")}
        << "microphone" << bound << 0 << 1;
    QTest::newRow("a program in a folder named like this one")
        << QStringList{QStringLiteral(
               "microphone\\NonPackaged\\C:#Program Files#Kindrest#Kindrest.exe.bak=5,0")}
        << "microphone" << bound << 0 << 1;
    QTest::newRow("the camera in use")
        << QStringList{QStringLiteral("webcam\\NonPackaged\\C:#Meet#meet.exe=5,0")} << "webcam"
        << bound << 0 << 1;
    QTest::newRow("the camera in use is not the microphone")
        << QStringList{QStringLiteral("microphone"),
                       QStringLiteral("webcam\\NonPackaged\\C:#Meet#meet.exe=5,0")}
        << "microphone" << bound << 0 << 0;
    // Keys come in the order of their names.
    const QStringList fourth{QStringLiteral("microphone\\a=5,6"), QStringLiteral("microphone\\b=5,6"),
                             QStringLiteral("microphone\\c=5,6"), QStringLiteral("microphone\\d=5,0")};
    // Keys a, b and c have stopped and only d is in use. A bound of 4 reaches d and answers 1; a
    // bound of 3 stops before it and answers 0.
    QTest::newRow("in use in the last key of the bound") << fourth << "microphone" << 4 << 0 << 1;
    QTest::newRow("in use one key past the bound") << fourth << "microphone" << 3 << 0 << 0;
    // Each look at the clock jumps a full kTimeoutMs, so the deadline passes before talk's entry
    // is read. Running out of time answers 0, not -1.
    QTest::newRow("past the deadline nothing more is read")
        << QStringList{talk + QStringLiteral("=5,0")} << "microphone" << bound
        << platform::CapabilityLook::kTimeoutMs << 0;
}

void TestWinServices::capabilityStore()
{
    QFETCH(QStringList, planted);
    QFETCH(QString, capability);
    QFETCH(int, maxKeys);
    QFETCH(int, clockStepMs);
    QFETCH(int, expected);

    QVERIFY(Plant(planted));
    platform::CapabilityLook look;
    look.store = kTestStore;
    look.program = Wide(kKindrest);
    look.maxKeys = maxKeys;
    // Captured by reference, so each call of the clock moves now on by the step. With a step of 0,
    // look.clock keeps its default.
    auto now = std::chrono::steady_clock::now();
    if (clockStepMs > 0)
        look.clock = [&now, clockStepMs]
        {
            now += std::chrono::milliseconds(clockStepMs);
            return now;
        };
    // nullopt maps to -1, false to 0 and true to 1, matching the expected column.
    const std::optional<bool> inUse = platform::IsCapabilityInUse(Wide(capability), look);
    QCOMPARE(inUse.has_value() ? int(*inUse) : -1, expected);
}

void TestWinServices::sessionMessages_data()
{
    QTest::addColumn<Messages>("messages");
    QTest::addColumn<QStringList>("told");

    // Each message is a (message number, wParam) pair, replayed in order.
    const auto session = [](uint change) { return qMakePair(uint(WM_WTSSESSION_CHANGE), change); };
    const auto power = [](uint event) { return qMakePair(uint(WM_POWERBROADCAST), event); };
    const QString away = QStringLiteral("away");
    const QString back = QStringLiteral("back");
    QTest::newRow("lock, unlock") << Messages{session(WTS_SESSION_LOCK), session(WTS_SESSION_UNLOCK)}
                                  << QStringList{away, back};
    // awayChanged fires only on a change, so a second lock tells nothing.
    QTest::newRow("locked twice, one lock")
        << Messages{session(WTS_SESSION_LOCK), session(WTS_SESSION_LOCK),
                    session(WTS_SESSION_UNLOCK)}
        << QStringList{away, back};
    QTest::newRow("a disconnected console is away")
        << Messages{session(WTS_CONSOLE_DISCONNECT), session(WTS_CONSOLE_CONNECT)}
        << QStringList{away, back};
    QTest::newRow("a remote session disconnected and connected again")
        << Messages{session(WTS_REMOTE_DISCONNECT), session(WTS_REMOTE_CONNECT)}
        << QStringList{away, back};
    // Read from these rows: the session stays away while either a lock or a disconnect is still in
    // force. Connecting again while locked, or unlocking while still disconnected, tells nothing.
    QTest::newRow("connected again while locked: away until the unlock")
        << Messages{session(WTS_SESSION_LOCK), session(WTS_REMOTE_DISCONNECT),
                    session(WTS_REMOTE_CONNECT)}
        << QStringList{away};
    QTest::newRow("unlocked but still disconnected: away")
        << Messages{session(WTS_REMOTE_DISCONNECT), session(WTS_SESSION_LOCK),
                    session(WTS_SESSION_UNLOCK)}
        << QStringList{away};
    QTest::newRow("a logon and remote control change nothing")
        << Messages{session(WTS_SESSION_LOGON), session(WTS_SESSION_REMOTE_CONTROL)}
        << QStringList{};
    // Only the first wake after a suspend is told. A wake with no suspend before it is not told.
    QTest::newRow("sleep, wake; the user's wake after the automatic one told once")
        << Messages{power(PBT_APMSUSPEND), power(PBT_APMRESUMEAUTOMATIC),
                    power(PBT_APMRESUMESUSPEND)}
        << QStringList{QStringLiteral("sleep"), QStringLiteral("wake")};
    QTest::newRow("a wake the program did not see go to sleep")
        << Messages{power(PBT_APMRESUMEAUTOMATIC)} << QStringList{};
    QTest::newRow("the power source changing is no sleep")
        << Messages{power(PBT_APMPOWERSTATUSCHANGE)} << QStringList{};
    QTest::newRow("locked for sleep, unlocked after the wake")
        << Messages{session(WTS_SESSION_LOCK), power(PBT_APMSUSPEND), power(PBT_APMRESUMEAUTOMATIC),
                    session(WTS_SESSION_UNLOCK)}
        << QStringList{away, QStringLiteral("sleep"), QStringLiteral("wake"), back};
}

void TestWinServices::sessionMessages()
{
    QFETCH(Messages, messages);
    QFETCH(QStringList, told);

    // Handle must be non-null before the messages can be sent to it.
    platform::SessionWindow window;
    QVERIFY(window.Handle() != nullptr);
    QStringList heard;
    connect(&window, &platform::SessionWindow::awayChanged, this,
            [&heard](bool away) { heard << (away ? QStringLiteral("away") : QStringLiteral("back")); });
    connect(&window, &platform::SessionWindow::suspending, this,
            [&heard] { heard << QStringLiteral("sleep"); });
    connect(&window, &platform::SessionWindow::resumed, this,
            [&heard] { heard << QStringLiteral("wake"); });
    // SendMessageW runs the window procedure before it returns, so the signals land in heard in
    // order without turning an event loop.
    for (const auto& [message, wParam] : messages)
        SendMessageW(window.Handle(), message, wParam, 1);
    QCOMPARE(heard, told);
    // Away when the last "away" comes after the last "back". With neither told, both indices are
    // -1 and the result is false.
    QCOMPARE(window.IsAway(), told.lastIndexOf(QStringLiteral("away")) >
                                  told.lastIndexOf(QStringLiteral("back")));
}

void TestWinServices::lockedIsIdleForAsLongAsItLasts()
{
    // Far beyond any real idle time of the test's desktop.
    constexpr qint64 kLockedMs = 10LL * 24 * 3600 * 1000;
    qint64 now = 1000;
    // The watch reads the time through this lambda, so adding to now stands for time passing.
    platform::IdleWatch watch(QDBusConnection(QStringLiteral("no bus")), [&now] { return now; });
    // The watch owns its SessionWindow as a QObject child, so the test reaches it with findChild.
    auto* window = watch.findChild<platform::SessionWindow*>();
    QVERIFY(window != nullptr);
    SendMessageW(window->Handle(), WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
    QVERIFY(watch.IsScreenLocked());
    now += kLockedMs;
    // While locked, idle equals the whole locked span: 864,000,000 ms, or 14,400 minutes.
    QCOMPARE(watch.IdleMilliseconds(), std::optional<long long>(kLockedMs));
    QCOMPARE(watch.IdleMinutes(), std::optional<int>(int(kLockedMs / 60000)));

    SendMessageW(window->Handle(), WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1);
    QVERIFY(!watch.IsScreenLocked());
    // After the unlock, idle no longer equals the locked span.
    const std::optional<long long> idle = watch.IdleMilliseconds();
    QVERIFY(idle.has_value());
    QVERIFY2(*idle < kLockedMs, qPrintable(QString::number(*idle)));

    // Its sleep and wake reach the watch's own signals.
    QSignalSpy suspending(&watch, &platform::IdleWatch::suspending);
    QSignalSpy resumed(&watch, &platform::IdleWatch::resumed);
    SendMessageW(window->Handle(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    QCOMPARE(suspending.size(), 1);
    SendMessageW(window->Handle(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    QCOMPARE(resumed.size(), 1);
}

void TestWinServices::shellStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("quiet");

    // Only busy, full-screen Direct3D and presentation count as full screen. Only quiet time
    // counts as quiet. The other three states are neither.
    QTest::newRow("not present") << int(QUNS_NOT_PRESENT) << false << false;
    QTest::newRow("busy: a full-screen program") << int(QUNS_BUSY) << true << false;
    QTest::newRow("a full-screen game") << int(QUNS_RUNNING_D3D_FULL_SCREEN) << true << false;
    QTest::newRow("a presentation") << int(QUNS_PRESENTATION_MODE) << true << false;
    QTest::newRow("accepts notifications") << int(QUNS_ACCEPTS_NOTIFICATIONS) << false << false;
    QTest::newRow("quiet time") << int(QUNS_QUIET_TIME) << false << true;
    QTest::newRow("a store application in front") << int(QUNS_APP) << false << false;
}

void TestWinServices::shellStates()
{
    QFETCH(int, state);
    QFETCH(bool, fullScreen);
    QFETCH(bool, quiet);

    // The column carries an int, so it is cast back to the enum the platform functions take.
    const auto shellState = static_cast<QUERY_USER_NOTIFICATION_STATE>(state);
    QCOMPARE(platform::IsFullScreenState(shellState), fullScreen);
    QCOMPARE(platform::IsQuietTimeState(shellState), quiet);
}

// Starts a QCoreApplication without a GUI; the hidden window and the registry calls do not need
// one.
QTEST_GUILESS_MAIN(TestWinServices)

#include "tst_winservices.moc"
