// The real program's start on the session bus (the test runs under
// dbus-run-session; the program on the offscreen platform): a second start
// that hands over touches no file, starts at the same instant leave one copy,
// a name held by another user is not trusted, and a bus that does not answer
// holds no start.
#include "core/control/ControlStatus.h"
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"
#include "gui/app/ControlService.h"
#include "platform/services/BusNameOwner.h"
#include "platform/services/BusProbe.h"
#include "platform/services/SessionBus.h"
#include "platform/services/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <unistd.h>

namespace
{
// Set for a child copy of this test that takes a name (kNameVariable) on the
// bus at this address, says "owned" and holds it until its input ends.
const char* const kOwnerVariable = "KINDREST_TEST_OWNER_BUS";
const char* const kNameVariable = "KINDREST_TEST_OWNER_NAME";

// What a start asks for first, to settle which start is the one copy.
const QString kOneCopyName = QStringLiteral("org.kindrest.Kindrest.Instance");

int HoldNameUntilInputEnds(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(qgetenv(kOwnerVariable)),
                                                        QStringLiteral("owner"));
    if (platform::OwnBusName(bus, QString::fromUtf8(qgetenv(kNameVariable))) !=
        platform::NameOwning::Owned)
        return 1;
    std::fputs("owned\n", stdout);
    std::fflush(stdout);
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0)
    {
    }
    return 0;
}

class FakeMinuteTimer final : public MinuteTimer
{
public:
    void Restart(int) override {}
    void Stop() override {}
};

// The files of a folder, by name, with their contents.
QMap<QString, QByteArray> FilesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

QByteArray SettingsWithoutStartUp()
{
    return "<?xml version=\"1.0\" ?>\n<HealthSetting>\n    <AutoStartup value=\"0\" />\n"
           "    <ReminderInterval value=\"40\" />\n</HealthSetting>\n";
}
} // namespace

class TestBusStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void probeReadsTheAddress_data();
    void probeReadsTheAddress();
    void secondStartTouchesNothing_data();
    void secondStartTouchesNothing();
    void simultaneousStartsLeaveOneCopy();
    void startWhileTheRunningCopyEnds();
    void nameOfAnotherUserIsNotTrusted_data();
    void nameOfAnotherUserIsNotTrusted();
    void stalledBusHoldsNoStart();

private:
    // A folder of its own with a copy of the program: its data folder.
    QString NewProgram(const QString& name);
    QProcessEnvironment Environment(const QString& busAddress = {}) const;
    // The program started in its folder; the caller waits for it.
    void Start(QProcess& process, const QString& program, const QString& busAddress = {}) const;
    // A service of a cycle of the test's own on this connection, counting
    // the main windows asked for.
    std::unique_ptr<ControlService> Serve(const QDBusConnection& bus);
    // A bus daemon started with this configuration (the default session
    // one when empty); its address, or empty.
    QString StartDaemon(QProcess& daemon, const QString& configFile = {});

    QDBusConnection m_client{QString()};
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeMinuteTimer m_timer;
    std::unique_ptr<ReminderCycle> m_cycle;
    int m_nShown = 0;
};

void TestBusStart::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus (dbus-run-session)");
    m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
    QVERIFY(m_client.isConnected());
}

void TestBusStart::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_cycle = std::make_unique<ReminderCycle>(&m_timer);
    m_cycle->SetTimesSource([] { return ReminderCycle::Times{40, 3}; });
    m_nShown = 0;
}

void TestBusStart::cleanup()
{
    m_cycle.reset();
    m_dir.reset();
}

QString TestBusStart::NewProgram(const QString& name)
{
    const QString folder = m_dir->filePath(name);
    if (!QDir().mkpath(folder) ||
        !QFile::copy(QStringLiteral(KINDREST_EXECUTABLE), folder + QStringLiteral("/kindrest")))
        return {};
    return folder + QStringLiteral("/kindrest");
}

QProcessEnvironment TestBusStart::Environment(const QString& busAddress) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_dir->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), m_dir->filePath(QStringLiteral("home")));
    if (!busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    return environment;
}

void TestBusStart::Start(QProcess& process, const QString& program, const QString& busAddress) const
{
    process.setProcessEnvironment(Environment(busAddress));
    process.setWorkingDirectory(QFileInfo(program).path());
    process.start(program, {});
}

std::unique_ptr<ControlService> TestBusStart::Serve(const QDBusConnection& bus)
{
    auto service = std::make_unique<ControlService>(
        *m_cycle, ControlService::Actions{[this] { ++m_nShown; }, {}});
    if (service->Export(bus) != platform::NameOwning::Owned)
        return nullptr;
    return service;
}

QString TestBusStart::StartDaemon(QProcess& daemon, const QString& configFile)
{
    daemon.start(QStringLiteral("dbus-daemon"),
                 {configFile.isEmpty() ? QStringLiteral("--session")
                                       : QStringLiteral("--config-file=") + configFile,
                  QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(10000))
        return {};
    QSignalSpy addressed(&daemon, &QProcess::readyReadStandardOutput);
    if (!daemon.canReadLine() && !addressed.wait(10000))
        return {};
    return QString::fromUtf8(daemon.readLine()).trimmed();
}

void TestBusStart::probeReadsTheAddress_data()
{
    // %1: the daemon's socket folder, escaped as in an address; its socket
    // is "bus", its abstract one the folder's name.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<int>("answer");
    using Answer = platform::BusProbe::Answer;

    QTest::newRow("path") << "unix:path=%1/bus,guid=0123" << false << int(Answer::Answers);
    QTest::newRow("abstract") << "unix:abstract=%1" << false << int(Answer::Answers);
    QTest::newRow("nothing there, then the path")
        << "unix:path=%1/none;unix:path=%1/bus" << false << int(Answer::Answers);
    QTest::newRow("stopped daemon") << "unix:path=%1/bus" << true << int(Answer::Silent);
    QTest::newRow("nothing there") << "unix:path=%1/none" << false << int(Answer::Absent);
    QTest::newRow("not a local socket")
        << "tcp:host=localhost,port=1" << false << int(Answer::Unknown);
    QTest::newRow("no address") << "" << false << int(Answer::Unknown);
}

void TestBusStart::probeReadsTheAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, stopped);
    QFETCH(int, answer);

    // A folder whose name needs escaping in an address.
    const QString folder = m_dir->filePath(QStringLiteral("a bus,x"));
    QVERIFY(QDir().mkpath(folder));
    const QString escaped = QString::fromUtf8(folder.toUtf8().toPercentEncoding("/"));
    QFile config(m_dir->filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<busconfig><type>session</type>"
                                "<listen>unix:path=%1/bus</listen><listen>unix:abstract=%1</listen>"
                                "<auth>EXTERNAL</auth><policy context=\"default\">"
                                "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                                "</busconfig>")
                     .arg(escaped)
                     .toUtf8());
    config.close();
    QProcess daemon;
    QVERIFY(!StartDaemon(daemon, config.fileName()).isEmpty());
    if (stopped)
        QCOMPARE(::kill(pid_t(daemon.processId()), SIGSTOP), 0);
    const auto end = qScopeGuard(
        [&daemon]
        {
            ::kill(pid_t(daemon.processId()), SIGCONT);
            daemon.terminate();
            daemon.waitForFinished(10000);
        });

    platform::BusProbe probe(address.arg(escaped).toUtf8());
    QElapsedTimer asked;
    asked.start();
    QCOMPARE(int(probe.Ask(1000)), answer);
    QVERIFY(asked.elapsed() < 5000);
}

void TestBusStart::secondStartTouchesNothing_data()
{
    QTest::addColumn<bool>("runningHere"); // else a copy elsewhere holds the data folder
    QTest::addColumn<bool>("entryBefore");

    QTest::newRow("handed over, no start-up entry") << true << false;
    QTest::newRow("handed over, start-up entry of its own") << true << true;
    QTest::newRow("data folder held elsewhere, no start-up entry") << false << false;
}

void TestBusStart::secondStartTouchesNothing()
{
    QFETCH(bool, runningHere);
    QFETCH(bool, entryBefore);

    // The running copy's files: its settings keep start-up off.
    const QString program = NewProgram(QStringLiteral("running"));
    QVERIFY(!program.isEmpty());
    const QString folder = QFileInfo(program).path();
    QFile settings(folder + QStringLiteral("/HealthSetting.xml"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    QVERIFY(settings.write(SettingsWithoutStartUp()) > 0);
    settings.close();
    const QString autostart = m_dir->filePath(QStringLiteral("config/autostart"));
    QVERIFY(QDir().mkpath(autostart));
    if (entryBefore)
    {
        QFile entry(autostart + QStringLiteral("/Kindrest.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        QVERIFY(entry.write("[Desktop Entry]\nType=Application\nName=Kindrest\nExec=elsewhere\n") >
                0);
    }

    std::unique_ptr<ControlService> service;
    std::unique_ptr<platform::SingleInstance> elsewhere;
    if (runningHere)
    {
        service = Serve(QDBusConnection::sessionBus());
        QVERIFY(service);
    }
    else
    {
        elsewhere = std::make_unique<platform::SingleInstance>(
            platform::SingleInstance::PathsFor(folder, QStringLiteral("kindrest")));
        QVERIFY(elsewhere->Claim());
    }
    const QMap<QString, QByteArray> filesBefore = FilesIn(folder);
    const QMap<QString, QByteArray> entriesBefore = FilesIn(autostart);

    QProcess second;
    QSignalSpy finished(&second, &QProcess::finished);
    Start(second, program);
    QVERIFY(finished.wait(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(m_nShown, runningHere ? 1 : 0);
    // No start-up entry written (nor one taken away), no log, no settings.
    QCOMPARE(FilesIn(autostart), entriesBefore);
    QCOMPARE(FilesIn(folder), filesBefore);
}

void TestBusStart::simultaneousStartsLeaveOneCopy()
{
    // Two copies with data folders of their own, started together, again and
    // again: the bus gives the name to one, and the other hands over to it.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round)
    {
        const QString first = NewProgram(QStringLiteral("a%1").arg(round));
        const QString second = NewProgram(QStringLiteral("b%1").arg(round));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QProcess copies[2];
        QSignalSpy firstEnded(&copies[0], &QProcess::finished);
        QSignalSpy secondEnded(&copies[1], &QProcess::finished);
        Start(copies[0], first);
        Start(copies[1], second);
        QVERIFY(copies[0].waitForStarted() && copies[1].waitForStarted());

        // One ends by itself, with 0, and the other has the name.
        QTRY_VERIFY_WITH_TIMEOUT(firstEnded.count() + secondEnded.count() > 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(platform::BusNameHasOwner(m_client, control::kBusService), 30000);
        QTest::qWait(1000);
        QCOMPARE(firstEnded.count() + secondEnded.count(), 1);
        QProcess& ended = firstEnded.count() > 0 ? copies[0] : copies[1];
        QProcess& running = firstEnded.count() > 0 ? copies[1] : copies[0];
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        QCOMPARE(m_client.interface()->servicePid(control::kBusService).value(),
                 uint(running.processId()));

        const QDBusMessage quit = m_client.call(
            QDBusMessage::createMethodCall(control::kBusService, control::kBusPath,
                                           control::kBusInterface, QStringLiteral("Quit")));
        QCOMPARE(quit.type(), QDBusMessage::ReplyMessage);
        QVERIFY(running.waitForFinished(20000));
        QCOMPARE(running.exitCode(), 0);
    }
}

void TestBusStart::startWhileTheRunningCopyEnds()
{
    // A restart ("kindrest quit", then a start): the copy that ends has given
    // up the program's name, and still has the one-copy name for a moment.
    QDBusConnection ending =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("ending"));
    QCOMPARE(platform::OwnBusName(ending, kOneCopyName), platform::NameOwning::Owned);
    const QString program = NewProgram(QStringLiteral("program"));
    QVERIFY(!program.isEmpty());
    QProcess start;
    QSignalSpy finished(&start, &QProcess::finished);
    Start(start, program);
    QTest::qWait(500);
    ending.interface()->unregisterService(kOneCopyName);
    QDBusConnection::disconnectFromBus(QStringLiteral("ending"));

    // This start runs, and takes the program's name.
    QTRY_VERIFY_WITH_TIMEOUT(
        platform::BusNameHasOwner(m_client, control::kBusService) || !finished.isEmpty(), 30000);
    QVERIFY2(finished.isEmpty(), "it ended instead");
    const QDBusMessage quit = m_client.call(QDBusMessage::createMethodCall(
        control::kBusService, control::kBusPath, control::kBusInterface, QStringLiteral("Quit")));
    QCOMPARE(quit.type(), QDBusMessage::ReplyMessage);
    QVERIFY(finished.wait(20000));
    QCOMPARE(start.exitCode(), 0);
}

void TestBusStart::nameOfAnotherUserIsNotTrusted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("otherUser");
    QTest::newRow("this user has the program's name") << control::kBusService << false;
    QTest::newRow("another user has the program's name") << control::kBusService << true;
    QTest::newRow("another user has the one-copy name") << kOneCopyName << true;
}

void TestBusStart::nameOfAnotherUserIsNotTrusted()
{
    QFETCH(QString, name);
    QFETCH(bool, otherUser);
    if (::getuid() != 0)
        QSKIP("a bus that lets another user in, and that user's program, need root");

    // A bus that any user may join, as a badly set-up one might, and a copy
    // of this test that another user can run.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                      QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(m_dir->path(), open));
    const QString socket = m_dir->filePath(QStringLiteral("open-bus"));
    QFile config(m_dir->filePath(QStringLiteral("open-bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:path=%1</listen>"
                                "<auth>EXTERNAL</auth><policy context=\"default\">"
                                "<allow user=\"*\"/><allow send_destination=\"*\" "
                                "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                "<allow own=\"*\"/></policy></busconfig>")
                     .arg(socket)
                     .toUtf8());
    config.close();
    QProcess daemon;
    const QString address = StartDaemon(daemon, config.fileName());
    QVERIFY(!address.isEmpty());
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("open"));
    const auto disconnect =
        qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("open")); });
    QVERIFY(bus.isConnected());

    QProcess owner;
    std::unique_ptr<ControlService> service;
    if (otherUser)
    {
        const QString self = m_dir->filePath(QStringLiteral("owner"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), self));
        QVERIFY(QFile::setPermissions(self, open));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kOwnerVariable), address);
        environment.insert(QLatin1String(kNameVariable), name);
        owner.setProcessEnvironment(environment);
        owner.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                     QStringLiteral("--clear-groups"), self});
        QVERIFY(owner.waitForStarted(10000));
        QVERIFY(owner.waitForReadyRead(20000));
        QCOMPARE(owner.readLine(), QByteArray("owned\n"));
    }
    else
    {
        service = Serve(bus);
        QVERIFY(service);
    }

    const QString program = NewProgram(QStringLiteral("program"));
    QVERIFY(!program.isEmpty());
    const QString folder = QFileInfo(program).path();
    QProcess start;
    QSignalSpy finished(&start, &QProcess::finished);
    Start(start, program, address);
    if (!otherUser)
    {
        // A copy of this user's own: it shows itself, and this start ends.
        QVERIFY(finished.wait(20000));
        QCOMPARE(start.exitCode(), 0);
        QCOMPARE(m_nShown, 1);
    }
    else
    {
        // Not asked to show anything: this copy starts, and says why it has
        // no name.
        const QString settings = folder + QStringLiteral("/HealthSetting.xml");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settings) || !finished.isEmpty(), 30000);
        QVERIFY2(finished.isEmpty(), "it ended instead");
        // The log's first lines come before the bus is asked: wait for the
        // line itself, not for a log that merely has begun.
        const auto logSays = [&folder](const char* text)
        {
            QFile log(folder + QStringLiteral("/Restwatch.log"));
            return log.open(QIODevice::ReadOnly) && log.readAll().contains(text);
        };
        QTRY_VERIFY_WITH_TIMEOUT(logSays("Another user holds Kindrest's name on the session bus"),
                                 20000);
        start.terminate();
        QVERIFY(finished.wait(20000));
        QCOMPARE(start.exitCode(), 0);
        const QByteArray err = start.readAllStandardError();
        QVERIFY2(err.contains("Another user's program holds Kindrest's name"), err.constData());
    }
    QCOMPARE(platform::NameOwnerIsThisUser(bus, name), !otherUser);
    if (otherUser)
    {
        owner.closeWriteChannel();
        QVERIFY(owner.waitForFinished(10000));
        QCOMPARE(owner.exitCode(), 0);
    }
    service.reset();
    daemon.terminate();
    QVERIFY(daemon.waitForFinished(10000));
}

void TestBusStart::stalledBusHoldsNoStart()
{
    // A bus daemon that takes connections and answers none: stopped.
    QProcess daemon;
    const QString address = StartDaemon(daemon);
    QVERIFY(!address.isEmpty());
    QCOMPARE(::kill(pid_t(daemon.processId()), SIGSTOP), 0);
    const auto resume = qScopeGuard([&daemon] { ::kill(pid_t(daemon.processId()), SIGCONT); });

    // The program starts all the same, on its data folder's lock alone.
    const QString program = NewProgram(QStringLiteral("program"));
    QVERIFY(!program.isEmpty());
    const QString folder = QFileInfo(program).path();
    QProcess first;
    QSignalSpy firstEnded(&first, &QProcess::finished);
    Start(first, program, address);
    QFile log(folder + QStringLiteral("/Restwatch.log"));
    const auto logSays = [&log](const char* text)
    {
        if (!log.open(QIODevice::ReadOnly))
            return false;
        const bool says = log.readAll().contains(text);
        log.close();
        return says;
    };
    QTRY_VERIFY_WITH_TIMEOUT(logSays("The session bus did not answer within"), 30000);
    QVERIFY(QFile::exists(folder + QStringLiteral("/HealthSetting.xml")));
    QVERIFY(firstEnded.isEmpty());

    // A second start on that folder finds the lock held and ends.
    QProcess second;
    QSignalSpy secondEnded(&second, &QProcess::finished);
    Start(second, program, address);
    QVERIFY(secondEnded.wait(30000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardError().contains("already runs on this data folder"));
    QVERIFY(firstEnded.isEmpty());

    // Once the daemon answers, the program takes its name there.
    QCOMPARE(::kill(pid_t(daemon.processId()), SIGCONT), 0);
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("resumed"));
    QVERIFY(bus.isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(platform::BusNameHasOwner(bus, control::kBusService), 20000);
    QVERIFY(logSays("The session bus answers now"));
    const QDBusMessage quit = bus.call(QDBusMessage::createMethodCall(
        control::kBusService, control::kBusPath, control::kBusInterface, QStringLiteral("Quit")));
    QCOMPARE(quit.type(), QDBusMessage::ReplyMessage);
    QVERIFY(firstEnded.wait(20000));
    QCOMPARE(first.exitCode(), 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("resumed"));
    daemon.terminate();
    QVERIFY(daemon.waitForFinished(10000));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kOwnerVariable))
        return HoldNameUntilInputEnds(argc, argv);
    QCoreApplication application(argc, argv);
    TestBusStart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_busstart.moc"
