/*
 * Tests the file and path helpers: how the program and data folders are chosen under different
 * environment variables and folder permissions, FileExists for three string types, AnsiToWide's
 * fixed buffer, and WriteFileAtomically. For the atomic writer the cases cover replacing a file,
 * the failure paths, the longest names and a failing flush, as well as the mode of new and
 * replaced files. Cases that change process-wide state restore it. dataDirectory puts back HOME
 * and the user-folder variable, and RestoreWriterSettings puts back the sync hook and the umask.
 * m_dir is one temporary folder shared by the cases that need no folder of their own. Cases that
 * rely on POSIX calls or Linux limits are compiled only off Windows.
 */
#include "core/support/FileWrite.h"
#include "core/support/Helpers.h"
#include "platform/files/Files.h"
#include "platform/files/ProgramPaths.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace
{
// Every entry of a folder, hidden ones included.
QStringList EntriesOf(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover temporary with a dot name still
    // changes the before and after comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Takes the place of the flush to disk. It fails with EIO, so the writer's error text must equal
// strerror(EIO).
int FailingSync(int)
{
    errno = EIO;
    return -1;
}

// Restores the flush to disk and the umask a case changed.
struct RestoreWriterSettings
{
#if !defined(_WIN32)
    // Building the struct already sets the umask to 022; the previous mask is what umask returns,
    // kept for the destructor.
    mode_t umaskBefore = ::umask(022);
#endif
    // Runs even when a QVERIFY returns early, so a failed case still hands the default flush and
    // the old umask to the next one.
    ~RestoreWriterSettings()
    {
        platform::SetSyncForTesting(nullptr);
#if !defined(_WIN32)
        ::umask(umaskBefore);
#endif
    }
};

// The folder separator of the paths the system gives the program.
#if defined(_WIN32)
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif
} // namespace

class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    void programDirectoryIsTheExecutablesFolder();
    void dataDirectory_data();
    void dataDirectory();
    void fileExists_data();
    void fileExists();
#if !defined(_WIN32) // longer than Windows' narrow paths may be
    void fileExistsAcceptsLongLinuxPaths();
#endif
    void ansiToWide_data();
    void ansiToWide();
    void ansiToWideClearsTheBuffer();
    void atomicWriteReplacesAndFailsCleanly();
#if !defined(_WIN32) // a Linux file system's name limit; on Windows the path's comes first
    void atomicWriteTakesEveryNameThatFits_data();
    void atomicWriteTakesEveryNameThatFits();
#endif
    void failingFlushLeavesTheOldFile();
#if !defined(_WIN32) // POSIX modes
    void newFilesFollowTheUmask_data();
    void newFilesFollowTheUmask();
#endif

private:
    QTemporaryDir m_dir;
};

void TestSupport::programDirectoryIsTheExecutablesFolder()
{
    // Must end in the separator and equal Qt's view of the executable's folder in native form.
    const std::string dir = GetProgramDirectory();
    QVERIFY(!dir.empty());
    QCOMPARE(dir.back(), kSeparator);
    QCOMPARE(QString::fromStdString(dir),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + kSeparator);
}

// The variable naming the user's own folder for program files, and the
// scratch folder that stands in for it.
#if defined(_WIN32)
const char* const kUserFolderVariable = "APPDATA";
const char* const kScratchUserFolder = "appdata";
#else
const char* const kUserFolderVariable = "XDG_CONFIG_HOME";
// Name of the folder under the scratch root that the user-folder variable points to when the row
// gives "@".
const char* const kScratchUserFolder = "config";
#endif

void TestSupport::dataDirectory_data()
{
    // Program folder ("" for a writable scratch one), the user's folder
    // (XDG_CONFIG_HOME, on Windows APPDATA: "-" for unset, "@" for a scratch
    // one) and the folder expected below the scratch folder ("" for the
    // program folder itself).
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("expected");

    // The program folder is the writable scratch root itself, so the data stays in that folder.
    QTest::newRow("a portable copy keeps its files beside it") << ""
                                                               << "@"
                                                               << "";
#if defined(_WIN32)
    // A folder the program cannot write in: one that is not there (Wine
    // lets root write into any folder).
    QTest::newRow("a folder it cannot write: the user's application data") << "missing/"
                                                                           << "@"
                                                                           << "appdata/Kindrest/";
    QTest::newRow("no application data: the program folder all the same") << "missing/"
                                                                          << "-"
                                                                          << "missing/";
#else
    QTest::newRow("a system install: the config folder") << "/usr/bin/"
                                                         << "@"
                                                         << "config/kindrest/";
    QTest::newRow("config folder unset: in the home folder") << "/usr/lib/kindrest/"
                                                             << "-"
                                                             << "home/.config/kindrest/";
    // The variable is set to a relative path here, and the choice falls back to HOME/.config as if
    // it were unset.
    QTest::newRow("relative config folder: ignored") << "/usr/bin/"
                                                     << "config"
                                                     << "home/.config/kindrest/";
    // A relative program folder is made under the scratch root and made read-only below, so it
    // cannot be used.
    QTest::newRow("a folder the user cannot write") << "locked/"
                                                    << "@"
                                                    << "config/kindrest/";
#endif
}

void TestSupport::dataDirectory()
{
    QFETCH(QString, program);
    QFETCH(QString, configHome);
    QFETCH(QString, expected);
#if !defined(_WIN32)
    // Root ignores the read-only mode, so the locked folder would be chosen after all.
    if (!program.isEmpty() && !program.startsWith('/') && geteuid() == 0)
        QSKIP("root may write into any folder");
#endif

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Ends in a slash so that the row's relative folders append to it directly.
    const QString root = scratch.path() + '/';
    QVERIFY(QDir(root).mkpath(QStringLiteral("home")));
    // Both variables are saved before being changed, so they can be put back once the choice is
    // made.
    const QByteArray savedConfig = qgetenv(kUserFolderVariable);
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", (root + "home").toLocal8Bit());
    if (configHome == "-")
        qunsetenv(kUserFolderVariable);
    else
        qputenv(kUserFolderVariable,
                configHome == "@"
                    ? QDir::toNativeSeparators(root + kScratchUserFolder).toLocal8Bit()
                    : configHome.toLocal8Bit());
#if defined(_WIN32)
    // On Windows the scratch application data folder must exist for it to be chosen.
    QVERIFY(QDir(root).mkdir(QString::fromLatin1(kScratchUserFolder)));
#endif
    bool locked = false;
    if (program.isEmpty())
        program = root;
    else if (!program.startsWith('/'))
    {
#if !defined(_WIN32) // on Windows left missing
        locked = true;
        QVERIFY(QDir(root).mkdir(program));
        // Owner may read and enter the folder but not write in it.
        QVERIFY(QFile::setPermissions(root + program, QFile::ReadOwner | QFile::ExeOwner));
#endif
        program = root + program;
    }

    // Read with forward slashes so it compares against root + expected on every platform.
    const QString chosen =
        QDir::fromNativeSeparators(QString::fromStdString(DataDirectoryFor(program.toStdString())));
    // Restored before any comparison, so a failing QCOMPARE cannot leave the process with the
    // scratch HOME.
    qputenv(kUserFolderVariable, savedConfig);
    qputenv("HOME", savedHome);
    // The owner's write bit is given back so QTemporaryDir can delete the scratch tree.
    if (locked) // for the scratch folder to go
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(chosen, expected.isEmpty() ? program : root + expected);
#if defined(_WIN32)
    if (chosen != program) // made for the settings to land in
        QVERIFY(QFileInfo(chosen).isDir());
#else
    if (!expected.isEmpty())
    {
        // Made for the settings to land in, private to the user.
        const QFileInfo folder(chosen);
        QVERIFY(folder.isDir());
        // No group or other read or write bits on a folder made for settings.
        QCOMPARE(folder.permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }
#endif
}

void TestSupport::fileExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");

    // The files are made in the data function, so they exist in m_dir when each row runs.
    QVERIFY(m_dir.isValid());
    const QString file = m_dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(testfiles::Write(file, "x"));
    const QString unicode = m_dir.filePath(QStringLiteral("Grüße 照片.png"));
    QVERIFY(testfiles::Write(unicode, "x"));

    QTest::newRow("existing file") << file << true;
    QTest::newRow("non-ASCII name") << unicode << true;
    QTest::newRow("directory") << m_dir.path() << false;
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("none.jpg")) << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSupport::fileExists()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    QCOMPARE(FileExists(path), expected);
    // The same path as a local 8-bit std::string and as a C string must give the same answer as
    // the QString form.
    QCOMPARE(FileExists(path.toLocal8Bit().toStdString()), expected);
    QCOMPARE(FileExists(path.toLocal8Bit().constData()), expected);
}

#if !defined(_WIN32)
void TestSupport::fileExistsAcceptsLongLinuxPaths()
{
    // Far beyond the old 260-character limit, well within Linux's.
    QString dir = m_dir.path();
    // Adds folder names until the path reaches at least 400 characters.
    while (dir.size() < 400)
        dir += QStringLiteral("/a-rather-long-folder-name");
    QVERIFY(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("/photo.jpg");
    QVERIFY(testfiles::Write(file, "x"));
    QVERIFY(FileExists(file.toStdString()));
}
#endif

void TestSupport::ansiToWide_data()
{
    QTest::addColumn<QByteArray>("narrow");
    QTest::addColumn<bool>("converted");

    QTest::newRow("ASCII") << QByteArray("/home/me/photo.jpg") << true;
    QTest::newRow("UTF-8 path") << QString::fromUtf8("/home/me/Grüße/照片.jpg").toUtf8() << true;
    QTest::newRow("empty") << QByteArray() << true;
    // One byte short of the buffer size still converts; one byte more, in the next row, returns
    // nullptr.
    QTest::newRow("largest that fits") << QByteArray(kAnsiToWideBufferSize - 1, 'a') << true;
    QTest::newRow("too long") << QByteArray(kAnsiToWideBufferSize, 'a') << false;
}

void TestSupport::ansiToWide()
{
    QFETCH(QByteArray, narrow);
    QFETCH(bool, converted);

    const wchar_t* wide = AnsiToWide(narrow.toStdString());
    if (!converted)
    {
        QVERIFY(wide == nullptr);
        return;
    }
    QVERIFY(wide != nullptr);
    // A converted result must decode to the same text as reading the narrow bytes as UTF-8.
    QCOMPARE(QString::fromWCharArray(wide), QString::fromUtf8(narrow));
}

void TestSupport::ansiToWideClearsTheBuffer()
{
    // A long string fills the buffer first. The zeros at positions 2 and 50 then show that the
    // short conversion cleared the old content and did not just end the string.
    QVERIFY(AnsiToWide(std::string(100, 'x')) != nullptr);
    const wchar_t* wide = AnsiToWide("ab");
    QCOMPARE(QString::fromWCharArray(wide), QStringLiteral("ab"));
    QCOMPARE(wide[2], L'\0');
    QCOMPARE(wide[50], L'\0');
}

void TestSupport::atomicWriteReplacesAndFailsCleanly()
{
    const QString path = m_dir.filePath(QStringLiteral("settings.xml"));
    QVERIFY(testfiles::Write(path, "old"));
    QVERIFY(WriteFileAtomically(path.toStdString(), "new bytes"));
    QCOMPARE(testfiles::Read(path), QByteArray("new bytes"));

    // A target that cannot be replaced reports failure and leaves no
    // temporary file behind.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    // A folder at the target path cannot be replaced by a file; the folder listing must not
    // change.
    QVERIFY(QDir().mkpath(blocked));
    const QStringList before = EntriesOf(m_dir.path());
    QVERIFY(!WriteFileAtomically(blocked.toStdString(), "bytes"));
    QCOMPARE(EntriesOf(m_dir.path()), before);
}

#if !defined(_WIN32)
void TestSupport::atomicWriteTakesEveryNameThatFits_data()
{
    QTest::addColumn<int>("length"); // bytes of the target's name
    QTest::addColumn<bool>("written");

    // 255 bytes is the longest name a Linux file system takes.
    QTest::newRow("231") << 231 << true;
    QTest::newRow("232") << 232 << true;
    // A temporary named after the target, 20 bytes longer, fails from here.
    QTest::newRow("236") << 236 << true;
    QTest::newRow("251") << 251 << true;
    QTest::newRow("255") << 255 << true;
    // A name of 256 bytes is over the limit, so the target itself cannot be made.
    QTest::newRow("256") << 256 << false;
}

void TestSupport::atomicWriteTakesEveryNameThatFits()
{
    QFETCH(int, length);
    QFETCH(bool, written);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The name is length − 4 'n' characters plus ".xml", making it exactly length bytes; for 255
    // that is 251 n's.
    const std::string name = std::string(static_cast<std::size_t>(length) - 4, 'n') + ".xml";
    const std::string path = folder.path().toStdString() + "/" + name;
    std::string error;
    QCOMPARE(WriteFileAtomically(path, "<Poem/>", &error), written);
    if (written)
    {
        QCOMPARE(testfiles::Read(path), QByteArray("<Poem/>"));
        // Only the target remains, with no temporary beside it.
        QCOMPARE(EntriesOf(folder.path()), QStringList{QString::fromStdString(name)});
    }
    else
    {
        QCOMPARE(QString::fromStdString(error),
                 QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
        // The error text is strerror(ENAMETOOLONG), and nothing is left in the folder.
        QCOMPARE(EntriesOf(folder.path()), QStringList());
    }
}
#endif

void TestSupport::failingFlushLeavesTheOldFile()
{
    RestoreWriterSettings restore;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("HealthSetting.xml"));
    QVERIFY(testfiles::Write(path, "the old file"));

    // A quota, a network file system or a failing disk may only say so at
    // the flush.
    platform::SetSyncForTesting(FailingSync);
    std::string error;
    QVERIFY(!WriteFileAtomically(path.toStdString(), "the new file", &error));
    QCOMPARE(QString::fromStdString(error), QString::fromLocal8Bit(std::strerror(EIO)));
    // The failed write leaves the old content and no temporary next to it.
    QCOMPARE(testfiles::Read(path), QByteArray("the old file"));
    QCOMPARE(EntriesOf(folder.path()), QStringList{QStringLiteral("HealthSetting.xml")});

    // With the real flush back, the same write succeeds, so the earlier failure came only from the
    // hook.
    platform::SetSyncForTesting(nullptr);
    QVERIFY(WriteFileAtomically(path.toStdString(), "the new file"));
    QCOMPARE(testfiles::Read(path), QByteArray("the new file"));
}

#if !defined(_WIN32)
void TestSupport::newFilesFollowTheUmask_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("oldMode"); // -1: no file there before
    QTest::addColumn<int>("mode");

    // A new file gets 0666 with the umask's bits removed: 022 gives 0644, 077 gives 0600 and 002
    // gives 0664.
    QTest::newRow("new, umask 022") << 022 << -1 << 0644;
    QTest::newRow("new, umask 077") << 077 << -1 << 0600;
    QTest::newRow("new, umask 002") << 002 << -1 << 0664;
    // A replaced file keeps its old mode, whatever the umask.
    QTest::newRow("replaced 0600, umask 022") << 022 << 0600 << 0600;
    QTest::newRow("replaced 0644, umask 077") << 077 << 0644 << 0644;
    QTest::newRow("replaced 0640, umask 002") << 002 << 0640 << 0640;
}

void TestSupport::newFilesFollowTheUmask()
{
    QFETCH(int, umask);
    QFETCH(int, oldMode);
    QFETCH(int, mode);

    RestoreWriterSettings restore;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("spring.xml")).toStdString();
    if (oldMode >= 0)
    {
        QVERIFY(testfiles::Write(path, "old"));
        // The old file's mode is set exactly, independent of the 022 umask that
        // RestoreWriterSettings set.
        QCOMPARE(::chmod(path.c_str(), static_cast<mode_t>(oldMode)), 0);
    }
    ::umask(static_cast<mode_t>(umask));
    QVERIFY(WriteFileAtomically(path, "new"));
    struct stat info
    {
    };
    QCOMPARE(::lstat(path.c_str(), &info), 0);
    // The mask 07777 keeps the permission bits along with setuid, setgid and sticky, so any of
    // these set by accident would fail the comparison.
    QCOMPARE(static_cast<int>(info.st_mode & 07777), mode);
}
#endif

// A core application without widgets is enough here, and applicationDirPath needs it.
QTEST_GUILESS_MAIN(TestSupport)
#include "tst_support.moc"
