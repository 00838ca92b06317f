// The real program, started offscreen in a scratch program directory, ends on
// SIGTERM and SIGINT the way "E&xit" ends it: with exit code 0.
#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestSignals : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanly_data();
    void endsCleanly();
};

void TestSignals::endsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestSignals::endsCleanly()
{
    QFETCH(int, signal);

    QTemporaryDir dir(testfiles::ProgramFile(QStringLiteral("run-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString exe = dir.filePath(QStringLiteral("kindrest"));
    QVERIFY(QFile::copy(QStringLiteral(KINDREST_EXECUTABLE), exe));

    QProcess program;
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(exe, {});
    QVERIFY(program.waitForStarted());

    // The settings file appears while the main window is being built.
    const QString settings = dir.filePath(QStringLiteral("HealthSetting.xml"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settings), 20000);

    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY2(program.waitForFinished(20000), "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
