// The control service as the program wires it: the main window's cycle,
// saved settings and the window itself reached over a private session bus
// (the test runs under dbus-run-session, on the offscreen platform).
#include "ControlClient.h"
#include "TestFiles.h"
#include "core/control/ControlStatus.h"
#include "core/settings/ConfigManager.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/ReminderWiring.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "platform/services/SessionBus.h"
#include "platform/services/SystemTray.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

#include <memory>

// Each test builds fresh process state and a fresh main sheet with the control service attached to
// the session bus. It talks to the service over m_client, a second connection, as an outside
// caller would.
class TestControlWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void announcesTicksAndSavedSettings();
    void showsTheMainWindow();
    void quitEndsTheRun();
    void theNameGoesWithTheWindow();

private:
    QDBusMessage Call(const QString& method, const QVariantList& arguments = {},
                      const QString& interface = control::kBusInterface);

    // Built with an empty name until initTestCase replaces it with a connection named "client",
    // separate from the service's own session-bus connection.
    QDBusConnection m_client{QString()};
    std::unique_ptr<testfiles::ProcessObjects> m_process;
    std::unique_ptr<KindrestPropSheet> m_sheet;
};

void TestControlWiring::initTestCase()
{
    // Fails once, at the start, when no session bus is present, instead of failing in each test.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus (dbus-run-session)");
    m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
    QVERIFY(m_client.isConnected());
    // The sheet then builds its tray icon even on the offscreen platform, which quitEndsTheRun
    // checks.
    platform::SetSystemTrayAvailableOverride(true);
}

void TestControlWiring::init()
{
    m_process = std::make_unique<testfiles::ProcessObjects>();
    // The 40-minute interval is set before the sheet exists, so one tick later 39 minutes remain,
    // as the first check expects.
    ConfigManager::Instance()->GetHealthSetting()->SetReminderInterval(40);
    m_sheet = std::make_unique<KindrestPropSheet>();
    // Attached before Create; both must succeed for the calls to find the bus name.
    QVERIFY(m_sheet->GetWiring()->AttachControlService(QDBusConnection::sessionBus()));
    QVERIFY(m_sheet->Create());
}

void TestControlWiring::cleanup()
{
    // The sheet goes first, so the bus name is released before the process objects are destroyed.
    m_sheet.reset();
    m_process.reset();
}

QDBusMessage TestControlWiring::Call(const QString& method, const QVariantList& arguments,
                                     const QString& interface)
{
    // Every call goes out through m_client to the service's name and path, on the control
    // interface by default.
    return controltest::Call(m_client, method, arguments, interface);
}

void TestControlWiring::announcesTicksAndSavedSettings()
{
    controltest::PropertiesListener listener;
    QVERIFY(listener.Listen(m_client));
    // A GetAll round trip over the same client connection. Once its reply comes, any change
    // signals the service sent before it have reached the listener too.
    const auto settle = [this]
    {
        return Call(QStringLiteral("GetAll"), {control::kBusInterface},
                    QStringLiteral("org.freedesktop.DBus.Properties"))
                   .type() == QDBusMessage::ReplyMessage;
    };
    QVERIFY(settle());
    // Drops the changes announced while the sheet was being set up.
    listener.changes.clear();

    // The page's minute tick.
    m_sheet->GetMainSettingPage()->OnTimer(KRMainSettingDlg::kReminderTimerId);
    QVERIFY(settle());
    QCOMPARE(listener.changes, (QList<QVariantMap>{{{"MinutesToNextReminder", 39}}}));

    // A new interval, saved on the page.
    listener.changes.clear();
    // Saved through the settings rather than the page. Both the interval and the remaining time
    // are announced: 25 minus the one minute already counted gives 24.
    ConfigManager::Instance()->GetHealthSetting()->SetReminderInterval(25);
    ConfigManager::Instance()->Save();
    QVERIFY(settle());
    QCOMPARE(listener.changes,
             (QList<QVariantMap>{{{"IntervalMinutes", 25}, {"MinutesToNextReminder", 24}}}));

    // The tray's pause, like any other way the cycle changes.
    listener.changes.clear();
    // Pause(0) is a pause with no end. It is announced as the paused state with -1 minutes to the
    // next reminder.
    m_sheet->GetMainSettingPage()->Cycle().Pause(0);
    QVERIFY(settle());
    QCOMPARE(listener.changes,
             (QList<QVariantMap>{{{"State", "paused"}, {"MinutesToNextReminder", -1}}}));
}

void TestControlWiring::showsTheMainWindow()
{
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(Call(QStringLiteral("ShowMainWindow")).type(), QDBusMessage::ReplyMessage);
    QVERIFY(m_sheet->isVisible());
}

void TestControlWiring::quitEndsTheRun()
{
    // The run's loop, as the program has it; Quit must end it with 0, after
    // its reply.
    QDBusPendingCallWatcher quit(m_client.asyncCall(QDBusMessage::createMethodCall(
        control::kBusService, control::kBusPath, control::kBusInterface, QStringLiteral("Quit"))));
    // The call is asynchronous so the test can reach exec below. The watchdog exits with 7 after
    // 20 seconds, so a Quit that never ends the loop fails the comparison with 0 instead of
    // hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(20000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QSignalSpy replied(&quit, &QDBusPendingCallWatcher::finished);
    // The reply may already have come while the loop ran; if not, the test waits up to 10 seconds
    // for it.
    QVERIFY(quit.isFinished() || replied.wait(10000));
    QCOMPARE(quit.reply().type(), QDBusMessage::ReplyMessage);
    // Quitting hides both the main window and the tray icon.
    QVERIFY(!m_sheet->isVisible());
    QVERIFY(!m_sheet->GetTrayIcon()->isVisible());
}

void TestControlWiring::theNameGoesWithTheWindow()
{
    QVERIFY(platform::BusNameHasOwner(m_client, control::kBusService));
    // Destroying the sheet gives up the service's bus name.
    m_sheet.reset();
    QVERIFY(!platform::BusNameHasOwner(m_client, control::kBusService));
}

QTEST_MAIN(TestControlWiring)
#include "tst_controlwiring.moc"
