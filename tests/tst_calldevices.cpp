// The microphone and camera holds' sources against the real thing: a sound
// server of the test's own (PulseAudio with a null source "mic" and a null
// sink, in a runtime folder of its own) with parecord as the program in a
// call, asked in this process and through the program's helper
// (kindrest-ask), and a child process holding a stand-in video device open.
#include "platform/services/AskHelper.h"
#include "platform/services/SoundServer.h"
#include "platform/services/VideoDevices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstring>
#include <memory>

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// A socket that takes connections into its backlog and never answers.
class SilentListener
{
public:
    ~SilentListener()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool Listen(const QString& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (name.size() >= int(sizeof(address.sun_path)))
            return false;
        std::memcpy(address.sun_path, name.constData(), name.size());
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return m_fd >= 0 &&
               bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
               listen(m_fd, 8) == 0;
    }

private:
    int m_fd = -1;
};

// Runs a program until the end of the scope.
struct Child
{
    explicit Child(const QString& program, const QStringList& arguments)
    {
        process.start(program, arguments);
    }
    ~Child()
    {
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
};

int SourceOutputs()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("source-outputs")});
    if (!pactl.waitForFinished() || pactl.exitCode() != 0)
        return -1;
    return int(pactl.readAllStandardOutput().count('\n'));
}
} // namespace

class TestCallDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void microphone_data();
    void microphone();
    void noServerNoHold_data();
    void noServerNoHold();
    void helperAnswers_data();
    void helperAnswers();
    void camera_data();
    void camera();
    void cameraLookBounded_data();
    void cameraLookBounded();

private:
    QTemporaryDir m_runtime;
    std::unique_ptr<QProcess> m_server;
};

void TestCallDevices::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // libpulse and the server both find the socket through these.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qunsetenv("PULSE_SERVER");
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                     QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                     QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                     QStringLiteral("module-null-source source_name=mic"), QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix")});
    QVERIFY2(m_server->waitForStarted(), "pulseaudio missing: run scripts/bootstrap.sh");
    QTRY_COMPARE_WITH_TIMEOUT(SourceOutputs(), 0, 15000);
}

void TestCallDevices::cleanupTestCase()
{
    if (m_server)
    {
        m_server->terminate();
        if (!m_server->waitForFinished(5000))
            m_server->kill();
    }
}

void TestCallDevices::microphone_data()
{
    QTest::addColumn<QStringList>("devices"); // what parecord records, one each
    QTest::addColumn<int>("program");         // the recorder that is the asking program (-1: none)
    QTest::addColumn<bool>("throughHelper");
    QTest::addColumn<bool>("inUse");

    struct Row
    {
        const char* name;
        QStringList devices;
        int program;
        bool inUse;
    };
    const Row rows[] = {
        {"nothing records", {}, -1, false},
        {"a program records the microphone", {"mic"}, -1, true},
        {"a program records an output (monitor)", {"null.monitor"}, -1, false},
        {"both", {"null.monitor", "mic"}, -1, true},
        {"only the asking program records", {"mic"}, 0, false},
        {"the asking program and another record", {"mic", "mic"}, 0, true},
    };
    for (const bool helper : {false, true})
        for (const Row& row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                QString::fromLatin1(row.name),
                helper ? QStringLiteral("through the helper") : QStringLiteral("in process"))))
                << row.devices << row.program << helper << row.inUse;
}

void TestCallDevices::microphone()
{
    QFETCH(QStringList, devices);
    QFETCH(int, program);
    QFETCH(bool, throughHelper);
    QFETCH(bool, inUse);

    std::vector<std::unique_ptr<Child>> recorders;
    for (const QString& device : devices)
        recorders.push_back(std::make_unique<Child>(
            QStringLiteral("parecord"),
            QStringList{QStringLiteral("--device=") + device, QStringLiteral("--raw"),
                        QStringLiteral("/dev/null")}));
    // Every stream is there before the question.
    QTRY_COMPARE_WITH_TIMEOUT(SourceOutputs(), int(devices.size()), 10000);

    // The program that asks: one of the recorders, or this test. The time
    // is ample: the bound is not what is tested here.
    const pid_t asking = program >= 0 ? pid_t(recorders[program]->process.processId())
                                      : pid_t(QCoreApplication::applicationPid());
    platform::SoundServer server;
    const auto ask = [&]
    {
        return throughHelper ? platform::AskMicrophoneInUse(KINDREST_ASK, 10000, asking)
                             : server.IsMicrophoneInUse(asking, 10000);
    };
    QCOMPARE(ask(), std::optional<bool>(inUse));
    // Asked again, on a connection of its own, once the programs are gone.
    recorders.clear();
    QTRY_COMPARE_WITH_TIMEOUT(SourceOutputs(), 0, 10000);
    QCOMPARE(ask(), std::optional<bool>(false));
}

void TestCallDevices::noServerNoHold_data()
{
    QTest::addColumn<bool>("listening"); // a socket that takes the call but never answers
    QTest::addColumn<bool>("throughHelper");

    QTest::newRow("no server") << false << false;
    QTest::newRow("a server that hangs") << true << false;
    QTest::newRow("no server, through the helper") << false << true;
    QTest::newRow("a server that hangs, through the helper") << true << true;
}

void TestCallDevices::noServerNoHold()
{
    QFETCH(bool, listening);
    QFETCH(bool, throughHelper);

    const QString socket = m_runtime.filePath(QStringLiteral("hung"));
    SilentListener hung;
    QFile::remove(socket); // an earlier row's
    if (listening)
        QVERIFY(hung.Listen(socket));
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    platform::SoundServer server;
    QElapsedTimer clock;
    clock.start();
    const std::optional<bool> inUse =
        throughHelper ? platform::AskMicrophoneInUse(KINDREST_ASK, 300)
                      : server.IsMicrophoneInUse(QCoreApplication::applicationPid(), 300);
    const qint64 waited = clock.elapsed();
    qunsetenv("PULSE_SERVER");
    QVERIFY(!inUse.has_value());
    // Bounded: the question gives up at its time, not at libpulse's own.
    QVERIFY2(waited < 3000, qPrintable(QString::number(waited)));
}

void TestCallDevices::helperAnswers_data()
{
    // A stand-in helper: a shell script given the helper's arguments
    // (microphone PROGRAM_PID TIMEOUT_MS); none for a helper that is missing.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("answer"); // 1 yes, 0 no, -1 none
    QTest::addColumn<bool>("hangs"); // writes its pid to "$0.pid" and must be gone after

    QTest::newRow("yes") << "echo yes" << 20000 << 1 << false;
    QTest::newRow("no") << "echo no" << 20000 << 0 << false;
    QTest::newRow("no sound server") << "exit 1" << 20000 << -1 << false;
    QTest::newRow("an answer, then a failure") << "echo yes; exit 1" << 20000 << -1 << false;
    QTest::newRow("an answer without its line's end") << "printf yes" << 20000 << -1 << false;
    QTest::newRow("another word") << "echo maybe" << 20000 << -1 << false;
    QTest::newRow("killed by a signal") << "echo yes; kill -9 $$" << 20000 << -1 << false;
    // The program's own streams are told by the program's pid, not the
    // helper's: this one says yes only when it is given its parent's.
    QTest::newRow("the program's pid is given")
        << "test \"$2\" = \"$PPID\" && echo yes" << 20000 << 1 << false;
    QTest::newRow("missing") << QString() << 20000 << -1 << false;
    QTest::newRow("hangs: killed at the deadline")
        << "echo $$ >\"$0.pid\"; exec sleep 60" << 2000 << -1 << true;
    QTest::newRow("closes its output and hangs: killed at the deadline")
        << "echo $$ >\"$0.pid\"; exec >&-; exec sleep 60" << 2000 << -1 << true;
}

void TestCallDevices::helperAnswers()
{
    QFETCH(QString, script);
    QFETCH(int, timeoutMs);
    QFETCH(int, answer);
    QFETCH(bool, hangs);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString helper = folder.filePath(QStringLiteral("kindrest-ask"));
    if (!script.isNull())
    {
        QFile file(helper);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(("#!/bin/sh\n" + script + "\n").toUtf8()) > 0);
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const std::optional<bool> inUse =
        platform::AskMicrophoneInUse(QFile::encodeName(helper).toStdString(), timeoutMs);
    QCOMPARE(inUse, answer < 0 ? std::optional<bool>() : std::optional<bool>(answer == 1));
    if (hangs)
    {
        QFile pidFile(helper + QStringLiteral(".pid"));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const pid_t pid = pid_t(pidFile.readAll().trimmed().toLongLong());
        QVERIFY(pid > 0);
        // Killed and reaped before the answer came back.
        QCOMPARE(::kill(pid, 0), -1);
        QCOMPARE(errno, ESRCH);
    }
}

void TestCallDevices::camera_data()
{
    QTest::addColumn<QString>("holder"); // "child", "self", "nobody" (another user), "none"
    QTest::addColumn<QString>("held");   // the file held open
    QTest::addColumn<bool>("inUse");

    QTest::newRow("a process of ours holds it") << "child"
                                                << "video0" << true;
    QTest::newRow("a device of another name") << "child"
                                              << "vbi0" << false;
    QTest::newRow("nobody holds it") << "none"
                                     << "video0" << false;
    QTest::newRow("only this program") << "self"
                                       << "video0" << false;
    QTest::newRow("another user's process") << "nobody"
                                            << "video0" << false;
}

void TestCallDevices::camera()
{
    QFETCH(QString, holder);
    QFETCH(QString, held);
    QFETCH(bool, inUse);

    QTemporaryDir dev;
    QVERIFY(dev.isValid());
    QVERIFY(QFile::setPermissions(dev.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    const QString path = dev.filePath(held);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    platform::VideoDeviceLook look;
    look.devFolder = QFile::encodeName(dev.path()).toStdString();

    // The shell opens the file and becomes sleep, which keeps it open.
    const QStringList script = {QStringLiteral("-c"),
                                QStringLiteral("exec 3<\"$0\"; exec sleep 60"), path};
    std::unique_ptr<Child> child;
    int fd = -1;
    if (holder == "child")
        child = std::make_unique<Child>(QStringLiteral("sh"), script);
    else if (holder == "nobody")
    {
        if (::getuid() != 0)
            QSKIP("needs root to run a process as another user");
        child = std::make_unique<Child>(
            QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                        QStringLiteral("--clear-groups"), QStringLiteral("sh")} +
                script);
    }
    else if (holder == "self")
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (child)
    {
        // The file open in the child before the question.
        const QString fdLink = QStringLiteral("/proc/%1/fd/3").arg(child->process.processId());
        QTRY_COMPARE_WITH_TIMEOUT(QFile::symLinkTarget(fdLink), path, 10000);
    }

    // Ample time: a deadline far off on a busy machine.
    look.timeoutMs = 60000;
    QCOMPARE(platform::IsVideoDeviceOpen(look), inUse);
    if (fd >= 0)
        ::close(fd);
    if (child)
    {
        child.reset();
        QVERIFY(!platform::IsVideoDeviceOpen(look));
    }
    look.procFolder = QFile::encodeName(dev.filePath(QStringLiteral("no-proc"))).toStdString();
    QVERIFY(!platform::IsVideoDeviceOpen(look));
}

void TestCallDevices::cameraLookBounded_data()
{
    // A stand-in /proc: so many processes of so many open files each, of
    // which the holders' last one is the device.
    QTest::addColumn<int>("processes");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("holders");
    QTest::addColumn<bool>("device"); // the device itself there
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<int>("clockReadsAtMost"); // -1: any

    QTest::newRow("a holder among a few, in time") << 4 << 20 << 1 << true << 100000 << true << -1;
    QTest::newRow("no holder, in time") << 4 << 20 << 0 << true << 100000 << false << -1;
    // Each read of the clock moves it on a millisecond; a look that goes on
    // past its deadline reads it for every process and every 64 files.
    QTest::newRow("far more than the deadline allows")
        << 200 << 100 << 0 << true << 20 << false << 22;
    QTest::newRow("every process holds it, no time left: unknown is no hold")
        << 50 << 10 << 50 << true << 0 << false << 2;
    // A link to a device that is not there is not looked for: no process is read.
    QTest::newRow("no video device: nothing looked at")
        << 50 << 10 << 50 << false << 100000 << false << 1;
}

void TestCallDevices::cameraLookBounded()
{
    QFETCH(int, processes);
    QFETCH(int, files);
    QFETCH(int, holders);
    QFETCH(bool, device);
    QFETCH(int, timeoutMs);
    QFETCH(bool, inUse);
    QFETCH(int, clockReadsAtMost);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir folder(root.path());
    QVERIFY(folder.mkdir(QStringLiteral("dev")) && folder.mkdir(QStringLiteral("proc")));
    const QString videoDevice = root.filePath(QStringLiteral("dev/video0"));
    if (device)
    {
        QFile file(videoDevice);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), root.filePath(QStringLiteral("dev/null"))));
    // Ids above any real one, and never this process's.
    for (int process = 0; process < processes; ++process)
    {
        const QString fds = root.filePath(QStringLiteral("proc/%1/fd").arg(100000000 + process));
        QVERIFY(QDir().mkpath(fds));
        for (int file = 0; file < files; ++file)
        {
            const bool theDevice = process < holders && file == files - 1;
            const QString target = theDevice       ? videoDevice
                                   : file % 3 == 0 ? QStringLiteral("socket:[%1]").arg(file)
                                   : file % 3 == 1 ? root.filePath(QStringLiteral("dev/null"))
                                                   : QStringLiteral("pipe:[%1]").arg(file);
            QVERIFY(QFile::link(target, QStringLiteral("%1/%2").arg(fds).arg(file)));
        }
    }

    int clockReads = 0;
    platform::VideoDeviceLook look;
    look.procFolder = QFile::encodeName(root.filePath(QStringLiteral("proc"))).toStdString();
    look.devFolder = QFile::encodeName(root.filePath(QStringLiteral("dev"))).toStdString();
    look.timeoutMs = timeoutMs;
    look.clock = [&clockReads]
    { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(clockReads++)); };
    QCOMPARE(platform::IsVideoDeviceOpen(look), inUse);
    if (clockReadsAtMost >= 0)
        QVERIFY2(clockReads <= clockReadsAtMost, qPrintable(QString::number(clockReads)));
}

QTEST_GUILESS_MAIN(TestCallDevices)
#include "tst_calldevices.moc"
