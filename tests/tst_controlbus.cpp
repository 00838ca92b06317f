// The control service against a private session bus (the test runs under
// dbus-run-session): its methods, properties and PropertiesChanged, error
// replies, a second copy on the same bus, and the real program's command
// line and second start against it.
#include "BuildSettings.h"
#include "ControlClient.h"
#include "core/control/ControlStatus.h"
#include "core/control/Duration.h"
#include "core/cycle/EyeBreakCycle.h"
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"
#include "core/cycle/SkipBudget.h"
#include "gui/app/ControlService.h"
#include "platform/services/BusNameOwner.h"
#include "platform/services/SessionBus.h"
#include "platform/services/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace
{
// Runs a ControlService over a ReminderCycle, an EyeBreakCycle and a SkipBudget whose timer and
// clocks the test controls, and reaches it from a second connection on the session bus, either
// directly or through copies of the real program. Qt Test calls init before every test: it makes a
// fresh folder holding a copy of the program, a timer that moves only when Fire is called, and a
// service that owns the control name. cleanup tears these down in the reverse order and checks
// that the name is gone. Steps turns a string of letters into actions on that state, and
// AllProperties reads back what the bus reports. Every wait goes through a signal spy or QTRY, so
// this thread keeps serving the service while the other side talks to it.
const QDateTime kNow(QDate(2026, 12, 15), QTime(14, 0));

// A timer that never runs on its own: Restart and Stop are ignored, so the cycle's minute count
// moves only when a test calls Fire, either directly or through Steps' letter t.
class FakeMinuteTimer final : public MinuteTimer
{
public:
    void Restart(int) override {}
    void Stop() override {}
    // Emits the timer's timeout on demand; each call is one minute for the cycle.
    void Fire() { emit timeout(); }
};

// Another program that holds the service's name: it lets every call lie
// unanswered, or answers with texts that a terminal would take as orders.
class StandIn final : public QDBusVirtualObject
{
public:
    // Silent answers nothing at all. Hostile answers GetAll with a map and every other call with a
    // refusal, and both carry HostileText.
    enum Mode
    {
        Silent,
        Hostile,
    };
    explicit StandIn(Mode mode) : m_mode(mode) {}

    // The literal is split after the \x9b escape because a hex escape takes in every hex digit
    // that follows it, and the next character, 2, is one.
    static QString HostileText()
    {
        return QStringLiteral("\x1b]0;owned\x07\x1b[2J\x9b"
                              "2J\nnext");
    }

    QString introspect(const QString&) const override { return {}; }
    // Returning true claims every message, so the connection adds no reply of its own; in Silent
    // mode the caller hears nothing and runs into its own timeout.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (m_mode == Silent)
            return true;
        // Only GetAll gets a real reply, and it holds just two properties; the Hostile --json row
        // expects the others to come out as 0 or null.
        if (message.member() == QLatin1String("GetAll"))
        {
            // The QVariantMap goes out as the single a{sv} argument that a GetAll answer carries.
            connection.send(message.createReply(
                QVariant::fromValue(QVariantMap{{QStringLiteral("State"), HostileText()},
                                                {QStringLiteral("MinutesToNextReminder"), 5}})));
        }
        else
            connection.send(message.createErrorReply(control::kRefusedError, HostileText()));
        return true;
    }

private:
    // Fixed at construction; handleMessage reads it for every message.
    Mode m_mode;
};

// Starts a bus of the test's own that any user may join, as a badly set-up
// one might; its address.
QString StartOpenBus(QProcess& daemon, const QString& folder)
{
    // Gives group and others read and search rights, with write rights for the owner only, so that
    // a process switched to another user can reach the socket and the program copy in this folder.
    // Any failure returns an empty address, which callers check.
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                           QFile::ExeGroup))
        return {};
    // The socket sits in the test's temporary folder, so each test gets its own bus path, removed
    // together with the folder.
    const QString socket = folder + QStringLiteral("/open-bus");
    QFile config(folder + QStringLiteral("/open-bus.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return {};
    // The policy lets every user connect, send to any destination, eavesdrop and own any name, so
    // this bus on its own keeps no user from controlling another's service.
    config.write(
        QStringLiteral("<busconfig><type>session</type><listen>unix:path=%1</listen>"
                       "<auth>EXTERNAL</auth><policy context=\"default\">"
                       "<allow user=\"*\"/><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/>"
                       "<allow own=\"*\"/></policy></busconfig>")
            .arg(socket)
            .toUtf8());
    config.close();
    // --nofork keeps the daemon as this QProcess's child, so terminate reaches it.
    // --print-address=1 writes the address to its standard output, where it is read below.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    // The spy is attached only after start, so canReadLine covers an address that was already
    // buffered before the spy could see the signal.
    QSignalSpy addressed(&daemon, &QProcess::readyReadStandardOutput);
    // Allows up to ten seconds for the start and ten more for the first line; if either fails, the
    // address is empty.
    if (!daemon.waitForStarted(10000) || !(daemon.canReadLine() || addressed.wait(10000)))
        return {};
    // readLine keeps the line end, so the address is trimmed.
    return QString::fromUtf8(daemon.readLine()).trimmed();
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. Each _data
// slot supplies the rows for the test of the same name.
class TestControlBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void methods_data();
    void methods();
    void properties();
    void propertiesChangedOnlyWhenChanged();
    void eyeBreaksOnTheBus_data();
    void eyeBreaksOnTheBus();
    void eyeBreakChangesAreAnnounced();
    void secondCopyOnTheSameBus();
    void onlyThisUserControls_data();
    void onlyThisUserControls();

    // From here on, the tests run the program copy as a separate process against the service or
    // against other buses.
    void commandLine_data();
    void commandLine();
    void commandWithoutAnyBus();
    void commandOnAStalledBus_data();
    void commandOnAStalledBus();
    void commandToAStandIn_data();
    void commandToAStandIn();
    void nameOwnerOfThisUser();
    void commandTrustsOnlyThisUser_data();
    void commandTrustsOnlyThisUser();
    void commandIntoAFullDisk_data();
    void commandIntoAFullDisk();
    void commandInTheLocaleCharacterSet();
    void watchFollowsChanges();
    void watchEndsWithItsReader_data();
    void watchEndsWithItsReader();
    void watchEndsWithItsBus();
    void secondStartShowsTheRunningCopy();
    void secondStartWithTheLockHeldElsewhere();
    void startBesideOneStartingShowsIt();
    void realProgramAnswersAndQuits();

private:
    // The service's reply to a call from another connection, waited for
    // while this thread goes on serving.
    QDBusMessage Call(const QString& method, const QVariantList& arguments = {},
                      const QString& interface = control::kBusInterface);
    // Calls GetAll for the service's interface and returns the property map, or an empty map on
    // any error reply; callers treat an empty map as a failure.
    QVariantMap AllProperties();
    // Runs the program with these arguments without a display; exit code,
    // stdout and stderr.
    struct Run
    {
        // Stays -1 when the program was killed for running too long or did not exit normally.
        int exitCode = -1;
        QString out;
        QString err;
    };
    // extra overrides variables of ProgramEnvironment. When outputFile is set, it takes stdout in
    // place of the pipe, so out stays empty. The first item of wrapper becomes the program, and
    // its other items come before the copy's path and the arguments.
    Run RunProgram(const QStringList& arguments, const QProcessEnvironment& extra = {},
                   const QString& outputFile = {}, const QStringList& wrapper = {});
    QProcessEnvironment ProgramEnvironment() const;
    // Applies one action per letter, in order; a letter with no case, such as n, does nothing.
    void Steps(const QString& steps);

    // A connection of its own, opened in initTestCase; the service sits on the default session
    // connection, so calls from here reach it as calls from another peer.
    QDBusConnection m_client{QString()};
    // Replaced in every init, so each test starts in an empty folder and the previous folder is
    // removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The path of the program copy inside m_dir; the program treats that folder as its data
    // folder.
    QString m_strProgram;
    // Created before the cycle, which is built over it, and destroyed after the cycle.
    std::unique_ptr<FakeMinuteTimer> m_timer;
    std::unique_ptr<ReminderCycle> m_cycle;
    std::unique_ptr<EyeBreakCycle> m_eyes;
    // A plain value, reset in init, so that skips used by one test do not carry over into the
    // next.
    SkipBudget m_budget;
    // Counts eyeBreakWanted signals, whether they come from Steps' y, from a TakeEyeBreakNow on
    // the bus, or from the cycle's own timing once eye breaks are on.
    int m_nEyeBreaks = 0;
    std::unique_ptr<ControlService> m_service;
    // Counts how often the service ran its show action; only ShowMainWindow and second starts of
    // the program should raise it.
    int m_nShown = 0;
    // Counts how often the service ran its quit action.
    int m_nQuit = 0;
    // The boot clock, in milliseconds, that the cycle reads; a pause ends only when a test moves
    // this forward.
    qint64 m_bootMs = 0;
};

void TestControlBus::initTestCase()
{
    // Stops the whole run at once without a session bus, since every test needs one.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus (dbus-run-session)");
    // A named connection is a separate peer from sessionBus(), with a unique name of its own.
    m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
    QVERIFY(m_client.isConnected());
}

void TestControlBus::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A copy of the program in a folder of its own: its data folder.
    m_strProgram = m_dir->filePath(QStringLiteral("kindrest"));
    // The copy is what the commands run, and commandLine checks that nothing else ever appears
    // beside it in m_dir.
    QVERIFY(QFile::copy(QStringLiteral(KINDREST_EXECUTABLE), m_strProgram));

    m_timer = std::make_unique<FakeMinuteTimer>();
    m_cycle = std::make_unique<ReminderCycle>(m_timer.get());
    // The interval is 10 minutes and the reminder's life is 3, read back as IntervalMinutes and
    // LifeMinutes; the count starts at 10, so ttt leaves 7.
    m_cycle->SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    // The wall clock is frozen at kNow, so PausedUntil values are exact: Pause 30 gives kNow plus
    // 1800 seconds.
    m_cycle->SetClock([] { return kNow; });
    // Captures this, so raising m_bootMs later moves the cycle's elapsed time while the wall clock
    // stays at kNow.
    m_cycle->SetBootClock([this] { return m_bootMs; });
    // The windows: a reminder's end starts the count over.
    connect(m_cycle.get(), &ReminderCycle::poemWindowEnded, m_cycle.get(),
            &ReminderCycle::PoemClosed);
    // Reset for each test, so the counts seen by each test are its own.
    m_nShown = 0;
    m_nQuit = 0;
    // Eye breaks and the budget as the program has them, off until a step
    // turns them on; an eye break stays on screen until the test ends it.
    m_eyes = std::make_unique<EyeBreakCycle>(*m_cycle);
    m_nEyeBreaks = 0;
    // Counts every eye break the cycle asks for, including ones asked for over the bus.
    connect(m_eyes.get(), &EyeBreakCycle::eyeBreakWanted, this, [this] { ++m_nEyeBreaks; });
    // A fresh budget whose clock is frozen at kNow, so its day never changes during a test.
    m_budget = SkipBudget();
    m_budget.SetClock([] { return kNow; });
    // Actions in order: first the show action, then the quit action, each bumping its counter.
    m_service = std::make_unique<ControlService>(
        *m_cycle, ControlService::Actions{[this] { ++m_nShown; }, [this] { ++m_nQuit; }});
    // Four readers for the service: whether eye breaks are on, minutes to the next one, skips left
    // (-1 when the budget is off), and a way to take an eye break now.
    m_service->SetEyeBreaks({[this] { return m_eyes->GetSettings().on; },
                             [this] { return m_eyes->MinutesToNextShown(); },
                             [this] { return m_budget.SkipsLeft().value_or(-1); },
                             [this] { return m_eyes->TakeNow(); }});
    // An eye break starting also makes the service look at its status again, so a change of
    // MinutesToNextEyeBreak is announced.
    connect(m_eyes.get(), &EyeBreakCycle::eyeBreakWanted, m_service.get(),
            &ControlService::StatusMayHaveChanged);
    // Each of these signals asks the service to recompute its status. A braced list like this
    // needs all four member pointers to share one type. propertiesChangedOnlyWhenChanged expects
    // several signals in one turn of the loop to give a single announcement.
    for (auto signal : {&ReminderCycle::remainingChanged, &ReminderCycle::stateChanged,
                        &ReminderCycle::reminderFinished, &ReminderCycle::poemWindowEnded})
        connect(m_cycle.get(), signal, m_service.get(), &ControlService::StatusMayHaveChanged);
    // poemWindowWanted is connected on its own, to the same slot.
    connect(m_cycle.get(), &ReminderCycle::poemWindowWanted, m_service.get(),
            &ControlService::StatusMayHaveChanged);
    // Every test begins with this service owning the name on the default connection; tests that
    // need the name free reset m_service first.
    QCOMPARE(m_service->Export(QDBusConnection::sessionBus()), platform::NameOwning::Owned);
}

void TestControlBus::cleanup()
{
    // The service goes first, before the cycle and eye breaks it was built on, so the check below
    // sees the name already released.
    m_service.reset();
    // The name goes with the service.
    QVERIFY(!platform::BusNameHasOwner(m_client, control::kBusService));
    // The eye breaks go before the cycle they were made from, and the timer goes last because the
    // cycle was built over it.
    m_eyes.reset();
    m_cycle.reset();
    m_timer.reset();
}

QDBusMessage TestControlBus::Call(const QString& method, const QVariantList& arguments,
                                  const QString& interface)
{
    // Every call goes out on m_client, never on the service's own connection.
    return controltest::Call(m_client, method, arguments, interface);
}

QVariantMap TestControlBus::AllProperties()
{
    // Asks the standard Properties interface for every property of the control interface, which is
    // passed as the only argument.
    const QDBusMessage reply = Call(QStringLiteral("GetAll"), {control::kBusInterface},
                                    QStringLiteral("org.freedesktop.DBus.Properties"));
    // An error reply, or a reply without arguments, gives an empty map.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // qdbus_cast unwraps the a{sv} argument, which can arrive as a QDBusArgument, into a
    // QVariantMap.
    return qdbus_cast<QVariantMap>(reply.arguments().front());
}

void TestControlBus::Steps(const QString& steps)
{
    for (const QChar step : steps)
    {
        // toLatin1 gives 0 for characters outside Latin-1, and no case matches 0.
        switch (step.toLatin1())
        {
        case 't': m_timer->Fire(); break;
        case 'b': m_cycle->TakeBreakNow(); break;
        // Zero minutes pauses until Resume; PausedUntil then stays 0.
        case 'p': m_cycle->Pause(0); break;
        // A meeting with zero minutes; the rows expect the reminder count to stay where it was.
        case 'm': m_cycle->StartMeeting(0); break;
        // Eye breaks on, every 5 minutes, with the third value passed as it stands.
        case 'e': m_eyes->SetSettings({true, 5, 20}); break;
        // Budget on with 3 skips a day, so after s, SkipsLeftToday reads 2.
        case 'k': m_budget.SetRules(true, 3); break;
        case 's': m_budget.UseSkip(); break;
        // Takes an eye break directly on the EyeBreakCycle; each one is counted in m_nEyeBreaks.
        case 'y': m_eyes->TakeNow(); break;
        // Ends the eye break on screen, passing false as it stands.
        case 'c': m_eyes->EyeBreakClosed(false); break;
        }
    }
}

void TestControlBus::methods_data()
{
    // t: tick, b: break now, p: pause, m: a meeting, e: eye breaks on (every
    // 5 minutes), k: the budget on (3 a day), s: a skip used, y: an eye break
    // now
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error"); // empty: a plain reply
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<qlonglong>("pausedUntil");

    const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    // The bus matches a call by name and argument signature, so the wrong argument types or count
    // get UnknownMethod, as the text, signed and missing-argument rows expect.
    const QString unknown = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
    // Pause 30 from the frozen kNow: kNow plus 1800 seconds, in seconds since the epoch.
    const qlonglong halfHour = kNow.addSecs(30 * 60).toSecsSinceEpoch();
    // Wraps a number as a D-Bus uint32, the type that Pause, Postpone and StartMeeting take.
    const auto u = [](uint value) { return QVariantList{QVariant::fromValue(value)}; };

    // After one tick, TakeBreakNow shows the reminder, and MinutesToNextReminder reads -1 while it
    // shows.
    QTest::newRow("TakeBreakNow") << "t"
                                  << "TakeBreakNow" << QVariantList() << ""
                                  << "reminder" << -1 << 0LL;
    // Accepted even with eye breaks off. The reminder count stays at 9, and methods expects
    // m_nEyeBreaks to rise by one.
    QTest::newRow("TakeEyeBreakNow") << "t"
                                     << "TakeEyeBreakNow" << QVariantList() << ""
                                     << "counting" << 9 << 0LL;
    // With a reminder on screen, an eye break is refused with the service's own error name.
    QTest::newRow("TakeEyeBreakNow over a reminder")
        << "tb"
        << "TakeEyeBreakNow" << QVariantList() << control::kRefusedError << "reminder" << -1
        << 0LL;
    // y has already taken an eye break, so a second one is refused and the count of eye breaks
    // stays 1.
    QTest::newRow("TakeEyeBreakNow over an eye break")
        << "ty"
        << "TakeEyeBreakNow" << QVariantList() << control::kRefusedError << "counting" << 9
        << 0LL;
    QTest::newRow("Pause 30") << "t"
                              << "Pause" << u(30) << ""
                              << "paused" << -1 << halfHour;
    // Zero means no end: the state is paused and PausedUntil is 0 until Resume.
    QTest::newRow("Pause 0: until Resume") << "t"
                                           << "Pause" << u(0) << ""
                                           << "paused" << -1 << 0LL;
    // Exactly kMaxDurationMinutes is accepted with no tick first: PausedUntil is kNow plus 60
    // times that many seconds.
    QTest::newRow("Pause a year") << ""
                                  << "Pause" << u(kMaxDurationMinutes) << ""
                                  << "paused" << -1
                                  << kNow.addSecs(60LL * kMaxDurationMinutes).toSecsSinceEpoch();
    // One minute more is InvalidArgs, and nothing changes; the count stays at 9.
    QTest::newRow("Pause a minute past a year")
        << "t"
        << "Pause" << u(kMaxDurationMinutes + 1) << invalid << "counting" << 9 << 0LL;
    // The largest uint32 is refused in the same way.
    QTest::newRow("Pause the largest u")
        << "t"
        << "Pause" << u(UINT_MAX) << invalid << "counting" << 9 << 0LL;
    QTest::newRow("Pause with a text")
        << "t"
        << "Pause" << QVariantList{QStringLiteral("30")} << unknown << "counting" << 9 << 0LL;
    QTest::newRow("Pause with a signed number")
        << "t"
        << "Pause" << QVariantList{-5} << unknown << "counting" << 9 << 0LL;
    QTest::newRow("Pause without minutes")
        << "t"
        << "Pause" << QVariantList() << unknown << "counting" << 9 << 0LL;
    // After tp, Resume returns to counting with the 9 minutes that were left before the pause.
    QTest::newRow("Resume") << "tp"
                            << "Resume" << QVariantList() << ""
                            << "counting" << 9 << 0LL;
    // Resume with nothing paused still gets a plain reply.
    QTest::newRow("Resume when not paused") << "t"
                                            << "Resume" << QVariantList() << ""
                                            << "counting" << 9 << 0LL;
    // Postpone accepts 1 up to the interval of 10: 5 leaves 5 minutes and 10 leaves 10, while 11
    // and 0 are refused with the reminder still up.
    QTest::newRow("Postpone 5 while the reminder shows") << "b"
                                                         << "Postpone" << u(5) << ""
                                                         << "counting" << 5 << 0LL;
    QTest::newRow("Postpone by the whole interval") << "b"
                                                    << "Postpone" << u(10) << ""
                                                    << "counting" << 10 << 0LL;
    QTest::newRow("Postpone past the interval")
        << "b"
        << "Postpone" << u(11) << invalid << "reminder" << -1 << 0LL;
    QTest::newRow("Postpone 0") << "b"
                                << "Postpone" << u(0) << invalid << "reminder" << -1 << 0LL;
    // Postponing needs a reminder on screen; it is refused both while counting and while paused.
    QTest::newRow("Postpone with no reminder")
        << "t"
        << "Postpone" << u(5) << control::kRefusedError << "counting" << 9 << 0LL;
    QTest::newRow("Postpone while paused")
        << "p"
        << "Postpone" << u(5) << control::kRefusedError << "paused" << -1 << 0LL;
    // A meeting leaves the count at 9 while it lasts.
    QTest::newRow("StartMeeting 30") << "t"
                                     << "StartMeeting" << u(30) << ""
                                     << "meeting" << 9 << 0LL;
    QTest::newRow("StartMeeting past a year")
        << "t"
        << "StartMeeting" << u(kMaxDurationMinutes + 1) << invalid << "counting" << 9 << 0LL;
    QTest::newRow("EndMeeting") << "tm"
                                << "EndMeeting" << QVariantList() << ""
                                << "counting" << 9 << 0LL;
    QTest::newRow("EndMeeting with no meeting")
        << "t"
        << "EndMeeting" << QVariantList() << control::kRefusedError << "counting" << 9 << 0LL;
    // With no steps the count is still the full 10; only m_nShown changes.
    QTest::newRow("ShowMainWindow") << ""
                                    << "ShowMainWindow" << QVariantList() << ""
                                    << "counting" << 10 << 0LL;
    QTest::newRow("Quit") << ""
                          << "Quit" << QVariantList() << ""
                          << "counting" << 10 << 0LL;
    // A name the interface lacks gets UnknownMethod, like a wrong signature.
    QTest::newRow("a method it does not have")
        << ""
        << "Snooze" << QVariantList() << unknown << "counting" << 10 << 0LL;
}

void TestControlBus::methods()
{
    QFETCH(QString, before);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, state);
    QFETCH(int, minutes);
    QFETCH(qlonglong, pausedUntil);

    Steps(before);
    const QDBusMessage reply = Call(method, arguments);
    // If a plain reply was expected, any error text is printed on failure.
    if (error.isEmpty())
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    else
    {
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), error);
        // A readable message, not a bare name.
        QVERIFY(reply.errorMessage().size() > 10);
    }
    // The state is read back whether or not the call succeeded: a refused call must leave things
    // as the row says.
    const QVariantMap properties = AllProperties();
    QCOMPARE(properties.value("State").toString(), state);
    QCOMPARE(properties.value("MinutesToNextReminder").toInt(), minutes);
    QCOMPARE(properties.value("PausedUntil").toLongLong(), pausedUntil);
    // Only ShowMainWindow may run the show action.
    QCOMPARE(m_nShown, method == QLatin1String("ShowMainWindow") ? 1 : 0);
    // The eye breaks the steps asked for, and the one the call did.
    QCOMPARE(m_nEyeBreaks, int(before.count(QLatin1Char('y'))) +
                               (method == QLatin1String("TakeEyeBreakNow") && error.isEmpty()));
    // Quit comes after its reply, once the loop turns.
    if (method == QLatin1String("Quit"))
        QTRY_COMPARE(m_nQuit, 1);
    else
        QCOMPARE(m_nQuit, 0);
}

void TestControlBus::properties()
{
    // Three ticks: 10 minus 3 leaves 7.
    Steps("ttt");
    const QVariantMap all = AllProperties();
    // QVariantMap is a QMap, so keys() comes sorted by name; the list is in that order, not in the
    // interface's order.
    QCOMPARE(all.keys(),
             (QStringList{"EyeBreaksOn", "HoldReason", "HoldUntil", "IntervalMinutes",
                          "LifeMinutes", "MinutesToNextEyeBreak", "MinutesToNextReminder",
                          "PausedUntil", "SkipsLeftToday", "State"}));
    // HoldReason and HoldUntil must carry their bus types, s and x, even with no hold set.
    QCOMPARE(all.value("HoldReason").metaType(), QMetaType::fromType<QString>());
    QCOMPARE(all.value("HoldUntil").metaType(), QMetaType::fromType<qlonglong>());
    // The bus types of the interface: s, i, x, i, i.
    QCOMPARE(all.value("State").metaType(), QMetaType::fromType<QString>());
    QCOMPARE(all.value("MinutesToNextReminder").metaType(), QMetaType::fromType<int>());
    QCOMPARE(all.value("PausedUntil").metaType(), QMetaType::fromType<qlonglong>());
    QCOMPARE(all.value("IntervalMinutes").toInt(), 10);
    QCOMPARE(all.value("LifeMinutes").toInt(), 3);
    QCOMPARE(all.value("MinutesToNextReminder").toInt(), 7);

    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    // Get wraps the value in a D-Bus variant, which is unwrapped through QDBusVariant.
    const QDBusMessage one =
        Call("Get", {control::kBusInterface, QStringLiteral("State")}, properties);
    QCOMPARE(one.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(one.arguments().front().value<QDBusVariant>().variant().toString(),
             QStringLiteral("counting"));
    // Read-only: a Set is refused and changes nothing.
    const QDBusMessage set = Call("Set",
                                  {control::kBusInterface, QStringLiteral("State"),
                                   QVariant::fromValue(QDBusVariant(QStringLiteral("paused")))},
                                  properties);
    QCOMPARE(set.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(AllProperties().value("State").toString(), QStringLiteral("counting"));
    // Checks the cycle itself as well, not only the bus view of it.
    QVERIFY(!m_cycle->IsPaused());

    // The introspection data installed for others names what the service has.
    QFile file(QStringLiteral(KINDREST_INTERFACE_XML));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString installed = QString::fromUtf8(file.readAll());
    const QDBusMessage introspection =
        Call("Introspect", {}, QStringLiteral("org.freedesktop.DBus.Introspectable"));
    // The members of the interface, each element's text without its layout.
    const auto members = [](const QString& xml)
    {
        // The lazy .*?, with dots matching line ends, takes the interface's body up to its first
        // closing tag.
        const QRegularExpression block(
            QStringLiteral("<interface name=\"org\\.kindrest\\.Kindrest1\">(.*?)</interface>"),
            QRegularExpression::DotMatchesEverythingOption);
        // Only the opening tags of methods, properties and args are taken. Removing '/' makes a
        // self-closing tag equal to an open one, and simplified removes spacing differences.
        const QRegularExpression member(QStringLiteral("<(method|property|arg)[^>]*>"));
        QStringList found;
        for (const auto& match : member.globalMatch(block.match(xml).captured(1)))
            found << match.captured(0).remove(QLatin1Char('/')).simplified();
        // Sorted, so the order of members in either source does not matter.
        found.sort();
        return found;
    };
    const QStringList liveMembers = members(introspection.arguments().front().toString());
    const QStringList installedMembers = members(installed);
    // If the interface block were missing, both lists would be empty and equal; requiring at least
    // 11 tags keeps the comparison from passing on nothing.
    QVERIFY(liveMembers.size() >= 11);
    // The installed file must list exactly the members that the running service exports.
    QCOMPARE(installedMembers, liveMembers);
}

void TestControlBus::propertiesChangedOnlyWhenChanged()
{
    // Records each PropertiesChanged the client hears as one map of changed values in changes.
    controltest::PropertiesListener listener;
    QVERIFY(listener.Listen(m_client));
    // A round trip to the service: what it announced before is heard by then.
    const auto settle = [this] { QVERIFY(!AllProperties().isEmpty()); };
    // A first round trip before any change, so nothing announced at export time is counted.
    settle();

    // A tick changes the minutes only.
    m_timer->Fire();
    settle();
    QCOMPARE(listener.changes.size(), 1);
    QCOMPARE(listener.changes.at(0), (QVariantMap{{"MinutesToNextReminder", 9}}));

    // Ticks between two looks at the bus make one announcement.
    listener.changes.clear();
    // Eight ticks take the count from 9 down to 1 before the bus is looked at; only the final
    // value is announced.
    for (int i = 0; i < 8; ++i)
        m_timer->Fire();
    settle();
    QCOMPARE(listener.changes.size(), 1);
    QCOMPARE(listener.changes.at(0), (QVariantMap{{"MinutesToNextReminder", 1}}));

    // The tick that opens the reminder says several things at once: one announcement.
    listener.changes.clear();
    // The tenth tick in all opens the reminder; minutes go to -1 in the same announcement as the
    // state.
    m_timer->Fire();
    settle();
    QCOMPARE(listener.changes.size(), 1);
    QCOMPARE(listener.changes.at(0),
             (QVariantMap{{"State", "reminder"}, {"MinutesToNextReminder", -1}}));

    // A pause over the bus: the state and its end.
    listener.changes.clear();
    // Pause 30 while the reminder shows; PausedUntil is sent in seconds since the epoch.
    QCOMPARE(Call("Pause", {QVariant::fromValue(30u)}).type(), QDBusMessage::ReplyMessage);
    settle();
    QCOMPARE(listener.changes.size(), 1);
    QCOMPARE(
        listener.changes.at(0),
        (QVariantMap{{"State", "paused"}, {"PausedUntil", kNow.addSecs(1800).toSecsSinceEpoch()}}));

    // Ticks during the pause change nothing, and nothing is said.
    listener.changes.clear();
    m_timer->Fire();
    m_timer->Fire();
    settle();
    // Both ticks fell inside the pause, so nothing was announced.
    QCOMPARE(listener.changes.size(), 0);

    // The pause's end on its tick.
    m_bootMs += 30 * 60000;
    // Only the boot clock has moved, by 30 minutes, while the wall clock stays at kNow; this tick
    // lets the cycle see that the pause is over.
    m_timer->Fire();
    settle();
    QCOMPARE(listener.changes.size(), 1);
    // Counting again, with PausedUntil back to 0 in the same announcement.
    QCOMPARE(listener.changes.at(0).value("State").toString(), QStringLiteral("counting"));
    QCOMPARE(listener.changes.at(0).value("PausedUntil").toLongLong(), 0LL);
}

void TestControlBus::eyeBreaksOnTheBus_data()
{
    QTest::addColumn<QString>("before"); // as in methods; c: the eye break on screen ends
    QTest::addColumn<int>("eyeMinutes");
    QTest::addColumn<int>("skipsLeft");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("json");

    // %1 takes the reminder minutes and %2 the eye-break and budget fields; arg fills the lowest
    // marker first.
    const QString counting = QStringLiteral(R"({"state":"counting","minutesToNextReminder":%1,)"
                                            R"("pausedUntil":null,"intervalMinutes":10,)"
                                            R"("lifeMinutes":3,%2})");
    // With both off, the bus gives -1 for each field while the JSON gives null.
    QTest::newRow("both off: the line as it always was")
        << "ttt" << -1 << -1 << "Next reminder in 7 minutes"
        << counting.arg(7).arg(R"("minutesToNextEyeBreak":null,"skipsLeftToday":null)");
    // e and three ticks: the first eye break, 5 minutes away, counts down 4, 3, 2.
    QTest::newRow("eye breaks on") << "ettt" << 2 << -1
                                   << "Next reminder in 7 minutes; eye break in 2 minutes"
                                   << counting.arg(7).arg(
                                          R"("minutesToNextEyeBreak":2,"skipsLeftToday":null)");
    QTest::newRow("one minute to the eye break")
        << "etttt" << 1 << -1 << "Next reminder in 6 minutes; eye break in 1 minute"
        << counting.arg(6).arg(R"("minutesToNextEyeBreak":1,"skipsLeftToday":null)");
    // The fifth tick brings the eye break on screen; none is pending, so the value is -1 and the
    // sentence leaves eye breaks out.
    QTest::newRow("an eye break on screen")
        << "ettttt" << -1 << -1 << "Next reminder in 5 minutes"
        << counting.arg(5).arg(R"("minutesToNextEyeBreak":-1,"skipsLeftToday":null)");
    // Due 2 minutes before the reminder: none comes, the reminder is next.
    QTest::newRow("the reminder comes first")
        << "etttttcttt" << -1 << -1 << "Next reminder in 2 minutes"
        << counting.arg(2).arg(R"("minutesToNextEyeBreak":-1,"skipsLeftToday":null)");
    // Budget on with one tick and one skip used: 3 minus 1 leaves 2. Eye breaks are off, so that
    // field is null.
    QTest::newRow("the budget, one skip used")
        << "kts" << -1 << 2 << "Next reminder in 9 minutes"
        << counting.arg(9).arg(R"("minutesToNextEyeBreak":null,"skipsLeftToday":2)");
    // Pause(0) leaves pausedUntil null; eye minutes read -1 and all 3 skips remain.
    QTest::newRow("paused with both on")
        << "ektp" << -1 << 3 << "Paused"
        << R"({"state":"paused","minutesToNextReminder":-1,"pausedUntil":null,"intervalMinutes":10,"lifeMinutes":3,"minutesToNextEyeBreak":-1,"skipsLeftToday":3})";
}

void TestControlBus::eyeBreaksOnTheBus()
{
    QFETCH(QString, before);
    QFETCH(int, eyeMinutes);
    QFETCH(int, skipsLeft);
    QFETCH(QString, sentence);
    QFETCH(QString, json);

    Steps(before);
    const QVariantMap all = AllProperties();
    // The bus types: b, i, i.
    QCOMPARE(all.value("EyeBreaksOn").metaType(), QMetaType::fromType<bool>());
    // EyeBreaksOn is true exactly when the steps turned eye breaks on with e.
    QCOMPARE(all.value("EyeBreaksOn").toBool(), before.contains(QLatin1Char('e')));
    QCOMPARE(all.value("MinutesToNextEyeBreak").metaType(), QMetaType::fromType<int>());
    QCOMPARE(all.value("MinutesToNextEyeBreak").toInt(), eyeMinutes);
    QCOMPARE(all.value("SkipsLeftToday").metaType(), QMetaType::fromType<int>());
    QCOMPARE(all.value("SkipsLeftToday").toInt(), skipsLeft);
    // The same status, printed by the real program's command, first as plain text and then with
    // --json; the copy reads it over the bus while this thread serves.
    const Run line = RunProgram({QStringLiteral("status")});
    QCOMPARE(line.exitCode, 0);
    QCOMPARE(line.out, sentence + QLatin1Char('\n'));
    const Run jsonLine = RunProgram({QStringLiteral("status"), QStringLiteral("--json")});
    QCOMPARE(jsonLine.exitCode, 0);
    QCOMPARE(jsonLine.out, json + QLatin1Char('\n'));
}

void TestControlBus::eyeBreakChangesAreAnnounced()
{
    controltest::PropertiesListener listener;
    QVERIFY(listener.Listen(m_client));
    const auto settle = [this] { QVERIFY(!AllProperties().isEmpty()); };
    settle();

    // Turned on, and a tick: the minutes of both kinds.
    Steps("et");
    settle();
    QCOMPARE(listener.changes.size(), 1);
    QCOMPARE(listener.changes.at(0), (QVariantMap{{"EyeBreaksOn", true},
                                                  {"MinutesToNextEyeBreak", 4},
                                                  {"MinutesToNextReminder", 9}}));

    // One asked for from the command line: on screen, none on its way.
    listener.changes.clear();
    // The command reaches the service's eye-break action, which raises m_nEyeBreaks.
    const Run run = RunProgram({QStringLiteral("break-now"), QStringLiteral("--eye")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_nEyeBreaks, 1);
    settle();
    QCOMPARE(listener.changes.size(), 1);
    QCOMPARE(listener.changes.at(0), (QVariantMap{{"MinutesToNextEyeBreak", -1}}));

    // A second while it shows is refused, with the reason.
    const Run again = RunProgram({QStringLiteral("break-now"), QStringLiteral("--eye")});
    // Exit 4, as with other refusals; the refusal's text reaches stderr.
    QCOMPARE(again.exitCode, 4);
    QVERIFY2(again.err.contains(QLatin1String("A break is showing")), qPrintable(again.err));
    QCOMPARE(m_nEyeBreaks, 1);
}

void TestControlBus::secondCopyOnTheSameBus()
{
    // Another copy, its own connection: the name stays the first one's.
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second"));
    QVERIFY(other.isConnected());
    {
        // An independent cycle on its own timer, so anything done to it cannot touch the first
        // service's cycle.
        FakeMinuteTimer timer;
        ReminderCycle cycle(&timer);
        // Empty actions: had this copy taken the name, ShowMainWindow below would not raise
        // m_nShown.
        ControlService second(cycle, {});
        // Taken: the name already has an owner, the service from init.
        QCOMPARE(second.Export(other), platform::NameOwning::Taken);
        // A pause on the second copy's cycle must not show on the bus; State below stays counting.
        cycle.Pause(0);
    }
    // The block has ended, so the second service is gone before its connection is closed.
    QDBusConnection::disconnectFromBus(QStringLiteral("second"));
    QCOMPARE(AllProperties().value("State").toString(), QStringLiteral("counting"));
    QCOMPARE(Call("ShowMainWindow").type(), QDBusMessage::ReplyMessage);
    QCOMPARE(m_nShown, 1);

    // Without a bus there is nothing to own.
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    ControlService none(cycle, {});
    // A named connection that was never opened is not connected, so Export reports NoBus.
    QCOMPARE(none.Export(QDBusConnection(QStringLiteral("no-such-connection"))),
             platform::NameOwning::NoBus);
}

void TestControlBus::onlyThisUserControls_data()
{
    QTest::addColumn<bool>("otherUser");
    QTest::newRow("this user") << false;
    QTest::newRow("another user") << true;
}

void TestControlBus::onlyThisUserControls()
{
    QFETCH(bool, otherUser);
    // Root is needed to run the caller as nobody through setpriv.
    if (::getuid() != 0)
        QSKIP("a bus that lets another user in, and that user's call, need root");

    QProcess daemon;
    // The bus lives in m_dir, which StartOpenBus opens for other users.
    const QString address = StartOpenBus(daemon, m_dir->path());
    QVERIFY(!address.isEmpty());
    QDBusConnection open = QDBusConnection::connectToBus(address, QStringLiteral("open"));
    QVERIFY(open.isConnected());
    {
        // A second service on the open bus, over the same cycle and with empty actions; the
        // service on the default bus keeps running beside it.
        ControlService service(*m_cycle, {});
        QCOMPARE(service.Export(open), platform::NameOwning::Owned);

        QProcess caller;
        QSignalSpy finished(&caller, &QProcess::finished);
        // dbus-send addresses the open bus directly and asks for Pause with 5 as a uint32.
        QStringList command{QStringLiteral("dbus-send"),
                            QStringLiteral("--bus=") + address,
                            QStringLiteral("--print-reply"),
                            QStringLiteral("--dest=") + control::kBusService,
                            control::kBusPath,
                            control::kBusInterface + QStringLiteral(".Pause"),
                            QStringLiteral("uint32:5")};
        // For another user, setpriv becomes the program: its switch options come first, followed
        // by dbus-send and its arguments as the command for setpriv to run.
        if (otherUser)
            command =
                QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                            QStringLiteral("--clear-groups")} +
                command;
        // takeFirst both picks dbus-send as the program and removes it from its own arguments.
        caller.start(otherUser ? QStringLiteral("setpriv") : command.takeFirst(), command);
        QVERIFY(finished.wait(10000));
        // Exit 0 only when the caller is this user.
        QCOMPARE(caller.exitCode() == 0, !otherUser);
        // The policy of this bus allows the send, so the AccessDenied has to come from the service
        // itself.
        if (otherUser)
            QVERIFY2(caller.readAllStandardError().contains("AccessDenied"),
                     "refused as no access");
        // The cycle is paused only by this user's call.
        QCOMPARE(m_cycle->IsPaused(), !otherUser);
    }
    // The connection is closed before the daemon, and the daemon's end is waited for.
    QDBusConnection::disconnectFromBus(QStringLiteral("open"));
    daemon.terminate();
    QVERIFY(daemon.waitForFinished(10000));
}

QProcessEnvironment TestControlBus::ProgramEnvironment() const
{
    // Commands need no display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM also goes, so no inherited platform applies; tests that start the window
    // part add offscreen back.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

TestControlBus::Run TestControlBus::RunProgram(const QStringList& arguments,
                                               const QProcessEnvironment& extra,
                                               const QString& outputFile,
                                               const QStringList& wrapper)
{
    QProcess process;
    QProcessEnvironment environment = ProgramEnvironment();
    // Inserting another environment overwrites variables of the same name.
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    // The program runs inside m_dir, the folder that commandLine checks for stray files.
    process.setWorkingDirectory(m_dir->path());
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // The spy exists before start, so a quick exit is not missed.
    QSignalSpy finished(&process, &QProcess::finished);
    // A wrapper runs the program (as another user, say).
    if (wrapper.isEmpty())
        process.start(m_strProgram, arguments);
    else
        process.start(wrapper.front(), wrapper.mid(1) + QStringList{m_strProgram} + arguments);
    // This thread serves the bus meanwhile.
    if (!finished.wait(20000))
    {
        // After 20 seconds the program is killed, and an empty Run with exit code -1 is returned;
        // rows expecting a real code then fail.
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run run;
    // A crash or a kill counts as -1, not as whatever exit code the process left.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void TestControlBus::commandLine_data()
{
    QTest::addColumn<QString>("before"); // as in methods; n: no copy runs
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the whole of stdout
    QTest::addColumn<QString>("err"); // a part of stderr; empty: none at all
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("minutes");

    // Everything off: pausedUntil, minutesToNextEyeBreak and skipsLeftToday are null rather than 0
    // or -1.
    const QString json = QStringLiteral(
        R"({"state":"counting","minutesToNextReminder":7,"pausedUntil":null,"intervalMinutes":10,"lifeMinutes":3,"minutesToNextEyeBreak":null,"skipsLeftToday":null})");
    QTest::newRow("status") << "ttt"
                            << "status" << 0 << "Next reminder in 7 minutes\n"
                            << ""
                            << "counting" << 7;
    QTest::newRow("status --json") << "ttt"
                                   << "status --json" << 0 << json + "\n"
                                   << ""
                                   << "counting" << 7;
    QTest::newRow("status while paused") << "p"
                                         << "status" << 0 << "Paused\n"
                                         << ""
                                         << "paused" << -1;
    QTest::newRow("status of a reminder")
        << "b"
        << "status --json" << 0
        << R"({"state":"reminder","minutesToNextReminder":-1,"pausedUntil":null,"intervalMinutes":10,"lifeMinutes":3,"minutesToNextEyeBreak":null,"skipsLeftToday":null})"
           "\n"
        << ""
        << "reminder" << -1;
    // break-now prints nothing, and the reminder is left up.
    QTest::newRow("break-now") << "t"
                               << "break-now" << 0 << ""
                               << ""
                               << "reminder" << -1;
    // 1h30m is 90 minutes; commandLine checks that PausedUntil is kNow plus 90 minutes for this
    // row.
    QTest::newRow("pause 1h30m") << "t"
                                 << "pause 1h30m" << 0 << ""
                                 << ""
                                 << "paused" << -1;
    // With no duration, the program is paused.
    QTest::newRow("pause") << "t"
                           << "pause" << 0 << ""
                           << ""
                           << "paused" << -1;
    QTest::newRow("resume") << "tp"
                            << "resume" << 0 << ""
                            << ""
                            << "counting" << 9;
    // With no duration, postpone gives 5 minutes, so the count then reads 5.
    QTest::newRow("postpone, 5 minutes") << "b"
                                         << "postpone" << 0 << ""
                                         << ""
                                         << "counting" << 5;
    QTest::newRow("postpone 3m") << "b"
                                 << "postpone 3m" << 0 << ""
                                 << ""
                                 << "counting" << 3;
    // 1h is 60 minutes, past the 10-minute interval: exit 4, with the allowed range in the
    // message.
    QTest::newRow("postpone past the interval: refused") << "b"
                                                         << "postpone 1h" << 4 << ""
                                                         << "1 to 10 minutes"
                                                         << "reminder" << -1;
    QTest::newRow("postpone with no reminder: refused") << "t"
                                                        << "postpone" << 4 << ""
                                                        << "No reminder is showing"
                                                        << "counting" << 9;
    QTest::newRow("meeting 30m") << "t"
                                 << "meeting 30m" << 0 << ""
                                 << ""
                                 << "meeting" << 9;
    QTest::newRow("status in a meeting") << "tm"
                                         << "status" << 0 << "In a meeting\n"
                                         << ""
                                         << "meeting" << 9;
    QTest::newRow("meeting end") << "tm"
                                 << "meeting end" << 0 << ""
                                 << ""
                                 << "counting" << 9;
    QTest::newRow("meeting end with no meeting: refused") << "t"
                                                          << "meeting end" << 4 << ""
                                                          << "No meeting is on"
                                                          << "counting" << 9;
    QTest::newRow("quit") << ""
                          << "quit" << 0 << ""
                          << ""
                          << "counting" << 10;
    // Usage errors exit 2 and quote the word at fault.
    QTest::newRow("usage: bad duration") << "t"
                                         << "pause 1x" << 2 << ""
                                         << "'1x'"
                                         << "counting" << 9;
    QTest::newRow("usage: unknown command") << ""
                                            << "snooze" << 2 << ""
                                            << "'snooze'"
                                            << "counting" << 10;
    QTest::newRow("usage: --json to pause") << ""
                                            << "pause --json" << 2 << ""
                                            << "json"
                                            << "counting" << 10;
    // Leading zeros still read as one minute.
    QTest::newRow("pause, its duration in leading zeros") << "t"
                                                          << "pause 00000000001m" << 0 << ""
                                                          << ""
                                                          << "paused" << -1;
    // Splitting on spaces keeps the newline inside the argument; the message shows it as \x0a, and
    // the command is refused as a usage error.
    QTest::newRow("usage: a line end after the duration") << "t"
                                                          << "pause 30m\n"
                                                          << 2 << ""
                                                          << "bad duration '30m\\x0a'"
                                                          << "counting" << 9;
    QTest::newRow("usage: an unknown option") << "t"
                                              << "status --bogus" << 2 << ""
                                              << "kindrest: unknown option '--bogus'\n"
                                              << "counting" << 9;
    // A command after options is still a command: none starts the program.
    QTest::newRow("usage: the start option before a command")
        << "t"
        << "--in-data-folder pause 5m" << 2 << ""
        << "kindrest: unknown option '--in-data-folder'\n"
        << "counting" << 9;
    // An unknown short option ahead of a command is a usage error too.
    QTest::newRow("usage: an unknown option before a command") << "t"
                                                               << "-x status" << 2 << ""
                                                               << "unknown option '-x'"
                                                               << "counting" << 9;
    // -- ends the options, so status runs normally.
    QTest::newRow("the end of options before a command")
        << "ttt"
        << "-- status" << 0 << "Next reminder in 7 minutes\n"
        << ""
        << "counting" << 7;
    // --json placed before the command still applies to it.
    QTest::newRow("an option before a command") << "ttt"
                                                << "--json status" << 0 << json + "\n"
                                                << ""
                                                << "counting" << 7;
    // n rows run with no service: exit 3, and the state and minutes columns are not checked.
    QTest::newRow("not running: status") << "n"
                                         << "status" << 3 << ""
                                         << "Kindrest is not running in this session"
                                         << "" << 0;
    // --json still writes a not-running object to stdout, besides the stderr line.
    QTest::newRow("not running: status --json")
        << "n"
        << "status --json" << 3 << "{\"state\":\"not-running\"}\n"
        << "Kindrest is not running in this session"
        << "" << 0;
    QTest::newRow("not running: pause") << "n"
                                        << "pause 5m" << 3 << ""
                                        << "Kindrest is not running in this session"
                                        << "" << 0;
    // The preprocessor pastes KINDREST_VERSION into the literal.
    QTest::newRow("--version") << ""
                               << "--version" << 0 << "kindrest " KINDREST_VERSION "\n"
                               << ""
                               << "counting" << 10;
}

void TestControlBus::commandLine()
{
    QFETCH(QString, before);
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, state);
    QFETCH(int, minutes);

    // Steps ignores n, so the service is dropped here and the name is left free.
    if (before == QLatin1String("n"))
        m_service.reset();
    Steps(before);
    // The line is split on single spaces with no quoting, so no argument can hold a space.
    const Run run = RunProgram(line.split(QLatin1Char(' ')));
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    else
    {
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
        // Usage errors add a second stderr line after the message; every other error is exactly
        // one line (0x0a is the newline).
        QVERIFY2(run.err.count(QLatin1Char(0x0a)) == (exitCode == 2 ? 2 : 1), qPrintable(run.err));
    }
    // With no service there is nothing to read back.
    if (m_service)
    {
        // StatusFromProperties turns the property map into a status holding the state and the
        // minutes.
        QCOMPARE(StatusFromProperties(AllProperties()).state, state);
        QCOMPARE(StatusFromProperties(AllProperties()).minutesToNextReminder, minutes);
        QCOMPARE(m_nQuit, line == QLatin1String("quit") ? 1 : 0);
    }
    // 1h30m must land on the cycle itself as kNow plus 90 minutes.
    if (line == QLatin1String("pause 1h30m"))
        QCOMPARE(m_cycle->PausedUntil(), kNow.addSecs(90 * 60));
    // A command makes no file of the program's: no log, settings or lock.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("kindrest")});
}

void TestControlBus::commandWithoutAnyBus()
{
    QProcessEnvironment noBus;
    // The socket path points into the empty temporary folder, so connecting fails at once, unlike
    // with a stopped daemon.
    noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                 QStringLiteral("unix:path=") + m_dir->filePath(QStringLiteral("no-bus")));
    const Run json = RunProgram({QStringLiteral("status"), QStringLiteral("--json")}, noBus);
    QCOMPARE(json.exitCode, 3);
    QCOMPARE(json.out, QStringLiteral("{\"state\":\"not-running\"}\n"));
    // With no bus at all, --watch prints the not-running line and ends with 3 rather than waiting.
    const Run watch = RunProgram({QStringLiteral("status"), QStringLiteral("--watch")}, noBus);
    QCOMPARE(watch.exitCode, 3);
    QCOMPARE(watch.out, QStringLiteral("Kindrest is not running in this session\n"));
    const Run quit = RunProgram({QStringLiteral("quit")}, noBus);
    QCOMPARE(quit.exitCode, 3);
    // The quit reached no service: the one on the real bus was never called.
    QCOMPARE(m_nQuit, 0);
}

void TestControlBus::commandOnAStalledBus_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");

    // Exit 6 means a bus that does not answer, apart from 3 (not running) and 5 (running but
    // silent).
    QTest::newRow("status") << "status" << 6 << "";
    QTest::newRow("status --json") << "status --json" << 6 << "{\"state\":\"bus-not-answering\"}\n";
    QTest::newRow("status --watch") << "status --watch" << 6 << "";
    QTest::newRow("pause") << "pause 30m" << 6 << "";
    // --version never touches the bus.
    QTest::newRow("--version needs no bus")
        << "--version" << 0 << "kindrest " KINDREST_VERSION "\n";
}

void TestControlBus::commandOnAStalledBus()
{
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    QFETCH(QString, out);

    // A bus daemon that is there but stopped: it takes the connection and
    // never answers.
    QProcess daemon;
    // --session starts the daemon with the system's standard session configuration.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    QVERIFY(daemon.waitForStarted(10000));
    QSignalSpy addressed(&daemon, &QProcess::readyReadStandardOutput);
    QVERIFY(daemon.canReadLine() || addressed.wait(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    QVERIFY(!address.isEmpty());
    // While stopped, the daemon still has its listening socket, but it reads and answers nothing.
    QCOMPARE(::kill(pid_t(daemon.processId()), SIGSTOP), 0);

    QProcessEnvironment stalled;
    stalled.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    // Within the wait RunProgram allows, or not at all (exit code -1).
    const Run run = RunProgram(line.split(QLatin1Char(' ')), stalled);
    ::kill(pid_t(daemon.processId()), SIGCONT);
    // The daemon is continued first, since a stopped process does not act on terminate's SIGTERM
    // until it runs again. All of this comes before the QCOMPAREs, which return early on failure
    // and would otherwise leave the daemon running.
    daemon.terminate();
    QVERIFY(daemon.waitForFinished(10000));

    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    // A success writes nothing to stderr; each failure here writes exactly this one line.
    if (exitCode == 0)
        QCOMPARE(run.err, QString());
    else
        QCOMPARE(run.err, QStringLiteral("kindrest: the session bus does not answer\n"));
}

void TestControlBus::commandToAStandIn_data()
{
    // The mode is stored as an int and cast back, so the table needs no metatype for the enum.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // A copy that has the name and lets calls lie is no copy that is absent.
    const QString silent =
        QStringLiteral("kindrest: Kindrest runs in this session but does not answer\n");
    // Exit 5: something owns the name but never replies.
    QTest::newRow("silent: status") << int(StandIn::Silent) << "status" << 5 << "" << silent;
    QTest::newRow("silent: status --json")
        << int(StandIn::Silent) << "status --json" << 5 << "{\"state\":\"not-answering\"}\n"
        << silent;
    QTest::newRow("silent: pause") << int(StandIn::Silent) << "pause 30m" << 5 << "" << silent;
    // -2 marks the watch row, which commandToAStandIn runs without waiting for an exit: the line
    // must come on stdout while the watch keeps running.
    QTest::newRow("silent: status --watch") << int(StandIn::Silent) << "status --watch" << -2
                                            << "Kindrest runs in this session but does not answer\n"
                                            << "";

    // What another program says reaches the terminal as plain text.
    const QString escaped = QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J\\x9b2J\\x0anext");
    // Each control character is printed as \x and two hex digits, the newline included, so the
    // text comes out on one line.
    QTest::newRow("hostile: status") << int(StandIn::Hostile) << "status" << 0 << escaped + "\n"
                                     << "";
    QTest::newRow("hostile: status --json")
        << int(StandIn::Hostile) << "status --json" << 0
        << R"({"state":"\u001b]0;owned\u0007\u001b[2J\u009b2J\nnext","minutesToNextReminder":5,"pausedUntil":null,"intervalMinutes":0,"lifeMinutes":0,"minutesToNextEyeBreak":null,"skipsLeftToday":null})"
           "\n"
        << "";
    // The refusal's text, escaped the same way, after the program's prefix; exit 4.
    QTest::newRow("hostile: a refusal") << int(StandIn::Hostile) << "pause 30m" << 4 << ""
                                        << "kindrest: " + escaped + "\n";
    // A control character typed into the duration is escaped the same way, and the usage error's
    // second line is the hint.
    QTest::newRow("a typed control character")
        << int(StandIn::Hostile) << "pause 30m\x1b[2J" << 2 << ""
        << "kindrest: bad duration '30m\\x1b[2J': use 30m, "
           "1h, 1h30m or 90 (minutes)\nTry 'kindrest --help'.\n";
}

void TestControlBus::commandToAStandIn()
{
    QFETCH(int, mode);
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // The test's service goes, so the name is free for the StandIn.
    m_service.reset();
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in"));
    QVERIFY(other.isConnected());
    StandIn standIn(static_cast<StandIn::Mode>(mode));
    // Every message sent to the control path on that connection goes to the StandIn.
    QVERIFY(other.registerVirtualObject(control::kBusPath, &standIn));
    QCOMPARE(platform::OwnBusName(other, control::kBusService), platform::NameOwning::Owned);
    // Declared after standIn, so it runs first at scope end and unregisters the object before the
    // StandIn is destroyed.
    const auto release = qScopeGuard(
        [&]
        {
            // Given back before the next test looks: a disconnection is not
            // waited for.
            other.interface()->unregisterService(control::kBusService);
            other.unregisterObject(control::kBusPath);
            QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
        });

    Run run;
    // The watch row: the program is started directly, since RunProgram would wait for an exit that
    // never comes.
    if (exitCode == -2)
    {
        // A watch says so and goes on watching.
        QProcess watch;
        watch.setProcessEnvironment(ProgramEnvironment());
        QSignalSpy read(&watch, &QProcess::readyReadStandardOutput);
        watch.start(m_strProgram, line.split(QLatin1Char(' ')));
        QByteArray printed;
        // Reads until a whole line has arrived, or until 15 seconds pass with no output.
        while (!printed.contains('\n') && read.wait(15000))
            printed += watch.readAllStandardOutput();
        QCOMPARE(QString::fromUtf8(printed), out);
        // Still running after reporting; it is then stopped and its end waited for.
        QCOMPARE(watch.state(), QProcess::Running);
        watch.terminate();
        QVERIFY(watch.waitForFinished(10000));
    }
    else
    {
        run = RunProgram(line.split(QLatin1Char(' ')));
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
    }
}

void TestControlBus::nameOwnerOfThisUser()
{
    using Owner = platform::BusNameOwner;
    // The service from init owns the name on sessionBus, so that connection's unique name is the
    // owner's.
    const Owner mine = platform::FindBusNameOwner(m_client, control::kBusService);
    QCOMPARE(mine.status, Owner::ThisUser);
    QCOMPARE(mine.uniqueName, QDBusConnection::sessionBus().baseService());
    QVERIFY(platform::NameOwnerIsThisUser(m_client, control::kBusService));
    // The same owner, for a user it does not run as.
    const Owner other = platform::FindBusNameOwner(m_client, control::kBusService, ::getuid() + 1);
    // Given a uid other than the caller's, the same owner is classified as OtherUser.
    QCOMPARE(other.status, Owner::OtherUser);
    // A name that nobody owns gives None.
    QVERIFY(platform::FindBusNameOwner(m_client, QStringLiteral("org.kindrest.Nobody")).status ==
            Owner::None);
    // An unconnected connection gives None rather than failing.
    QVERIFY(platform::FindBusNameOwner(QDBusConnection(QStringLiteral("no-such-connection")),
                                       control::kBusService)
                .status == Owner::None);
}

void TestControlBus::commandTrustsOnlyThisUser_data()
{
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");

    // This user runs the command directly, so the pause goes through.
    QTest::newRow("this user: pause") << false << "pause 30m" << 0 << "";
    QTest::newRow("this user: status") << false << "status" << 0 << "Next reminder in 10 minutes\n";
    // Another user's copy gets nothing, and tells this user nothing.
    QTest::newRow("other user: pause") << true << "pause 30m" << 3 << "";
    // Another user's program holds the name, so the command reports nothing on stdout and exits 3,
    // as with no owner at all.
    QTest::newRow("other user: status") << true << "status" << 3 << "";
    QTest::newRow("other user: status --json")
        << true << "status --json" << 3 << "{\"state\":\"not-running\"}\n";
}

void TestControlBus::commandTrustsOnlyThisUser()
{
    QFETCH(bool, otherUser);
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    if (::getuid() != 0)
        QSKIP("a bus that lets another user in, and that user's command, need root");

    // The name is this (root) user's; the command runs as another user, to
    // whom the owner is the other one.
    QProcess daemon;
    // StartOpenBus also opens m_dir, which lets nobody run the program copy stored there.
    const QString address = StartOpenBus(daemon, m_dir->path());
    QVERIFY(!address.isEmpty());
    QDBusConnection open = QDBusConnection::connectToBus(address, QStringLiteral("open"));
    // Closes the bus even when a QCOMPARE returns early. Declared before the service's block, so
    // the service is gone before this closes its bus.
    const auto closeBus = qScopeGuard(
        [&]
        {
            QDBusConnection::disconnectFromBus(QStringLiteral("open"));
            daemon.terminate();
            daemon.waitForFinished(10000);
        });
    QVERIFY(open.isConnected());
    {
        // A service on the open bus over the test's cycle, run by root.
        ControlService service(*m_cycle, {});
        QCOMPARE(service.Export(open), platform::NameOwning::Owned);
        QProcessEnvironment onOpenBus;
        onOpenBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // RunProgram puts the copy's path after these, so setpriv runs the program as nobody.
        const QStringList asOther{QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                                  QStringLiteral("--regid=nogroup"),
                                  QStringLiteral("--clear-groups")};
        // {} keeps stdout a pipe, so out can be compared.
        const Run run = RunProgram(line.split(QLatin1Char(' ')), onOpenBus, {},
                                   otherUser ? asOther : QStringList{});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        // Two lines for another user: a warning about the owner, then the same not-running line
        // given when nobody owns the name.
        if (otherUser)
            QCOMPARE(run.err,
                     QStringLiteral("kindrest: warning: another user's program holds Kindrest's "
                                    "name on this session bus; it is not asked\n"
                                    "kindrest: Kindrest is not running in this session\n"));
        // The cycle is paused only by this user's pause row.
        QCOMPARE(m_cycle->IsPaused(), !otherUser && line.startsWith(QLatin1String("pause")));
    }
}

void TestControlBus::commandIntoAFullDisk_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("before"); // n: no copy runs
    QTest::addColumn<int>("exitCode");

    // Every row but the last has something to write, and says it could not.
    QTest::newRow("status") << "status"
                            << "" << 1;
    QTest::newRow("status --json") << "status --json"
                                   << "" << 1;
    QTest::newRow("status --watch") << "status --watch"
                                    << "" << 1;
    QTest::newRow("--help") << "--help"
                            << "" << 1;
    QTest::newRow("--version") << "--version"
                               << "" << 1;
    // The command's own failure stays what it says.
    QTest::newRow("status --json with no copy") << "status --json"
                                                << "n" << 3;
    // pause prints nothing to stdout, so the full device is never written to: exit 0.
    QTest::newRow("pause writes nothing") << "pause 5m"
                                          << "" << 0;
}

void TestControlBus::commandIntoAFullDisk()
{
    QFETCH(QString, line);
    QFETCH(QString, before);
    QFETCH(int, exitCode);
    // /dev/full can be opened, but every write to it fails with no space left.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full");
    if (before == QLatin1String("n"))
        m_service.reset();
    // stdout goes straight to the device, so out stays empty.
    const Run run = RunProgram(line.split(QLatin1Char(' ')), {}, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, exitCode);
    // The message appears exactly for the rows that had something to print.
    QCOMPARE(run.err.contains(QStringLiteral("kindrest: cannot write the output: ")),
             line != QLatin1String("pause 5m"));
}

void TestControlBus::commandInTheLocaleCharacterSet()
{
    // A German locale in Latin-1, made for the test where the system has
    // none.
    QTemporaryDir locales;
    QVERIFY(locales.isValid());
    QProcess localedef;
    // Compiles de_DE with the ISO-8859-1 character set into the temporary folder.
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                     QStringLiteral("ISO-8859-1"),
                     locales.filePath(QStringLiteral("de_DE.ISO-8859-1"))});
    // If localedef does not start, it is missing, and the test skips; a failed build below skips
    // too, giving its reason.
    if (!localedef.waitForStarted(10000))
        QSKIP("needs localedef (the locales package) to make a Latin-1 locale");
    QVERIFY(localedef.waitForFinished(60000));
    if (localedef.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("localedef cannot make de_DE.ISO-8859-1: ") +
                         QString::fromLocal8Bit(localedef.readAllStandardError())));

    QProcessEnvironment latin1;
    // LOCPATH makes the C library look for locales in that folder first.
    latin1.insert(QStringLiteral("LOCPATH"), locales.path());
    latin1.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.ISO-8859-1"));
    // LC_ALL overrides every other locale variable.
    latin1.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.ISO-8859-1"));
    Steps(QStringLiteral("ttt"));
    QProcess process;
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert(latin1);
    // An inherited LANGUAGE could choose the message language ahead of LC_ALL, so it is dropped.
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(m_strProgram, {QStringLiteral("status")});
    QVERIFY(finished.wait(20000));
    QCOMPARE(process.exitCode(), 0);
    // Compared as bytes: the translated line must arrive in the locale's one-byte encoding, not in
    // UTF-8.
    QCOMPARE(process.readAllStandardOutput(), QByteArray("N\xe4"
                                                         "chste Erinnerung in 7 Minuten\n"));

    // The error output too.
    m_service.reset();
    // The same QProcess and spy are reused; wait looks for a new finished signal.
    process.start(m_strProgram, {QStringLiteral("pause")});
    QVERIFY(finished.wait(20000));
    QCOMPARE(process.exitCode(), 3);
    // With no service running: exit 3, and the error line is translated and encoded in the same
    // way.
    QCOMPARE(process.readAllStandardError(),
             QByteArray("kindrest: Kindrest l\xe4uft nicht in dieser Sitzung\n"));
}

void TestControlBus::watchFollowsChanges()
{
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment());
    process.setWorkingDirectory(m_dir->path());
    QStringList lines;
    connect(&process, &QProcess::readyReadStandardOutput, this,
            [&]
            {
                // Takes complete lines only; a partial line stays buffered until its end arrives.
                while (process.canReadLine())
                    lines << QString::fromUtf8(process.readLine()).trimmed();
            });
    // Waits until count lines have arrived, or until 10 seconds pass with no output. It returns
    // true only for exactly count lines, so an extra line fails too.
    const auto awaitLines = [&](int count)
    {
        QSignalSpy read(&process, &QProcess::readyReadStandardOutput);
        while (lines.size() < count && read.wait(10000))
            ;
        return lines.size() == count;
    };
    process.start(m_strProgram,
                  {QStringLiteral("status"), QStringLiteral("--watch"), QStringLiteral("--json")});
    // The first line comes right after start and shows the current status.
    QVERIFY(awaitLines(1));
    const auto stateOf = [](const QString& line)
    { return QJsonDocument::fromJson(line.toUtf8()).object().value("state").toString(); };
    const auto minutesOf = [](const QString& line) {
        return QJsonDocument::fromJson(line.toUtf8())
            .object()
            .value("minutesToNextReminder")
            .toInt();
    };
    QCOMPARE(stateOf(lines.at(0)), QStringLiteral("counting"));
    QCOMPARE(minutesOf(lines.at(0)), 10);

    // One tick gives exactly one new line, showing 9.
    m_timer->Fire();
    QVERIFY(awaitLines(2));
    QCOMPARE(minutesOf(lines.at(1)), 9);
    // A 30-minute pause set on the cycle directly, not over the bus.
    m_cycle->Pause(30);
    QVERIFY(awaitLines(3));
    QCOMPARE(stateOf(lines.at(2)), QStringLiteral("paused"));
    QCOMPARE(
        QJsonDocument::fromJson(lines.at(2).toUtf8()).object().value("pausedUntil").toInteger(),
        kNow.addSecs(1800).toSecsSinceEpoch());

    // The program ends: the bar says so, and follows it when it comes back.
    m_service.reset();
    // The name's loss gives a not-running line.
    QVERIFY(awaitLines(4));
    QCOMPARE(lines.at(3), QStringLiteral("{\"state\":\"not-running\"}"));
    // Resumed before the new service exists, so its first status already reads counting.
    m_cycle->Resume();
    // Empty actions, since nothing here shows a window or quits.
    m_service = std::make_unique<ControlService>(*m_cycle, ControlService::Actions{});
    QCOMPARE(m_service->Export(QDBusConnection::sessionBus()), platform::NameOwning::Owned);
    QVERIFY(awaitLines(5));
    QCOMPARE(stateOf(lines.at(4)), QStringLiteral("counting"));
    // Still 9 from the earlier tick; the pause did not lower it.
    QCOMPARE(minutesOf(lines.at(4)), 9);

    // It runs until it is stopped.
    QCOMPARE(process.state(), QProcess::Running);
    // The watch has to be stopped from outside, and its end is waited for.
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
}

void TestControlBus::watchEndsWithItsReader_data()
{
    QTest::addColumn<bool>("change");

    QTest::newRow("at the next line it writes") << true;
    QTest::newRow("while nothing changes") << false;
}

void TestControlBus::watchEndsWithItsReader()
{
    QFETCH(bool, change);
    // A bar that ignores SIGPIPE passes that on: the watch must still end
    // when its reader goes.
    QProcess pipeline;
    pipeline.setProcessEnvironment(ProgramEnvironment());
    QSignalSpy finished(&pipeline, &QProcess::finished);
    // Ignored signals stay ignored across exec, so the program starts with SIGPIPE ignored, and a
    // write into the closed pipe fails instead of ending it. head takes the first line, exec 0<&-
    // closes the subshell's read end so that no reader remains, and only then is gone written.
    pipeline.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                          // "gone" once nothing reads the pipe any more.
                                          QStringLiteral("trap '' PIPE; '%1' status --watch | "
                                                         "(head -n 1; exec 0<&-; echo gone >&2)")
                                              .arg(m_strProgram)});
    // gone on stderr marks the moment the reader has left.
    QSignalSpy said(&pipeline, &QProcess::readyReadStandardError);
    QByteArray err;
    while (!err.contains("gone") && said.wait(10000))
        err += pipeline.readAllStandardError();
    QVERIFY(err.contains("gone"));
    // Only the single line that head passed on reached stdout.
    QCOMPARE(pipeline.readAllStandardOutput(), QByteArray("Next reminder in 10 minutes\n"));
    // The next change is written into the void; without one the pipe is
    // seen closed within seconds.
    if (change)
        m_timer->Fire();
    // sh waits for every command in the pipeline, so finished comes only after the program has
    // ended too; the exit code checked is the subshell's.
    QVERIFY(finished.wait(15000));
    QCOMPARE(pipeline.exitCode(), 0);
}

void TestControlBus::watchEndsWithItsBus()
{
    // A bus of its own, which then goes, as at the end of a session.
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    QVERIFY(daemon.waitForStarted(10000));
    QSignalSpy addressed(&daemon, &QProcess::readyReadStandardOutput);
    QVERIFY(daemon.canReadLine() || addressed.wait(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    QVERIFY(!address.isEmpty());

    QProcess watch;
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    watch.setProcessEnvironment(environment);
    QSignalSpy finished(&watch, &QProcess::finished);
    QSignalSpy read(&watch, &QProcess::readyReadStandardOutput);
    // Nobody owns the name on this empty bus, so the first line is not-running and the watch keeps
    // waiting.
    watch.start(m_strProgram, {QStringLiteral("status"), QStringLiteral("--watch")});
    QVERIFY(read.wait(10000));
    QCOMPARE(watch.readAllStandardOutput(),
             QByteArray("Kindrest is not running in this session\n"));
    // The bus going away, as at the end of a session, must end the watch with exit 3.
    daemon.terminate();
    QVERIFY(daemon.waitForFinished(10000));
    QVERIFY(finished.wait(10000));
    QCOMPARE(watch.exitCode(), 3);
}

void TestControlBus::secondStartShowsTheRunningCopy()
{
    QProcessEnvironment offscreen;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No arguments start the program proper, and offscreen lets it start without a display. It
    // finds the name owned by the test's service and exits 0 once m_nShown has risen.
    const Run run = RunProgram({}, offscreen);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_nShown, 1);
    // It ended before taking the lock.
    platform::SingleInstance lock(
        platform::SingleInstance::PathsFor(m_dir->path(), QStringLiteral("kindrest")));
    // The claim succeeds, so nothing holds the lock of the copy's data folder.
    QVERIFY(lock.Claim());
}

void TestControlBus::secondStartWithTheLockHeldElsewhere()
{
    // A copy of another session holds the data folder; none has the name here.
    m_service.reset();
    // The same lock paths the program uses for m_dir, held here by this process.
    platform::SingleInstance elsewhere(
        platform::SingleInstance::PathsFor(m_dir->path(), QStringLiteral("kindrest")));
    QVERIFY(elsewhere.Claim());
    QProcessEnvironment offscreen;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No owner of the name, but the lock is taken: one line on stderr and exit 0.
    const Run run = RunProgram({}, offscreen);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("already runs on this data folder")),
             qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
}

void TestControlBus::startBesideOneStartingShowsIt()
{
    // Two starts at once: the other has the one-copy name and the lock, and
    // takes the program's name only once its window is made, after this
    // start has asked.
    m_service.reset();
    // The one-copy name, owned here as a second starting copy would own it.
    const QString oneCopy = QStringLiteral("org.kindrest.Kindrest.Instance");
    QDBusConnection bus = QDBusConnection::sessionBus();
    QCOMPARE(platform::OwnBusName(bus, oneCopy), platform::NameOwning::Owned);
    // Given back at scope end, so later tests find the name free.
    const auto release = qScopeGuard([&] { bus.interface()->unregisterService(oneCopy); });
    platform::SingleInstance other(
        platform::SingleInstance::PathsFor(m_dir->path(), QStringLiteral("kindrest")));
    QVERIFY(other.Claim());
    QProcess program;
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_dir->path());
    QSignalSpy finished(&program, &QProcess::finished);
    program.start(m_strProgram, {});
    QVERIFY(program.waitForStarted());
    // Half a second of event loop, so the program has looked for the control name before it
    // exists.
    QTest::qWait(500);
    m_service = std::make_unique<ControlService>(
        *m_cycle, ControlService::Actions{[this] { ++m_nShown; }, [this] { ++m_nQuit; }});
    // Now the control name appears, and the program must still reach it: m_nShown becomes 1, with
    // nothing on stderr.
    QCOMPARE(m_service->Export(bus), platform::NameOwning::Owned);
    // The finished signal may already be in the spy.
    QVERIFY(!finished.isEmpty() || finished.wait(20000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(m_nShown, 1);
}

void TestControlBus::realProgramAnswersAndQuits()
{
    // The real program, on this bus: it takes the name, answers, and ends on Quit.
    m_service.reset();
    QProcess program;
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_dir->path());
    // Watches for the control name on m_client; armed before start, so the registration cannot be
    // missed.
    QDBusServiceWatcher watcher(control::kBusService, m_client,
                                QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
    QSignalSpy finished(&program, &QProcess::finished);
    program.start(m_strProgram, {});
    // Up to 30 seconds for the real program to own the name.
    QVERIFY(registered.wait(30000));

    const Run status = RunProgram({QStringLiteral("status"), QStringLiteral("--json")});
    QCOMPARE(status.exitCode, 0);
    // Only the start of the output is compared; the rest comes from the program's own settings.
    QVERIFY2(
        status.out.startsWith(QStringLiteral(R"({"state":"counting","minutesToNextReminder":40,)")),
        qPrintable(status.out));
    QCOMPARE(RunProgram({QStringLiteral("pause"), QStringLiteral("30m")}).exitCode, 0);
    // After the pause, the plain status begins with Paused until.
    QVERIFY(RunProgram({QStringLiteral("status")}).out.startsWith(QStringLiteral("Paused until ")));

    // A second start shows the first and ends; the first runs on.
    QProcessEnvironment offscreen;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A second start exits 0 while the first keeps running.
    QCOMPARE(RunProgram({}, offscreen).exitCode, 0);
    QCOMPARE(program.state(), QProcess::Running);

    QCOMPARE(RunProgram({QStringLiteral("quit")}).exitCode, 0);
    // The quit may already have ended the program before this line runs.
    QVERIFY(finished.count() > 0 || finished.wait(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The name is released once the program has ended.
    QVERIFY(!platform::BusNameHasOwner(m_client, control::kBusService));
    // Afterwards, status reports that nothing is running (exit 3).
    QCOMPARE(RunProgram({QStringLiteral("status")}).exitCode, 3);
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, so the test process needs no display.
QTEST_GUILESS_MAIN(TestControlBus)
#include "tst_controlbus.moc"
