/*
 * Tests how the program registers itself to start at log-in. On Windows this is a quoted path in
 * the current user's Run value; elsewhere it is an XDG autostart desktop entry under
 * XDG_CONFIG_HOME. init gives each case a fresh temporary config home, and cleanup restores the
 * saved environment. The early cases call AutoStartStore directly to check escaping,
 * control-character refusal, entry paths and removal results; later cases go through AddRunEntry,
 * ApplyAutoStartup and GetLaunchPath, using SetLaunchCommand to set how the program was started.
 * One case relaunches this binary with kChildVariable set; main then only constructs a
 * ConfigManager and returns 0, so the test sees only what that constructor registers.
 */
#include "core/settings/AutoStartup.h"
#include "platform/files/AutoStartStore.h"

#include "core/settings/ConfigManager.h"
#include "core/support/LogFile.h"
#include "platform/files/ProgramPaths.h"

#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
using platform::AutoStartStore;

// Set for a child copy of this test that only makes the settings owner, as a
// start of the program does before it reads any file, and ends.
const char* const kChildVariable = "KINDREST_TEST_START_ONLY";

#if !defined(_WIN32)
// An empty TryExec value: an entry as older versions wrote it, without one.
QByteArray EntryFor(const QByteArray& execValue, const QByteArray& tryExecValue,
                    const QByteArray& workingFolder = {})
{
    // Builds the expected file byte for byte, with keys in the order Exec, TryExec, Path. A store
    // that writes the keys in another order, or adds a key, fails the comparison.
    QByteArray entry = "[Desktop Entry]\nType=Application\nName=Kindrest\nExec=" + execValue + "\n";
    // An empty argument drops its line: EntryFor("\"/x\"", {}) yields only the header, Type, Name
    // and Exec lines.
    if (!tryExecValue.isEmpty())
        entry += "TryExec=" + tryExecValue + "\n";
    if (!workingFolder.isEmpty())
        entry += "Path=" + workingFolder + "\n";
    return entry;
}

// Started at log-in, the program writes its log beside its settings: here,
// beside the executable.
QByteArray SelfFolder()
{
    // The trailing slash is part of the expected Path value, so the folder compares as, say,
    // "/build/tests/".
    return QCoreApplication::applicationDirPath().toLocal8Bit() + "/";
}

QByteArray Self()
{
    return QCoreApplication::applicationFilePath().toLocal8Bit();
}

// Matches what ExecValue produces only for a path with none of the characters it escapes (see
// entryValues_data), so the self-registration cases assume such a build path.
QByteArray QuotedSelf()
{
    return "\"" + Self() + "\"";
}
#endif
} // namespace

// Every case works below a temporary XDG_CONFIG_HOME of its own.
class TestAutoStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

#if defined(_WIN32)
    // The current user's Run value.
    void runValueIsTheQuotedPath_data();
    void runValueIsTheQuotedPath();
    void removeReportsWhetherAValueWent();
#else
    // The XDG autostart entry.
    void entryValues_data();
    void entryValues();
    void addWritesAnEntryAndCreatesItsFolder();
    void controlCharactersAddNoLine_data();
    void controlCharactersAddNoLine();
    void runEntryOfAPathWithALineBreakIsRefused();
    void removeReportsWhetherAnEntryWent();
    void entryPath_data();
    void entryPath();
#endif
    void runEntryRegistersThisExecutable();
    void everyStartRegistersThePresentPath();
#if !defined(_WIN32) // links, and a PATH of Linux form
    void launchPath_data();
    void launchPath();
#endif

private:
    // Held by pointer so that init can make a new folder per case and cleanup can delete it with
    // reset().
    std::unique_ptr<QTemporaryDir> m_config;
    QByteArray m_savedConfigHome;
    QByteArray m_savedHome;
};

void TestAutoStart::init()
{
    // Both values are saved before anything is changed, so cleanup can put them back. HOME needs
    // saving because entryPath overwrites it.
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    m_savedHome = qgetenv("HOME");
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // From here on, entries land at <temporary folder>/autostart/Kindrest.desktop.
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
}

void TestAutoStart::cleanup()
{
    qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    qputenv("HOME", m_savedHome);
    // The environment is restored before the folder it pointed at is removed.
    m_config.reset();
}

#if defined(_WIN32)
// The value is the quoted path and nothing else: Windows starts the program
// from its own folder.
void TestAutoStart::runValueIsTheQuotedPath_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << QStringLiteral("C:\\Kindrest\\Kindrest.exe");
    QTest::newRow("spaces") << QStringLiteral("C:\\Users\\me\\My Programs\\Kindrest.exe");
    QTest::newRow("Cyrillic") << QString::fromUtf8("C:\\Users\\Аня\\Программы\\Kindrest.exe");
    QTest::newRow("Japanese") << QString::fromUtf8("D:\\休憩\\Kindrest.exe");
    // The Run value keeps percent signs, dollars and backticks as they are; no escaping is
    // applied, unlike the Linux Exec line.
    QTest::newRow("percent and quote-free signs")
        << QStringLiteral("C:\\a%USERNAME%$`b\\Kindrest.exe");
}

void TestAutoStart::runValueIsTheQuotedPath()
{
    QFETCH(QString, path);
    QVERIFY(AutoStartStore::Add("Kindrest", path.toStdString()));
    // For "plain" the expected value is "C:\Kindrest\Kindrest.exe" wrapped in one pair of double
    // quotes.
    QCOMPARE(testfiles::RunValue("Kindrest"), '"' + path + '"');
    // A second add replaces it, as after moving the program.
    QVERIFY(AutoStartStore::Add("Kindrest", "C:\\Moved\\Kindrest.exe"));
    QCOMPARE(testfiles::RunValue("Kindrest"), QStringLiteral("\"C:\\Moved\\Kindrest.exe\""));
}

void TestAutoStart::removeReportsWhetherAValueWent()
{
    QVERIFY(AutoStartStore::Add("Kindrest test", "C:\\Kindrest\\Kindrest.exe"));
    QVERIFY(testfiles::RunEntryExists("Kindrest test"));

    QVERIFY(AutoStartStore::Remove("Kindrest test"));
    QVERIFY(!testfiles::RunEntryExists("Kindrest test"));
    // The second Remove has nothing left to delete, so it must report false.
    QVERIFY(!AutoStartStore::Remove("Kindrest test"));
}
#else
// Exec is a command line, quoted; TryExec a plain path that a desktop only
// looks for: string escapes alone, no quotes, a percent as it is.
void TestAutoStart::entryValues_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("exec");
    QTest::addColumn<QByteArray>("tryExec");

    QTest::newRow("plain") << QByteArray("/opt/kindrest/kindrest")
                           << QByteArray(R"("/opt/kindrest/kindrest")")
                           << QByteArray("/opt/kindrest/kindrest");
    QTest::newRow("spaces") << QByteArray("/home/me/My Programs/kindrest")
                            << QByteArray(R"("/home/me/My Programs/kindrest")")
                            << QByteArray("/home/me/My Programs/kindrest");
    // Quoting puts a backslash before each of the quote, dollar and backtick; the file format then
    // doubles that backslash, giving \\" \\$ \\` in Exec. TryExec keeps them bare.
    QTest::newRow("quote, dollar, backtick")
        << QByteArray(R"(/a/"$x`/k)") << QByteArray(R"("/a/\\"\\$x\\`/k")")
        << QByteArray(R"(/a/"$x`/k)");
    // Quoting doubles it, the file format doubles it again.
    QTest::newRow("backslash") << QByteArray(R"(/a\b/k)") << QByteArray(R"("/a\\\\b/k")")
                               << QByteArray(R"(/a\\b/k)");
    // In Exec the percent is doubled, so it is not read as a field code; TryExec keeps a single
    // one.
    QTest::newRow("percent") << QByteArray("/a%f/k") << QByteArray(R"("/a%%f/k")")
                             << QByteArray("/a%f/k");
    QTest::newRow("UTF-8") << QString::fromUtf8("/home/李/kindrest").toUtf8()
                           << QString::fromUtf8("\"/home/李/kindrest\"").toUtf8()
                           << QString::fromUtf8("/home/李/kindrest").toUtf8();
}

void TestAutoStart::entryValues()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, exec);
    QFETCH(QByteArray, tryExec);
    // ExecValue is checked on its own before the file, so a failure shows whether the quoting or
    // the writing differs.
    QCOMPARE(QByteArray::fromStdString(AutoStartStore::ExecValue(path.toStdString())), exec);

    QVERIFY(AutoStartStore::Add("Kindrest", path.toStdString()));
    // No working folder is passed here, so the expected entry has no Path line.
    QCOMPARE(testfiles::Read(m_config->filePath(QStringLiteral("autostart/Kindrest.desktop"))),
             EntryFor(exec, tryExec));
}

void TestAutoStart::addWritesAnEntryAndCreatesItsFolder()
{
    // A new account has no autostart folder, nor even a config folder.
    const QString configHome = m_config->filePath(QStringLiteral("new/config"));
    // Two missing levels (new/config, then autostart): Add must create every one of them.
    qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    const QString entry = configHome + QStringLiteral("/autostart/Kindrest.desktop");

    QVERIFY(AutoStartStore::Add("Kindrest", "/opt/My Apps/kindrest"));
    QCOMPARE(testfiles::Read(entry),
             EntryFor(R"("/opt/My Apps/kindrest")", "/opt/My Apps/kindrest"));

    // A second add replaces the path, as after moving the program.
    QVERIFY(AutoStartStore::Add("Kindrest", "/usr/local/kindrest"));
    QCOMPARE(testfiles::Read(entry), EntryFor(R"("/usr/local/kindrest")", "/usr/local/kindrest"));
}

void TestAutoStart::controlCharactersAddNoLine_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("entry"); // empty: refused, nothing written

    const QByteArray plain = "/opt/kindrest/kindrest";
    const QByteArray home = "/home/me/";
    // A tab in the path is accepted and written as the two characters backslash and t in both Exec
    // and TryExec. The rows that follow show a line break, carriage return, vertical tab, escape
    // or delete in the path is refused.
    QTest::newRow("tab in the path")
        << QByteArray("/opt/a\tb/kindrest") << home
        << EntryFor(R"("/opt/a\tb/kindrest")", R"(/opt/a\tb/kindrest)", home);
    QTest::newRow("line break in the path")
        << QByteArray("/opt/a\nExec=/tmp/evil\n/kindrest") << home << QByteArray();
    QTest::newRow("carriage return in the path")
        << QByteArray("/opt/a\rExec=/tmp/evil/kindrest") << home << QByteArray();
    QTest::newRow("vertical tab in the path")
        << QByteArray("/opt/a\vb/kindrest") << home << QByteArray();
    QTest::newRow("escape in the path")
        << QByteArray("/opt/a\x1b[2Jb/kindrest") << home << QByteArray();
    QTest::newRow("delete in the path")
        << QByteArray("/opt/a\x7f/kindrest") << home << QByteArray();
    // In the folder, a line break is escaped as backslash-n in the Path value rather than refused,
    // so no extra key line appears. A form feed (last row) is refused.
    QTest::newRow("line break in the folder")
        << plain << QByteArray("/home/a\nExec=/tmp/evil/")
        << EntryFor(R"("/opt/kindrest/kindrest")", plain, R"(/home/a\nExec=/tmp/evil/)");
    QTest::newRow("tab and return in the folder")
        << plain << QByteArray("/home/a\tb\rc/")
        << EntryFor(R"("/opt/kindrest/kindrest")", plain, R"(/home/a\tb\rc/)");
    QTest::newRow("form feed in the folder") << plain << QByteArray("/home/a\fb/") << QByteArray();
}

void TestAutoStart::controlCharactersAddNoLine()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, entry);

    const QString file = m_config->filePath(QStringLiteral("autostart/Kindrest.desktop"));
    // Add must return true exactly when an entry is expected. A refusal must also leave no file
    // behind (checked next).
    QCOMPARE(AutoStartStore::Add("Kindrest", path.toStdString(), folder.toStdString()),
             !entry.isEmpty());
    if (entry.isEmpty())
        QVERIFY(!QFile::exists(file));
    else
        QCOMPARE(testfiles::Read(file), entry);
}

void TestAutoStart::runEntryOfAPathWithALineBreakIsRefused()
{
    // Started through a link whose folder name holds a line break.
    const QString folder = m_config->filePath(QStringLiteral("a\nExec=evil"));
    // A folder name containing a line break followed by text shaped like a key line.
    QVERIFY(QDir().mkpath(folder));
    const QString link = folder + QStringLiteral("/kindrest");
    // A link to this binary inside that folder. Used as the launch command, it makes the derived
    // path hold a line break.
    QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), link));
    const QString entry = m_config->filePath(QStringLiteral("autostart/Kindrest.desktop"));

    LogFile log;
    // The log is set so the refusal message is written. The check below reads it by its bare file
    // name from the working folder.
    SetProcessLog(&log);
    SetLaunchCommand(QFile::encodeName(link).constData());
    const bool added = AddRunEntry(kRunEntryName);
    // Both process-wide settings are cleared before any QVERIFY, because a failing QVERIFY returns
    // at once and would leave them set for later cases.
    SetLaunchCommand(nullptr);
    SetProcessLog(nullptr);

    QVERIFY(!added);
    QVERIFY(!QFile::exists(entry));
    QVERIFY(testfiles::Read(QString::fromLatin1(LogFile::kFileName))
                .contains("Start-up entry not written: the program's path or folder holds a "
                          "control character\n"));
}

void TestAutoStart::removeReportsWhetherAnEntryWent()
{
    const QString entry = m_config->filePath(QStringLiteral("autostart/Kindrest.desktop"));
    QVERIFY(AutoStartStore::Add("Kindrest", "/opt/kindrest"));
    QVERIFY(QFile::exists(entry));

    QVERIFY(AutoStartStore::Remove("Kindrest"));
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!AutoStartStore::Remove("Kindrest"));
    // Remove deletes only the entry file; the autostart folder stays.
    QVERIFY(QDir(m_config->filePath(QStringLiteral("autostart"))).exists());
}

void TestAutoStart::entryPath_data()
{
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<bool>("configHomeSet");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("set") << QByteArray("/tmp/conf") << true
                         << QByteArray("/tmp/conf/autostart/Kindrest.desktop");
    // An unset, empty or relative XDG_CONFIG_HOME all fall back to $HOME/.config. Only an absolute
    // value such as /tmp/conf is used.
    QTest::newRow("unset") << QByteArray() << false
                           << QByteArray("/home/ann/.config/autostart/Kindrest.desktop");
    QTest::newRow("empty") << QByteArray() << true
                           << QByteArray("/home/ann/.config/autostart/Kindrest.desktop");
    QTest::newRow("relative") << QByteArray("conf") << true
                              << QByteArray("/home/ann/.config/autostart/Kindrest.desktop");
}

void TestAutoStart::entryPath()
{
    QFETCH(QByteArray, configHome);
    QFETCH(bool, configHomeSet);
    QFETCH(QByteArray, expected);

    // HOME is fixed so the fallback path is known. cleanup restores it.
    qputenv("HOME", "/home/ann");
    if (configHomeSet)
        qputenv("XDG_CONFIG_HOME", configHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(QByteArray::fromStdString(AutoStartStore::EntryPath("Kindrest")), expected);
}

#endif

#if defined(_WIN32)
void TestAutoStart::runEntryRegistersThisExecutable()
{
    // The expected value comes from RunValueFor, applied to the test binary's own path.
    const QString self = testfiles::RunValueFor(QCoreApplication::applicationFilePath());
    // ApplyAutoStartup(1) writes the entry and ApplyAutoStartup(0) removes it, whatever the saved
    // settings say.
    ApplyAutoStartup(1);
    QCOMPARE(testfiles::RunValue(kRunEntryName), self);
    ApplyAutoStartup(0);
    QVERIFY(!testfiles::RunEntryExists(kRunEntryName));

    QVERIFY(AddRunEntry(kRunEntryName));
    QVERIFY(RemoveRunEntry(kRunEntryName));
    // Once the entry is gone, a second RemoveRunEntry must return false.
    QVERIFY(!RemoveRunEntry(kRunEntryName));
}

void TestAutoStart::everyStartRegistersThePresentPath()
{
    // A value left by a copy that has since moved, and a settings file
    // beside the executable that turns the option off: the settings owner of a
    // new start registers the present path all the same, before any file is read.
    testfiles::RunKey().setValue(QString::fromLatin1(kRunEntryName),
                                 QStringLiteral("\"C:\\old place\\Kindrest.exe\""));
    // This settings file turns start-up off. The child must still register, because it registers
    // before reading any file.
    QVERIFY(testfiles::Write(testfiles::ProgramFile(QString::fromLatin1(ConfigManager::kFileName)),
                             "<HealthSetting><AutoStartup value=\"0\" /></HealthSetting>"));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this variable set, main builds only the ConfigManager and returns 0.
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // In the test's own working folder: the scratch one could not be removed
    // while Wine still counted it as the child's.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    // The stale value is replaced by this binary's present path.
    QCOMPARE(testfiles::RunValue(kRunEntryName),
             testfiles::RunValueFor(QCoreApplication::applicationFilePath()));
    // The settings file sits beside the executable, outside the temporary folder, so it has to be
    // removed here.
    QVERIFY(QFile::remove(testfiles::ProgramFile(QString::fromLatin1(ConfigManager::kFileName))));
}
#else
void TestAutoStart::runEntryRegistersThisExecutable()
{
    const QString entry = m_config->filePath(QStringLiteral("autostart/Kindrest.desktop"));
    ApplyAutoStartup(1);
    // A full entry: Exec is the quoted binary, TryExec the bare binary, and Path the binary's
    // folder with a trailing slash.
    QCOMPARE(testfiles::Read(entry), EntryFor(QuotedSelf(), Self(), SelfFolder()));
    ApplyAutoStartup(0);
    QVERIFY(!QFile::exists(entry));

    QVERIFY(AddRunEntry(kRunEntryName));
    QVERIFY(RemoveRunEntry(kRunEntryName));
    QVERIFY(!RemoveRunEntry(kRunEntryName));
}

void TestAutoStart::everyStartRegistersThePresentPath()
{
    // An entry left by a copy that has since moved, and a settings file
    // beside the executable that turns the option off: the settings owner of a
    // new start registers the present path all the same, before any file is read.
    const QString entry = m_config->filePath(QStringLiteral("autostart/Kindrest.desktop"));
    QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
    // The stale entry has no TryExec and no Path, and it points at a path that is not this binary.
    QVERIFY(testfiles::Write(entry, EntryFor(R"("/old/place/kindrest")", {})));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    // Makes the child write into this case's temporary config home.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    child.setProcessEnvironment(env);
    // Files the child opens by relative path land in the temporary folder, which cleanup deletes.
    child.setWorkingDirectory(m_config->path());
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    // The whole entry is rewritten, so the Path line is added and TryExec is restored.
    QCOMPARE(testfiles::Read(entry), EntryFor(QuotedSelf(), Self(), SelfFolder()));
}

void TestAutoStart::launchPath_data()
{
    // How the program was started, and what bin/kindrest on PATH leads to:
    // this program ("self"), another one, or nothing.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("onPath");
    QTest::addColumn<bool>("expectLink");

    QTest::newRow("a name found on PATH: that path") << "kindrest"
                                                     << "self" << true;
    QTest::newRow("a name on PATH for another program") << "kindrest"
                                                        << "other" << false;
    QTest::newRow("a name not on PATH") << "kindrest"
                                        << "" << false;
    // An '@' stands for the temporary folder. launchPath replaces it, so this command becomes the
    // absolute <tmp>/bin/kindrest.
    QTest::newRow("an absolute link to it") << "@bin/kindrest"
                                            << "self" << true;
    // A relative command is not used: the binary's own path is chosen instead.
    QTest::newRow("a relative path") << "./bin/kindrest"
                                     << "self" << false;
}

void TestAutoStart::launchPath()
{
    QFETCH(QString, command);
    QFETCH(QString, onPath);
    QFETCH(bool, expectLink);

    const QString bin = m_config->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString link = bin + "/kindrest";
    // The link in bin leads either to this program or to /bin/sh; with an empty onPath there is no
    // link at all.
    if (onPath == "self")
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), link));
    else if (onPath == "other")
        QVERIFY(QFile::link(QStringLiteral("/bin/sh"), link));
    command.replace('@', m_config->path() + '/');

    const QByteArray savedPath = qgetenv("PATH");
    // PATH lists a relative folder first, then the temporary bin, then /usr/bin. The bare name
    // "kindrest" is expected to resolve to the bin link only when that link leads to this program.
    qputenv("PATH", "relative/bin:" + bin.toLocal8Bit() + ":/usr/bin");
    SetLaunchCommand(command.toLocal8Bit().constData());
    // The path is read before the entry is written, so the test can check that the entry names the
    // same path.
    const QString chosen = QString::fromStdString(GetLaunchPath());
    const QString entry = m_config->filePath(QStringLiteral("autostart/Kindrest.desktop"));
    ApplyAutoStartup(1);
    // Both the launch command and PATH are restored before the QCOMPAREs, which return early on
    // failure.
    SetLaunchCommand(nullptr);
    qputenv("PATH", savedPath);

    const QString expected = expectLink ? link : QCoreApplication::applicationFilePath();
    QCOMPARE(chosen, expected);
    QCOMPARE(testfiles::Read(entry),
             EntryFor('"' + expected.toLocal8Bit() + '"', expected.toLocal8Bit(), SelfFolder()));
}
#endif

int main(int argc, char** argv)
{
    // The child branch creates no QCoreApplication and runs no tests.
    if (qEnvironmentVariableIsSet(kChildVariable))
    {
        // Construction alone does the work being checked. The object is then destroyed, and the
        // child exits with 0.
        const ConfigManager settingsOwner;
        return 0;
    }
    // Needed before applicationFilePath and applicationDirPath are used by the cases.
    QCoreApplication app(argc, argv);
    TestAutoStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_autostart.moc"
