// One running copy a data folder: the lock, the request to show the main
// window, a lock left by a killed process, and folders other users can reach.
#include "platform/services/SingleInstance.h"

#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Paths = platform::SingleInstance::Paths;

constexpr uid_t kNobody = 65534;

// The program's paths for a data folder, as a start with this runtime
// folder finds them.
Paths PathsWith(const QString& runtime, const QString& data)
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    return platform::SingleInstance::PathsFor(data, QStringLiteral("kindrest"));
}

// The lock and the socket both in directory, named after name.
Paths In(const QString& directory, const QString& name)
{
    return {QDir(directory).filePath(name + QStringLiteral(".lock")),
            QDir(directory).filePath(name + QStringLiteral(".socket"))};
}

bool MakeFolder(const QString& path, mode_t mode, uid_t owner)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), mode) == 0 &&
           (owner == ::getuid() || ::chown(name.constData(), owner, owner) == 0);
}
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void laterStartsReachTheFirst();
    void releasedLockIsFreeAgain();
    void lockOfAKilledProcessIsTakenOver();
    void sharedRuntimeFolderIsNotTrusted_data();
    void sharedRuntimeFolderIsNotTrusted();
    void oneCopyPerDataFolder_data();
    void oneCopyPerDataFolder();
    void simultaneousStartsGiveOneCopy();
    void folderWithoutALockStillRuns();
    void cleanup();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_savedRuntime;
    bool m_runtimeWasSet = false;
};

void TestSingleInstance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_runtimeWasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
}

void TestSingleInstance::cleanup()
{
    if (m_runtimeWasSet)
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

void TestSingleInstance::laterStartsReachTheFirst()
{
    platform::SingleInstance first(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(first.Claim());
    QSignalSpy shown(&first, &platform::SingleInstance::activationRequested);

    platform::SingleInstance second(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(!second.Claim());
    QVERIFY(second.NotifyRunning());
    QVERIFY(shown.wait(5000));
    QCOMPARE(shown.count(), 1);

    // Another user's name is another lock.
    platform::SingleInstance other(In(m_dir->path(), QStringLiteral("kindrest-other")));
    QVERIFY(other.Claim());
}

void TestSingleInstance::releasedLockIsFreeAgain()
{
    {
        platform::SingleInstance first(In(m_dir->path(), QStringLiteral("kindrest-test")));
        QVERIFY(first.Claim());
    }
    platform::SingleInstance next(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(next.Claim());
}

void TestSingleInstance::lockOfAKilledProcessIsTakenOver()
{
    const QString directory = m_dir->path();
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0)
    {
        platform::SingleInstance held(In(directory, QStringLiteral("kindrest-test")));
        // Ends without releasing anything, as a killed process does.
        ::_exit(held.Claim() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(directory + QStringLiteral("/kindrest-test.lock")));

    platform::SingleInstance next(In(directory, QStringLiteral("kindrest-test")));
    QVERIFY(next.Claim());
    QSignalSpy shown(&next, &platform::SingleInstance::activationRequested);
    platform::SingleInstance later(In(directory, QStringLiteral("kindrest-test")));
    QVERIFY(later.NotifyRunning());
    QVERIFY(shown.wait(5000));
}

void TestSingleInstance::sharedRuntimeFolderIsNotTrusted_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // owned by nobody, as another user's
    QTest::addColumn<bool>("link");       // a link to a private folder
    QTest::addColumn<bool>("trusted");

    QTest::newRow("private") << 0700 << false << false << true;
    QTest::newRow("world-writable") << 0777 << false << false << false;
    QTest::newRow("world-writable, sticky") << 01777 << false << false << false;
    QTest::newRow("group-writable") << 0770 << false << false << false;
    QTest::newRow("link to a private folder") << 0700 << false << true << false;
    QTest::newRow("another user's") << 0700 << true << false << false;
    QTest::newRow("another user's, world-writable") << 0777 << true << false << false;
}

void TestSingleInstance::sharedRuntimeFolderIsNotTrusted()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, link);
    QFETCH(bool, trusted);
    if (otherOwner && ::getuid() != 0)
        QSKIP("giving a folder to another user needs root");

    // Too deep for a socket's name, so the runtime folder is asked for one.
    const QString data = m_dir->filePath(QString(110, QLatin1Char('d')));
    QVERIFY(QDir().mkpath(data));
    const QString good = m_dir->filePath(QStringLiteral("good"));
    QVERIFY(MakeFolder(good, 0700, ::getuid()));
    const QString socketName = QFileInfo(PathsWith(good, data).socket).fileName();
    QVERIFY(!socketName.isEmpty());

    QString runtime = m_dir->filePath(QStringLiteral("runtime"));
    QVERIFY(MakeFolder(runtime, static_cast<mode_t>(mode), otherOwner ? kNobody : ::getuid()));
    if (link)
    {
        const QString target = runtime;
        runtime = m_dir->filePath(QStringLiteral("runtime-link"));
        QVERIFY(QFile::link(target, runtime));
    }
    const Paths paths = PathsWith(runtime, data);
    QCOMPARE(paths.socket, trusted ? QDir(runtime).filePath(socketName) : QString());
    QCOMPARE(QFileInfo(paths.lock).absolutePath(), data);

    // What another user plants there: a held lock where it used to be and a
    // listener at the socket's name.
    platform::SingleInstance planted(
        In(runtime, QStringLiteral("kindrest-") + QString::number(::getuid())));
    QVERIFY(planted.Claim());
    QLocalServer listener;
    if (!trusted)
    {
        const QString plantedSocket = QDir(runtime).filePath(socketName);
        QLocalServer::removeServer(plantedSocket);
        QVERIFY(listener.listen(plantedSocket));
    }

    platform::SingleInstance first(paths);
    QVERIFY(first.Claim());
    QSignalSpy shown(&first, &platform::SingleInstance::activationRequested);
    platform::SingleInstance second(PathsWith(runtime, data));
    QVERIFY(!second.Claim());
    // Without a folder of its own for the socket, a later start only ends.
    QCOMPARE(second.NotifyRunning(), trusted);
    if (trusted)
    {
        QVERIFY(shown.wait(5000));
        // Only the user reaches the socket.
        QCOMPARE(QFileInfo(paths.socket).permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                      QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }
    QTest::qWait(50);
    QVERIFY(!listener.hasPendingConnections());
    QCOMPARE(shown.count(), trusted ? 1 : 0);
}

void TestSingleInstance::oneCopyPerDataFolder_data()
{
    QTest::addColumn<bool>("sameData");
    QTest::addColumn<QString>("secondRuntime"); // "a": the first's, "b": another, "": none
    QTest::addColumn<bool>("deep");             // data folders too deep for a socket's name

    // A start without the session's runtime folder (su, some startx) is
    // still the same copy.
    QTest::newRow("same data folder, other runtime folder") << true << "b" << false;
    QTest::newRow("same data folder, no runtime folder") << true << "" << false;
    QTest::newRow("same deep data folder, other runtime folder") << true << "b" << true;
    QTest::newRow("other data folder, same runtime folder") << false << "a" << false;
    QTest::newRow("other deep data folder, same runtime folder") << false << "a" << true;
}

void TestSingleInstance::oneCopyPerDataFolder()
{
    QFETCH(bool, sameData);
    QFETCH(QString, secondRuntime);
    QFETCH(bool, deep);

    const QString runtimeA = m_dir->filePath(QStringLiteral("runtime-a"));
    const QString runtimeB = m_dir->filePath(QStringLiteral("runtime-b"));
    QVERIFY(MakeFolder(runtimeA, 0700, ::getuid()));
    QVERIFY(MakeFolder(runtimeB, 0700, ::getuid()));
    const int length = deep ? 110 : 6;
    const QString dataA = m_dir->filePath(QString(length, QLatin1Char('a')));
    const QString dataB = sameData ? dataA : m_dir->filePath(QString(length, QLatin1Char('b')));
    QVERIFY(QDir().mkpath(dataA) && QDir().mkpath(dataB));
    if (!secondRuntime.isEmpty())
        secondRuntime = secondRuntime == QStringLiteral("a") ? runtimeA : runtimeB;

    const Paths firstPaths = PathsWith(runtimeA, dataA);
    // The socket is found from the data folder alone, whatever the runtime
    // folder, where its name fits.
    QCOMPARE(firstPaths.socket.startsWith(dataA + QLatin1Char('/')), !deep);
    QVERIFY(!firstPaths.socket.isEmpty());
    platform::SingleInstance first(firstPaths);
    QVERIFY(first.Claim());
    QSignalSpy firstShown(&first, &platform::SingleInstance::activationRequested);

    const Paths secondPaths = PathsWith(secondRuntime, dataB);
    platform::SingleInstance second(secondPaths);
    QCOMPARE(second.Claim(), !sameData);
    if (sameData)
    {
        // Deep folders meet only in a shared runtime folder; the lock holds
        // all the same.
        QCOMPARE(second.NotifyRunning(), !deep);
        if (!deep)
            QVERIFY(firstShown.wait(5000));
        return;
    }
    // Each copy is shown by the starts of its own data folder only.
    QSignalSpy secondShown(&second, &platform::SingleInstance::activationRequested);
    platform::SingleInstance third(PathsWith(runtimeA, dataB));
    QVERIFY(!third.Claim());
    QVERIFY(third.NotifyRunning());
    QVERIFY(secondShown.wait(5000));
    platform::SingleInstance fourth(PathsWith(runtimeA, dataA));
    QVERIFY(!fourth.Claim());
    QVERIFY(fourth.NotifyRunning());
    QVERIFY(firstShown.wait(5000));
    QCOMPARE(firstShown.count(), 1);
    QCOMPARE(secondShown.count(), 1);
}

void TestSingleInstance::simultaneousStartsGiveOneCopy()
{
    const QString data = m_dir->filePath(QStringLiteral("data"));
    const QString runtime = m_dir->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(data));
    QVERIFY(MakeFolder(runtime, 0700, ::getuid()));
    const Paths paths = PathsWith(runtime, data);

    // Each start says whether it runs, then holds on until the parent lets go.
    int report[2];
    int release[2];
    QCOMPARE(::pipe(report), 0);
    QCOMPARE(::pipe(release), 0);
    constexpr int kStarts = 20;
    std::vector<pid_t> children;
    for (int i = 0; i < kStarts; ++i)
    {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0)
        {
            ::close(report[0]);
            ::close(release[1]);
            platform::SingleInstance instance(paths);
            const char claimed = instance.Claim() ? '1' : '0';
            const bool told = ::write(report[1], &claimed, 1) == 1;
            char end = 0;
            const bool waited = ::read(release[0], &end, 1) == 0;
            ::_exit(told && waited ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(report[1]);
    ::close(release[0]);
    QByteArray answers;
    char answer = 0;
    while (answers.size() < kStarts && ::read(report[0], &answer, 1) == 1)
        answers += answer;
    ::close(release[1]);
    ::close(report[0]);
    for (const pid_t child : children)
    {
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QCOMPARE(answers.size(), kStarts);
    QCOMPARE(answers.count('1'), 1);
}

void TestSingleInstance::folderWithoutALockStillRuns()
{
    // A data folder where no lock can be made (gone, read-only) guards
    // nothing, but must not keep the program from running.
    const QString gone = m_dir->filePath(QStringLiteral("gone"));
    platform::SingleInstance instance(
        Paths{gone + QStringLiteral("/kindrest.lock"), gone + QStringLiteral("/k.socket")});
    QVERIFY(instance.Claim());
    QVERIFY(!QFileInfo::exists(gone));

    // A lock held by a running copy still ends a later start.
    platform::SingleInstance first(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(first.Claim());
    platform::SingleInstance second(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(!second.Claim());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
