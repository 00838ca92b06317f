// One running copy a user: the lock, the request to show the main window, and
// a lock left by a killed process.
#include "platform/SingleInstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void laterStartsReachTheFirst();
    void releasedLockIsFreeAgain();
    void lockOfAKilledProcessIsTakenOver();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSingleInstance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSingleInstance::laterStartsReachTheFirst()
{
    platform::SingleInstance first(m_dir->path(), QStringLiteral("kindrest-test"));
    QVERIFY(first.Claim());
    QSignalSpy shown(&first, &platform::SingleInstance::activationRequested);

    platform::SingleInstance second(m_dir->path(), QStringLiteral("kindrest-test"));
    QVERIFY(!second.Claim());
    QVERIFY(second.NotifyRunning());
    QVERIFY(shown.wait(5000));
    QCOMPARE(shown.count(), 1);

    // Another user's name is another lock.
    platform::SingleInstance other(m_dir->path(), QStringLiteral("kindrest-other"));
    QVERIFY(other.Claim());
}

void TestSingleInstance::releasedLockIsFreeAgain()
{
    {
        platform::SingleInstance first(m_dir->path(), QStringLiteral("kindrest-test"));
        QVERIFY(first.Claim());
    }
    platform::SingleInstance next(m_dir->path(), QStringLiteral("kindrest-test"));
    QVERIFY(next.Claim());
}

void TestSingleInstance::lockOfAKilledProcessIsTakenOver()
{
    const QString directory = m_dir->path();
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0)
    {
        platform::SingleInstance held(directory, QStringLiteral("kindrest-test"));
        // Ends without releasing anything, as a killed process does.
        ::_exit(held.Claim() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(directory + QStringLiteral("/kindrest-test.lock")));

    platform::SingleInstance next(directory, QStringLiteral("kindrest-test"));
    QVERIFY(next.Claim());
    QSignalSpy shown(&next, &platform::SingleInstance::activationRequested);
    platform::SingleInstance later(directory, QStringLiteral("kindrest-test"));
    QVERIFY(later.NotifyRunning());
    QVERIFY(shown.wait(5000));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
