/*
 * Qt Test cases for PoemLibrary: which files in the program directory count as poems, adding and
 * removing poem files, and where the current poem is kept. init clears every .xml entry from the
 * program directory and makes fresh ProcessObjects, so each case starts with an empty library;
 * cleanup destroys them. Helpers build poem bytes, pad files to exact sizes with XML comments,
 * read the directory's own order and, off Windows, count bytes read through /proc.
 * findsThePoemRoot tries each text at several sizes around the listing prefix, to show where the
 * library parses a file whole and where it stops at the first start tag.
 */
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poems/PoemFileError.h"
#include "core/poems/PoemLibrary.h"
#include "core/settings/ConfigManager.h"
#include "core/support/Helpers.h"

#include "TestFiles.h"

#include <QDir>
#include <QtTest>

#include <cerrno>
#include <dirent.h>
#include <fstream>

namespace
{
using testfiles::ProgramFile;

// Builds a minimal poem with one line; a different root name gives a well-formed file that is not
// a poem.
QByteArray PoemBytes(const char* root = "poem")
{
    return QByteArray("<?xml version=\"1.0\" ?>\n<") + root +
           ">\n    <line angle=\"90\">A line</line>\n</" + root + ">\n";
}

// Keeps the order in which ListPoemFiles returns the names.
QStringList Listed()
{
    QStringList names;
    for (const std::string& name : PoemLibrary::ListPoemFiles())
        names << QString::fromStdString(name);
    return names;
}

// A comment of the given length in bytes, to pad a file with.
QByteArray Filler(int bytes)
{
    // The comment markers "<!--" and "-->\n" take 8 bytes, so below 8 spaces are used instead; in
    // both cases the result is exactly the given length.
    return bytes < 8 ? QByteArray(bytes, ' ') : "<!--" + QByteArray(bytes - 8, 'x') + "-->\n";
}

#if !defined(_WIN32)
// The bytes this process has read through read() so far.
qint64 BytesRead()
{
    // On Linux the rchar entry counts the bytes passed through read() calls; -1 means it was not
    // found.
    std::ifstream io("/proc/self/io");
    std::string key;
    qint64 value = -1;
    while (io >> key >> value)
    {
        if (key == "rchar:")
            return value;
    }
    return -1;
}
#endif

// The order in which the file system yields these names.
QStringList DirectoryOrder(const QStringList& names)
{
    QStringList ordered;
    // readdir gives entries in the file system's order, unsorted; the filter keeps that order so
    // the listing can be compared with it.
    DIR* dir = opendir(GetProgramDirectory().c_str());
    while (dirent* entry = readdir(dir))
    {
        if (names.contains(QString::fromLocal8Bit(entry->d_name)))
            ordered << QString::fromLocal8Bit(entry->d_name);
    }
    closedir(dir);
    return ordered;
}
} // namespace

// Runs with its working directory apart from the program directory, so every
// case also shows that poems are found and written beside the executable only.
class TestPoemLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsPoemFilesOnly();
    void findsThePoemRoot_data();
    void findsThePoemRoot();
#if !defined(_WIN32) // counted in /proc
    void listingReadsABoundedPrefix();
#endif
    void addPoem_data();
    void addPoem();
    void addedDefaultPoemIsWhatRemindersShow();
    void removePoemFile();
    void currentPoemIsKeptInTheSettings();
    void nothingLandsInTheWorkingDirectory();

private:
    std::unique_ptr<testfiles::ProcessObjects> m_process;
};

void TestPoemLibrary::init()
{
    // Every .xml entry is removed, in any letter case and whether file or folder, including
    // HealthSetting.xml, so no poem remains from an earlier case.
    QDir program(QString::fromStdString(GetProgramDirectory()));
    for (const QString& name :
         program.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
    {
        if (name.endsWith(".xml", Qt::CaseInsensitive))
            QVERIFY(QFileInfo(program.filePath(name)).isDir()
                        ? QDir(program.filePath(name)).removeRecursively()
                        : program.remove(name));
    }
    // Made fresh for each case and destroyed in cleanup.
    m_process = std::make_unique<testfiles::ProcessObjects>();
}

void TestPoemLibrary::cleanup()
{
    m_process.reset();
}

void TestPoemLibrary::listsPoemFilesOnly()
{
    ConfigManager::Instance(); // writes HealthSetting.xml beside the poems
    QVERIFY(QFile::exists(ProgramFile("HealthSetting.xml")));
    QVERIFY(testfiles::Write(ProgramFile("default_poem.xml"), PoemBytes()));
    QVERIFY(testfiles::Write(ProgramFile("Winter.XML"), PoemBytes()));
    // Insert writes a name that starts with a dot; the list must show it.
    QVERIFY(testfiles::Write(ProgramFile(".hidden.xml"), PoemBytes()));
    // A poem with no lines is still listed, while the root_case and malformed fixtures are not.
    QVERIFY(testfiles::Write(ProgramFile("quiet.xml"), testfiles::Fixture("poems/no_lines.xml")));
    QVERIFY(
        testfiles::Write(ProgramFile("root_case.xml"), testfiles::Fixture("poems/root_case.xml")));
    QVERIFY(testfiles::Write(ProgramFile("broken.xml"), testfiles::Fixture("poems/malformed.xml")));
    QVERIFY(testfiles::Write(ProgramFile("notes.txt"), PoemBytes()));
    QVERIFY(QDir().mkpath(ProgramFile("folder.xml")));

    // Only four names remain: the settings file, the wrong-root and malformed files, the .txt file
    // and the folder named .xml are all left out, and the order follows the directory.
    const QStringList listed = Listed();
    QCOMPARE(listed,
             DirectoryOrder({"default_poem.xml", "Winter.XML", ".hidden.xml", "quiet.xml"}));
    QCOMPARE(listed.size(), 4);
    // IsPoemFile takes a name relative to the program directory and accepts the extension in any
    // letter case, but not a folder.
    QVERIFY(!PoemLibrary::IsPoemFile("folder.xml"));
    QVERIFY(PoemLibrary::IsPoemFile("Winter.XML"));
}

// Each text is tried as it stands and padded with a comment between head and
// tail to a size: up to the listing's prefix the file is parsed whole, beyond
// it only up to the first element's start tag.
void TestPoemLibrary::findsThePoemRoot_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("size"); // 0: head and tail alone
    QTest::addColumn<bool>("listed");

    // The size up to which the listing parses a file whole.
    const int prefix = static_cast<int>(PoemLibrary::kListingPrefixBytes);
    const int megabyte = 1024 * 1024;
    const QByteArray declaration = "<?xml version=\"1.0\" ?>\n";
    const QByteArray line = "    <line angle=\"90\">A line</line>\n";
    struct Case
    {
        const char* name;
        QByteArray head;
        QByteArray tail;
        bool listed;
    };
    // These answers must not depend on the size: each case is tried alone and padded to the
    // prefix, to one byte past it and to 1 MiB.
    const Case sameAnswer[] = {
        {"as the editor writes it", declaration + "<poem>\n" + line, line + "</poem>\n", true},
        {"no declaration", "<poem>", "</poem>", true},
        {"byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<poem>",
         "</poem>", true},
        {"CR LF line ends", "<?xml version=\"1.0\" ?>\r\n<poem>\r\n", "</poem>\r\n", true},
        {"comment and doctype first",
         declaration + "<!-- copied <poem> by hand -->\n<!DOCTYPE poem>\n<poem>", "</poem>", true},
        {"quoted '>' in the root's attributes", "<poem title='a > b' by=\"me/you\">", "</poem>",
         true},
        {"empty root", declaration + "<poem/>", "", true},
        // A lead byte swallows a quote when read as UTF-8: only that reading
        // finds the root where TinyXML does.
        {"root after a swallowed quote",
         "<?xml vevalue=\"1\" /><?xml standaloneoe=\"\xbb\xbf<;\xaa><?xm\xc2\"1\r\r\r>"
         "<AutoStartup value=\"0\" /><?rsion=\"\" ?>\n<poem>",
         "</poem>", true},
        {"other root", declaration + "<HealthSetting>", "</HealthSetting>", false},
        {"root in other letter case", declaration + "<Poem>", "</Poem>", false},
        {"unclosed quote in the root tag", "<poem title=\"a>", "</poem>", false},
        {"attribute twice in the root tag", "<poem a=\"1\" a=\"2\">", "</poem>", false},
        {"text before the root", "a poem:<poem>", "</poem>", false},
        {"unterminated comment before the root", "<!-- a - - > <poem>", "</poem>", false},
        {"declaration only", declaration, "", false},
        {"nothing but white space", "\n  \n", "", false},
        {"deep right after the root", "<poem>" + QByteArray("<b>").repeated(40),
         QByteArray("</b>").repeated(40) + "</poem>", false},
    };
    for (const Case& c : sameAnswer)
    {
        for (const int size : {0, prefix, prefix + 1, megabyte})
        {
            QTest::addRow("%s, %d bytes", c.name, size) << c.head << c.tail << size << c.listed;
        }
    }

    // Past the prefix the listing cannot tell these: a damaged poem is listed
    // and shows the notice when chosen; a root that starts late is not found.
    const QByteArray damaged = "<line angle=\"90\">no end</lin>\n</poem>\n";
    // At exactly the prefix the whole file is parsed and the broken end tag keeps it out; one byte
    // more and only the root's start tag is read, so it is listed.
    QTest::newRow("damaged after the root, whole")
        << (declaration + "<poem>\n") << damaged << prefix << false;
    QTest::newRow("damaged after the root, beyond the prefix")
        << (declaration + "<poem>\n") << damaged << prefix + 1 << true;
    QTest::newRow("damaged after the root, 1 MiB")
        << (declaration + "<poem>\n") << damaged << megabyte << true;
    // The filler sits between the declaration and the root, pushing the root past the prefix in
    // the second row.
    QTest::newRow("root starts late, whole")
        << declaration << QByteArray("<poem/>") << prefix << true;
    QTest::newRow("root starts beyond the prefix")
        << declaration << QByteArray("<poem/>") << prefix + 1 << false;
    // A file one byte over 1 MiB is not listed whatever it holds.
    QTest::newRow("over the size limit")
        << QByteArray("<poem>") << QByteArray("</poem>") << megabyte + 1 << false;
}

void TestPoemLibrary::findsThePoemRoot()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    QFETCH(int, size);
    QFETCH(bool, listed);

    const QByteArray bytes =
        size == 0 ? head + tail : head + Filler(size - head.size() - tail.size()) + tail;
    // Confirms the padding reached the size exactly, so each row tests the boundary it names.
    QCOMPARE(bytes.size(), size == 0 ? head.size() + tail.size() : size);
    // After init, this is the only .xml file in the program directory.
    QVERIFY(testfiles::Write(ProgramFile("candidate.xml"), bytes));

    QCOMPARE(PoemLibrary::IsPoemFile("candidate.xml"), listed);
    // The listing must agree with IsPoemFile for the same file.
    QCOMPARE(Listed(), listed ? QStringList{"candidate.xml"} : QStringList());
}

// A library of large poems is listed from the start of each file: opening the
// editor page must not read a megabyte per poem.
#if !defined(_WIN32)
void TestPoemLibrary::listingReadsABoundedPrefix()
{
    // Eight 1 MiB poems; the reads allowed are twice the prefix per poem, far below the file
    // sizes.
    const int poems = 8;
    const QByteArray head = "<?xml version=\"1.0\" ?>\n<poem>\n";
    const QByteArray tail = "</poem>\n";
    for (int i = 0; i < poems; ++i)
    {
        QVERIFY(testfiles::Write(ProgramFile(QStringLiteral("long%1.xml").arg(i)),
                                 head + Filler(1024 * 1024 - head.size() - tail.size()) + tail));
    }
    // A negative count means /proc gave no rchar, and the case fails.
    const qint64 before = BytesRead();
    QVERIFY(before >= 0);
    QCOMPARE(Listed().size(), poems);
    const qint64 read = BytesRead() - before;
    QVERIFY2(read <= poems * qint64(2 * PoemLibrary::kListingPrefixBytes),
             qPrintable(QStringLiteral("%1 bytes read").arg(read)));
}
#endif

void TestPoemLibrary::addPoem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("existing"); // "file", "folder", "link" or nothing
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("written");

    QTest::newRow("new") << "spring"
                         << "" << int(PoemLibrary::Added) << true;
    QTest::newRow("no name") << ""
                             << "" << int(PoemLibrary::NoName) << false;
    QTest::newRow("file exists") << "spring"
                                 << "file" << int(PoemLibrary::AlreadyExists) << false;
    QTest::newRow("folder exists") << "spring"
                                   << "folder" << int(PoemLibrary::AlreadyExists) << false;
#if !defined(_WIN32) // symbolic links
    // Writing through it would create a file wherever the link points.
    QTest::newRow("dangling link exists") << "spring"
                                          << "link" << int(PoemLibrary::AlreadyExists) << false;
#endif
    QTest::newRow("a name in Japanese")
        << QString::fromUtf8("春の詩") << "" << int(PoemLibrary::Added) << true;
    QTest::newRow("slash") << "../spring"
                           << "" << int(PoemLibrary::InvalidName) << false;
    QTest::newRow("backslash") << "a\\spring"
                               << "" << int(PoemLibrary::InvalidName) << false;
    // Longer than any file name the file system takes.
    QTest::newRow("write fails") << QString(300, 'n') << "" << int(PoemLibrary::WriteFailed)
                                 << false;
}

void TestPoemLibrary::addPoem()
{
    QFETCH(QString, name);
    QFETCH(QString, existing);
    QFETCH(int, result);
    QFETCH(bool, written);

    // The path is beside the executable, where AddPoem writes.
    const QString path = ProgramFile(name + ".xml");
    const QByteArray before = "not to be touched";
    if (existing == "file")
        QVERIFY(testfiles::Write(path, before));
    else if (existing == "folder")
        QVERIFY(QDir().mkpath(path));
    // The link target lies in the working directory and is removed first, so the link is dangling.
    const QString linkTarget = QDir::current().absoluteFilePath("outside.xml");
    QFile::remove(linkTarget);
    if (existing == "link")
        QVERIFY(QFile::link(linkTarget, path));

    std::string error;
    // The CRLF text should become a poem of two lines.
    QCOMPARE(int(PoemLibrary::AddPoem(name.toStdString(), "First line\r\nSecond line", &error)),
             result);
    // A failed write tells why.
    QCOMPARE(!error.empty(), result == PoemLibrary::WriteFailed);

    if (written)
    {
        Poem poem;
        // LoadPoem takes a name relative to the program directory.
        QVERIFY(LoadPoem(&poem, (name + ".xml").toStdString()));
        QCOMPARE(poem.GetLineCount(), 2);
        QVERIFY(Listed().contains(name + ".xml"));
        // A new poem does not become the current one.
        QCOMPARE(PoemLibrary::GetCurrentPoemFile(), std::string("default_poem.xml"));
    }
    else if (existing == "file")
        QCOMPARE(testfiles::Read(path), before);
    else if (existing == "folder")
        QVERIFY(QFileInfo(path).isDir());
    else if (existing == "link")
        QVERIFY(!QFile::exists(linkTarget));
    else
        QVERIFY(Listed().isEmpty());
    // Nothing ever lands outside the program directory.
    QVERIFY(!QFile::exists(QString::fromStdString(GetProgramDirectory()) + "../spring.xml"));
}

void TestPoemLibrary::addedDefaultPoemIsWhatRemindersShow()
{
    // Adding default_poem succeeds when no such file exists.
    QCOMPARE(PoemLibrary::AddPoem("default_poem", "Mine\r\n"), PoemLibrary::Added);
    Poem poem;
    QVERIFY(LoadPoem(&poem, "default_poem.xml"));
    QCOMPARE(poem.GetLineCount(), 1);
    QCOMPARE(poem.GetLine(0)->GetText(), std::string("Mine"));

    // Empty text still gives a poem file that is listed.
    QCOMPARE(PoemLibrary::AddPoem("empty", ""), PoemLibrary::Added);
    QVERIFY(Listed().contains("empty.xml"));
}

void TestPoemLibrary::removePoemFile()
{
    QCOMPARE(PoemLibrary::AddPoem("autumn", "Leaves"), PoemLibrary::Added);
    PoemLibrary::RemovePoemFile("autumn.xml");
    QVERIFY(!QFile::exists(ProgramFile("autumn.xml")));

    try
    {
        // The file is already gone, so this call must throw PoemFileError.
        PoemLibrary::RemovePoemFile("autumn.xml");
        QFAIL("removing a missing file must raise");
    }
    catch (const PoemFileError& error)
    {
        // The error carries errno ENOENT and the bare file name, and its message names the file.
        QCOMPARE(error.GetOsError(), ENOENT);
        QCOMPARE(error.GetFileName(), std::string("autumn.xml"));
        QVERIFY(QByteArray(error.what()).contains("autumn.xml"));
    }
}

void TestPoemLibrary::currentPoemIsKeptInTheSettings()
{
    QVERIFY(PoemLibrary::SetCurrentPoemFile("autumn.xml"));
    QCOMPARE(PoemLibrary::GetCurrentPoemFile(), std::string("autumn.xml"));
    // The choice is written into HealthSetting.xml as a File element.
    QVERIFY(testfiles::Read(ProgramFile("HealthSetting.xml")).contains("<File>autumn.xml</File>"));
    // The current poem is set back to default_poem.xml.
    QVERIFY(PoemLibrary::SetCurrentPoemFile("default_poem.xml"));
}

void TestPoemLibrary::nothingLandsInTheWorkingDirectory()
{
    QCOMPARE(PoemLibrary::AddPoem("here", "x"), PoemLibrary::Added);
    const QStringList entries = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The working directory holds only Restwatch.log, so AddPoem wrote nothing there.
    QCOMPARE(entries, QStringList{"Restwatch.log"});
}

// The tests need no GUI application; including the moc output builds the Q_OBJECT class declared
// in this .cpp.
QTEST_GUILESS_MAIN(TestPoemLibrary)
#include "tst_poemlibrary.moc"
