// One running copy a data folder: the lock, a lock left by a killed process,
// simultaneous starts, and a folder where no lock can be made. Where the
// running copy is, the session bus tells (tst_controlbus).
#include "platform/services/SingleInstance.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Paths = platform::SingleInstance::Paths;

// The lock in directory, named after name.
Paths In(const QString& directory, const QString& name)
{
    return {QDir(directory).filePath(name + QStringLiteral(".lock"))};
}
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void laterStartsFindTheLockHeld();
    void releasedLockIsFreeAgain();
    void lockOfAKilledProcessIsTakenOver();
    void lockLeftUnderThisProcessIdIsTakenOver();
    void oneCopyPerDataFolder_data();
    void oneCopyPerDataFolder();
    void simultaneousStartsGiveOneCopy();
    void folderWithoutALockStillRuns();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSingleInstance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSingleInstance::laterStartsFindTheLockHeld()
{
    platform::SingleInstance first(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(first.Claim());
    platform::SingleInstance second(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(!second.Claim());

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
    platform::SingleInstance later(In(directory, QStringLiteral("kindrest-test")));
    QVERIFY(!later.Claim());
}

void TestSingleInstance::lockLeftUnderThisProcessIdIsTakenOver()
{
    // What a killed run leaves once this process has come to have its id
    // (Windows counts ids afresh at each boot): a lock that names this very
    // process, which nothing holds.
    QByteArray leftOver;
    {
        QLockFile probe(m_dir->filePath(QStringLiteral("probe.lock")));
        QVERIFY(probe.tryLock(0));
        QFile written(probe.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        leftOver = written.readAll();
    }
    QVERIFY(leftOver.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    QFile lock(m_dir->filePath(QStringLiteral("kindrest-test.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QCOMPARE(lock.write(leftOver), leftOver.size());
    lock.close();

    platform::SingleInstance next(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(next.Claim());
    // Taken over once: the lock is now this process's own.
    platform::SingleInstance later(In(m_dir->path(), QStringLiteral("kindrest-test")));
    QVERIFY(!later.Claim());
}

void TestSingleInstance::oneCopyPerDataFolder_data()
{
    QTest::addColumn<bool>("sameData");
    QTest::addColumn<QString>("secondSpelling"); // how the second start names the folder
    QTest::addColumn<bool>("deep");

    QTest::newRow("same data folder") << true << "" << false;
    QTest::newRow("same data folder, spelt with .., . and //") << true << "/x/.././/" << false;
    QTest::newRow("same deep data folder") << true << "" << true;
    QTest::newRow("other data folder") << false << "" << false;
    QTest::newRow("other deep data folder") << false << "" << true;
}

void TestSingleInstance::oneCopyPerDataFolder()
{
    QFETCH(bool, sameData);
    QFETCH(QString, secondSpelling);
    QFETCH(bool, deep);

    // Deep folders once had no room for a socket's name; a lock has no such limit.
    const int length = deep ? 110 : 6;
    const QString dataA = m_dir->filePath(QString(length, QLatin1Char('a')));
    const QString dataB = sameData ? dataA : m_dir->filePath(QString(length, QLatin1Char('b')));
    QVERIFY(QDir().mkpath(dataA) && QDir().mkpath(dataB));
    QString secondData = dataB;
    if (!secondSpelling.isEmpty())
    {
        QVERIFY(QDir().mkpath(dataA + QStringLiteral("/x")));
        secondData = dataA + secondSpelling;
    }

    const Paths firstPaths = platform::SingleInstance::PathsFor(dataA, QStringLiteral("kindrest"));
    QCOMPARE(firstPaths.lock, dataA + QStringLiteral("/kindrest.lock"));
    platform::SingleInstance first(firstPaths);
    QVERIFY(first.Claim());
    platform::SingleInstance second(
        platform::SingleInstance::PathsFor(secondData, QStringLiteral("kindrest")));
    QCOMPARE(second.Claim(), !sameData);
}

void TestSingleInstance::simultaneousStartsGiveOneCopy()
{
    const QString data = m_dir->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    const Paths paths = platform::SingleInstance::PathsFor(data, QStringLiteral("kindrest"));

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
    platform::SingleInstance instance(Paths{gone + QStringLiteral("/kindrest.lock")});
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
