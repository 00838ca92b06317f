// The do-not-disturb source against stand-in desktop services on a bus of
// the test's own (it runs under dbus-run-session): a notification server
// with the Inhibited property, Xfce's xfconf, and GNOME's key through GIO's
// key-file backend and a schema compiled here. The stand-ins run in a child
// process (this executable again), so one that hangs hangs there alone.
#include "platform/services/DoNotDisturb.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// What a stand-in answers: kGone not on the bus, kHangs never in time,
// kUnset (xfconf) an error as for a property never set.
enum Answer
{
    kGone = -1,
    kOff = 0,
    kOn = 1,
    kHangs = 2,
    kUnset = 3,
};

// A stand-in that hangs stops its whole process, as a desktop service stuck
// in a call does; the test ends it.
bool Answers(int answer)
{
    if (answer == kHangs)
        QThread::sleep(60);
    return answer == kOn;
}

class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ Inhibited)

public:
    explicit FakeNotifications(int answer) : m_answer(answer) {}
    bool Inhibited() const { return Answers(m_answer); }

private:
    int m_answer;
};

class FakeXfconf : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.xfce.Xfconf")

public:
    explicit FakeXfconf(int answer) : m_answer(answer) {}

public slots:
    QDBusVariant GetProperty(const QString& channel, const QString& property)
    {
        const bool on = Answers(m_answer);
        if (m_answer == kUnset || channel != "xfce4-notifyd" || property != "/do-not-disturb")
            sendErrorReply(QStringLiteral("org.xfce.Xfconf.Error.PropertyNotFound"),
                           QStringLiteral("Property does not exist"));
        return QDBusVariant(QVariant(on));
    }

private:
    int m_answer;
};

// "notifications" or "xfconf", a comma and its answer.
const char kStandInVariable[] = "KINDREST_DND_STAND_IN";

// Set for the child that asks with no GNOME schema installed.
const char kNoSchemaVariable[] = "KINDREST_DND_NO_SCHEMA";

// A stand-in's own process: this executable again, with the service and
// its answer in the environment. Says "ready" once its name is on the bus.
int RunStandIn(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QList<QByteArray> answers = qgetenv(kStandInVariable).split(',');
    QDBusConnection bus = QDBusConnection::sessionBus();
    const auto offer = [&bus](QObject* fake, const char* path, const char* name)
    {
        return bus.registerObject(QString::fromLatin1(path), fake,
                                  QDBusConnection::ExportAllSlots |
                                      QDBusConnection::ExportAllProperties) &&
               bus.registerService(QString::fromLatin1(name));
    };
    if (answers.size() != 2)
        return 2;
    const int answer = answers[1].toInt();
    const bool up = answers[0] == "notifications"
                        ? offer(new FakeNotifications(answer), "/org/freedesktop/Notifications",
                                "org.freedesktop.Notifications")
                        : offer(new FakeXfconf(answer), "/org/xfce/Xfconf", "org.xfce.Xfconf");
    if (!up)
        return 3;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

// One stand-in service, in a process of its own: one that hangs must stop
// neither this process's bus connection nor the other service.
class FakeService
{
public:
    FakeService(const QString& service, int answer)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kStandInVariable),
                           QStringLiteral("%1,%2").arg(service).arg(answer));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), {});
        while (m_process.waitForReadyRead(10000))
            if (m_process.readAll().contains("ready"))
            {
                m_bUp = true;
                break;
            }
    }
    ~FakeService()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    bool IsUp() const { return m_bUp; }

private:
    QProcess m_process;
    bool m_bUp = false;
};
} // namespace

// Where GIO's key-file backend keeps the settings.
QString KeyFile()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
           QStringLiteral("/glib-2.0/settings/keyfile");
}

class TestDoNotDisturb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fromTheDesktop_data();
    void fromTheDesktop();
    void gnomeSchemaMissing();

private:
    QTemporaryDir m_schemas;
};

void TestDoNotDisturb::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session");
    // GNOME's key, from a schema of our own and a key file GIO reads, set
    // before GIO is first loaded.
    QVERIFY(m_schemas.isValid());
    QFile schema(m_schemas.filePath(QStringLiteral("notifications.gschema.xml")));
    QVERIFY(schema.open(QIODevice::WriteOnly));
    QVERIFY(schema.write("<schemalist><schema id=\"org.gnome.desktop.notifications\" "
                         "path=\"/org/gnome/desktop/notifications/\"><key name=\"show-banners\" "
                         "type=\"b\"><default>true</default></key></schema></schemalist>\n") > 0);
    schema.close();
    QCOMPARE(QProcess::execute(QStringLiteral("glib-compile-schemas"), {m_schemas.path()}), 0);
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(m_schemas.path()));
    qputenv("GSETTINGS_BACKEND", "keyfile");
    QVERIFY(QDir().mkpath(KeyFile().section(QLatin1Char('/'), 0, -2)));
}

void TestDoNotDisturb::fromTheDesktop_data()
{
    QTest::addColumn<int>("inhibited"); // the notification server's property
    QTest::addColumn<int>("xfce");
    QTest::addColumn<bool>("banners"); // GNOME's show-banners
    QTest::addColumn<bool>("on");

    QTest::newRow("nothing answers") << int(kGone) << int(kGone) << true << false;
    QTest::newRow("notifications inhibited") << int(kOn) << int(kGone) << true << true;
    QTest::newRow("notifications not inhibited") << int(kOff) << int(kGone) << true << false;
    QTest::newRow("Xfce do-not-disturb") << int(kGone) << int(kOn) << true << true;
    QTest::newRow("Xfce off") << int(kOff) << int(kOff) << true << false;
    QTest::newRow("Xfce property never set") << int(kGone) << int(kUnset) << true << false;
    QTest::newRow("GNOME banners off") << int(kGone) << int(kGone) << false << true;
    QTest::newRow("GNOME banners on again") << int(kOff) << int(kOff) << true << false;
    QTest::newRow("a hung notification server: Xfce still asked")
        << int(kHangs) << int(kOn) << true << true;
    QTest::newRow("a hung xfconf: off") << int(kGone) << int(kHangs) << true << false;
    QTest::newRow("both hung: off within the wait") << int(kHangs) << int(kHangs) << true << false;
}

void TestDoNotDisturb::fromTheDesktop()
{
    QFETCH(int, inhibited);
    QFETCH(int, xfce);
    QFETCH(bool, banners);
    QFETCH(bool, on);

    QFile keyFile(KeyFile());
    QVERIFY(keyFile.open(QIODevice::WriteOnly));
    QVERIFY(keyFile.write(QByteArray("[org/gnome/desktop/notifications]\nshow-banners=") +
                          (banners ? "true" : "false") + "\n") > 0);
    keyFile.close();

    std::vector<std::unique_ptr<FakeService>> desktop;
    for (const auto& [service, answer] :
         {std::make_pair("notifications", inhibited), std::make_pair("xfconf", xfce)})
    {
        if (answer == kGone)
            continue;
        desktop.push_back(std::make_unique<FakeService>(QString::fromLatin1(service), answer));
        QVERIFY(desktop.back()->IsUp());
    }
    platform::DoNotDisturb dnd(QDBusConnection::sessionBus(), KINDREST_ASK);
    QElapsedTimer clock;
    clock.start();
    // GIO reads a changed key file through its monitor, in the event loop.
    QTRY_COMPARE(dnd.IsOn(), on);
    // Each hung service costs its bounded wait, never the stand-in's minute.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestDoNotDisturb::gnomeSchemaMissing()
{
    // GIO ends a program that opens a schema it lacks: asked in a child
    // process, where no schema is installed at all, and of the helper, which
    // must end well with its answer.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kNoSchemaVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("GSETTINGS_SCHEMA_DIR"), empty.path());
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), empty.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("off\n"));
    QCOMPARE(child.exitCode(), 0);

    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.start(QStringLiteral(KINDREST_ASK), {QStringLiteral("gnome-banners-off")});
    QVERIFY(helper.waitForFinished(20000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.readAllStandardOutput(), QByteArray("no\n"));
    QCOMPARE(helper.exitCode(), 0);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kStandInVariable))
        return RunStandIn(argc, argv);
    if (qEnvironmentVariableIsSet(kNoSchemaVariable))
    {
        QCoreApplication app(argc, argv);
        platform::DoNotDisturb dnd(QDBusConnection::sessionBus(), KINDREST_ASK);
        std::fputs(dnd.IsOn() ? "on\n" : "off\n", stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestDoNotDisturb test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_donotdisturb.moc"
