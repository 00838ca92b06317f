// Idle time over the session bus, as Wayland desktops offer it, against fake
// desktop services on a private bus (the test runs under dbus-run-session).
// The fakes live in a thread of their own with a connection of their own, so
// the blocking calls of the watch get their answers.
#include "platform/services/IdleTime.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <climits>
#include <memory>

namespace
{

// What the fakes answer; -1 (for the compositor mutterFails): an error reply,
// as a desktop without it gives. The compositor's count is unsigned and may
// be any 64-bit value.
struct Answers
{
    std::atomic<bool> mutterFails{true};
    std::atomic<quint64> mutterMs{0};
    std::atomic<qint64> screenSaverSeconds{-1};
    std::atomic<int> locked{-1};
};

class FakeMutter : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")

public:
    explicit FakeMutter(Answers* answers) : m_answers(answers) {}

public slots:
    qulonglong GetIdletime()
    {
        if (m_answers->mutterFails)
            sendErrorReply(QDBusError::NotSupported);
        return m_answers->mutterMs;
    }

private:
    Answers* m_answers;
};

class FakeScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit FakeScreenSaver(Answers* answers) : m_answers(answers) {}

public slots:
    uint GetSessionIdleTime()
    {
        if (m_answers->screenSaverSeconds < 0)
            sendErrorReply(QDBusError::NotSupported);
        return static_cast<uint>(std::max<qint64>(0, m_answers->screenSaverSeconds));
    }
    bool GetActive()
    {
        if (m_answers->locked < 0)
            sendErrorReply(QDBusError::NotSupported);
        return m_answers->locked > 0;
    }

signals:
    void ActiveChanged(bool active);

private:
    Answers* m_answers;
};

// The desktop: the services named, registered from the fakes' thread, and
// released again before its connection closes, so the next test's desktop
// can take the names at once.
class FakeDesktop
{
public:
    FakeDesktop(Answers* answers, bool mutter, bool screenSaver)
    {
        m_owner.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_owner,
            [this, answers, mutter, screenSaver]
            {
                QDBusConnection bus =
                    QDBusConnection::connectToBus(QDBusConnection::SessionBus, kName);
                if (mutter)
                {
                    auto* fake = new FakeMutter(answers);
                    fake->setParent(&m_owner);
                    bus.registerObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), fake,
                                       QDBusConnection::ExportAllSlots);
                    m_bUp = bus.registerService(kMutterName) && m_bUp;
                    m_names << kMutterName;
                }
                if (screenSaver)
                {
                    m_screenSaver = new FakeScreenSaver(answers);
                    m_screenSaver->setParent(&m_owner);
                    bus.registerObject(
                        QStringLiteral("/org/freedesktop/ScreenSaver"), m_screenSaver,
                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
                    m_bUp = bus.registerService(kScreenSaverName) && m_bUp;
                    m_names << kScreenSaverName;
                }
            },
            Qt::BlockingQueuedConnection);
    }
    ~FakeDesktop()
    {
        QMetaObject::invokeMethod(
            &m_owner,
            [this]
            {
                QDBusConnection bus =
                    QDBusConnection::connectToBus(QDBusConnection::SessionBus, kName);
                for (const QString& name : std::as_const(m_names))
                    bus.unregisterService(name);
                qDeleteAll(m_owner.children());
                QDBusConnection::disconnectFromBus(kName);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // Every name was taken.
    bool IsUp() const { return m_bUp; }

    void SetLocked(bool locked)
    {
        QMetaObject::invokeMethod(
            &m_owner, [this, locked] { emit m_screenSaver->ActiveChanged(locked); },
            Qt::BlockingQueuedConnection);
    }

private:
    static inline const QString kName = QStringLiteral("fake desktop");
    static inline const QString kMutterName = QStringLiteral("org.gnome.Mutter.IdleMonitor");
    static inline const QString kScreenSaverName = QStringLiteral("org.freedesktop.ScreenSaver");
    QThread m_thread;
    // Moved to the thread at once, so everything made in it lives there.
    QObject m_owner;
    FakeScreenSaver* m_screenSaver = nullptr;
    bool m_bUp = true;
    QStringList m_names;

public:
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;
};

} // namespace

class TestIdleBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void idleFromTheDesktop_data();
    void idleFromTheDesktop();
    void hugeIdleIsLongIdle_data();
    void hugeIdleIsLongIdle();
    void lockedScreenIsIdleForItsLength_data();
    void lockedScreenIsIdleForItsLength();

private:
    QDBusConnection Bus() { return QDBusConnection::sessionBus(); }
};

void TestIdleBus::initTestCase()
{
    QVERIFY2(Bus().isConnected(), "no session bus: run under dbus-run-session");

    // The session bus connection holds back what it receives until the event
    // loop first runs. Were that in the middle of a test, the held news of
    // who owns the screen saver's name would be handed on after the signal
    // the test waits for, which then seems to come from a stranger and is
    // dropped. Delivery starts here, before any fake desktop, and is seen
    // running.
    const QString readyName = QStringLiteral("org.kindrest.TestBusReady");
    QDBusServiceWatcher ready(readyName, Bus(), QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy registered(&ready, &QDBusServiceWatcher::serviceRegistered);
    // A call answered: the bus has the watcher's rule before the name comes.
    QVERIFY(!Bus().interface()->isServiceRegistered(readyName));
    {
        QDBusConnection other =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("ready"));
        QVERIFY(other.registerService(readyName));
    }
    QTRY_COMPARE(registered.count(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("ready"));
}

void TestIdleBus::idleFromTheDesktop_data()
{
    QTest::addColumn<bool>("mutter");
    QTest::addColumn<bool>("screenSaver");
    QTest::addColumn<qint64>("mutterMs");
    QTest::addColumn<qint64>("screenSaverSeconds");
    QTest::addColumn<int>("locked");
    QTest::addColumn<qint64>("expectedMs"); // -1: none

    QTest::newRow("compositor first")
        << true << true << 7LL * 60000 + 5 << 60LL << 0 << 7LL * 60000 + 5;
    QTest::newRow("compositor fails: screen saver, in seconds")
        << true << true << -1LL << 180LL << 0 << 180000LL;
    QTest::newRow("screen saver alone") << false << true << 0LL << 42LL << -1 << 42000LL;
    QTest::newRow("nothing on the bus") << false << false << 0LL << 0LL << 0 << -1LL;
    QTest::newRow("nobody answers") << true << true << -1LL << -1LL << -1 << -1LL;
    // Only the lock is known: not locked is not idle, and the rule can act.
    QTest::newRow("lock alone, unlocked") << false << true << 0LL << -1LL << 0 << 0LL;
}

void TestIdleBus::idleFromTheDesktop()
{
    QFETCH(bool, mutter);
    QFETCH(bool, screenSaver);
    QFETCH(qint64, mutterMs);
    QFETCH(qint64, screenSaverSeconds);
    QFETCH(int, locked);
    QFETCH(qint64, expectedMs);

    Answers answers;
    answers.mutterFails = mutterMs < 0;
    answers.mutterMs = quint64(std::max<qint64>(0, mutterMs));
    answers.screenSaverSeconds = screenSaverSeconds;
    answers.locked = locked;
    FakeDesktop desktop(&answers, mutter, screenSaver);
    QVERIFY(desktop.IsUp());
    platform::IdleWatch watch(Bus(), [] { return qint64(0); });
    const std::optional<long long> idle = watch.IdleMilliseconds();
    if (expectedMs < 0)
        QVERIFY2(!idle.has_value(), qPrintable(QString::number(idle.value_or(0))));
    else
        QCOMPARE(idle, std::optional<long long>(expectedMs));
}

void TestIdleBus::hugeIdleIsLongIdle_data()
{
    QTest::addColumn<bool>("mutter"); // else the screen saver's seconds
    QTest::addColumn<quint64>("answer");
    QTest::addColumn<qint64>("expectedMs");
    QTest::addColumn<int>("expectedMinutes");

    QTest::newRow("2^64-1 ms") << true << ~quint64(0) << LLONG_MAX << INT_MAX;
    QTest::newRow("2^63 ms") << true << (quint64(1) << 63) << LLONG_MAX << INT_MAX;
    QTest::newRow("2^63-1 ms") << true << quint64(LLONG_MAX) << LLONG_MAX << INT_MAX;
    // Minutes beyond what an int holds, and the last that fit.
    QTest::newRow("2^47 ms") << true << (quint64(1) << 47) << (qint64(1) << 47) << INT_MAX;
    QTest::newRow("2^31 minutes") << true << quint64(2147483648) * 60000
                                  << qint64(2147483648) * 60000 << INT_MAX;
    QTest::newRow("2^31-1 minutes")
        << true << quint64(INT_MAX) * 60000 + 59999 << qint64(INT_MAX) * 60000 + 59999 << INT_MAX;
    QTest::newRow("2^32-1 s") << false << quint64(UINT_MAX) << 1000LL * UINT_MAX
                              << int(1000LL * UINT_MAX / 60000);
}

void TestIdleBus::hugeIdleIsLongIdle()
{
    QFETCH(bool, mutter);
    QFETCH(quint64, answer);
    QFETCH(qint64, expectedMs);
    QFETCH(int, expectedMinutes);

    Answers answers;
    answers.mutterFails = !mutter;
    answers.mutterMs = answer;
    answers.screenSaverSeconds = mutter ? 0 : qint64(answer);
    answers.locked = 0;
    FakeDesktop desktop(&answers, true, true);
    QVERIFY(desktop.IsUp());
    platform::IdleWatch watch(Bus(), [] { return qint64(0); });
    QCOMPARE(watch.IdleMilliseconds(), std::optional<long long>(expectedMs));
    QCOMPARE(watch.IdleMinutes(), std::optional<int>(expectedMinutes));
}

void TestIdleBus::lockedScreenIsIdleForItsLength_data()
{
    QTest::addColumn<bool>("lockedAtStart");
    QTest::newRow("locked later, told by the signal") << false;
    QTest::newRow("locked when first asked") << true;
}

void TestIdleBus::lockedScreenIsIdleForItsLength()
{
    QFETCH(bool, lockedAtStart);
    // The compositor says 1 minute: a video, a wiggle of the mouse on the lock
    // screen; the lock still counts from its start.
    Answers answers;
    answers.mutterFails = false;
    answers.mutterMs = 60000;
    answers.screenSaverSeconds = 60;
    answers.locked = lockedAtStart ? 1 : 0;
    FakeDesktop desktop(&answers, true, true);
    QVERIFY(desktop.IsUp());
    qint64 now = 1000;
    platform::IdleWatch watch(Bus(), [&now] { return now; });

    QCOMPARE(watch.IdleMinutes(), std::optional<int>(1));
    QCOMPARE(watch.IsScreenLocked(), lockedAtStart);
    if (!lockedAtStart)
    {
        desktop.SetLocked(true);
        QTRY_VERIFY(watch.IsScreenLocked());
    }
    now += 12 * 60000;
    QCOMPARE(watch.IdleMinutes(), std::optional<int>(12));

    desktop.SetLocked(false);
    QTRY_VERIFY(!watch.IsScreenLocked());
    QCOMPARE(watch.IdleMinutes(), std::optional<int>(1));
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    TestIdleBus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_idlebus.moc"
