// The real program, started offscreen in a scratch program directory, ends on
// SIGTERM and SIGINT the way "E&xit" ends it: with exit code 0.
#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Each test copies the built program into its own scratch directory and runs it there, so files
// the program writes land where the test can inspect them.
class TestSignals : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanly_data();
    void endsCleanly();
    void withoutADisplayItSaysSoAndWritesNothing();
};

void TestSignals::endsCleanly_data()
{
    // Each row sends one signal, and both rows must pass the same exit checks.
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
    // The copy makes the scratch directory the program's own directory.
    QVERIFY(QFile::copy(QStringLiteral(KINDREST_EXECUTABLE), exe));

    QProcess program;
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program build its window without a real display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(exe, {});
    QVERIFY(program.waitForStarted());

    // The settings file appears while the main window is being built.
    const QString settings = dir.filePath(QStringLiteral("HealthSetting.xml"));
    // Waiting for the settings file means the signal reaches a program that has finished starting.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settings), 20000);

    // The process id is cast to pid_t for the POSIX kill call, which returns 0 on success.
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY2(program.waitForFinished(20000), "the program did not end");
    // A process ended by the signal's default action would report CrashExit, so NormalExit with
    // code 0 means the program handled the signal itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestSignals::withoutADisplayItSaysSoAndWritesNothing()
{
    QTemporaryDir dir(testfiles::ProgramFile(QStringLiteral("nodisplay-XXXXXX")));
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("program")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cwd")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
    const QString exe = dir.filePath(QStringLiteral("program/kindrest"));
    QVERIFY(QFile::copy(QStringLiteral(KINDREST_EXECUTABLE), exe));

    QProcess program;
    program.setWorkingDirectory(dir.filePath(QStringLiteral("cwd")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With all three variables removed, the program has no display to connect to.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Any autostart entry would go under this empty folder, which is checked at the end.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(env);
    program.start(exe, {});
    QVERIFY2(program.waitForFinished(20000), "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);

    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    // The error must fit on exactly one line.
    QCOMPARE(error.count(QLatin1Char('\n')), 1);
    QVERIFY2(error.contains(QStringLiteral("DISPLAY")) &&
                 error.contains(QStringLiteral("make run")),
             qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral("Reinstalling")), qPrintable(error));

    // Nothing written: no settings, poem, log or autostart entry.
    const auto entries = [&](const char* folder)
    {
        // Hidden and system entries are listed too, so a dotfile written by the program would
        // still fail the comparisons.
        return QDir(dir.filePath(QLatin1String(folder)))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    // The program folder must hold only the copied executable.
    QCOMPARE(entries("program"), QStringList{QStringLiteral("kindrest")});
    QCOMPARE(entries("cwd"), QStringList());
    QCOMPARE(entries("config"), QStringList());
}

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
