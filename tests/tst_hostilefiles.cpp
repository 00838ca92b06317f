/*
 * Qt Test cases that feed the program's file readers and writers hostile input and check that each
 * one refuses it or comes through it. The input covers deeply nested or oversized XML, FIFOs,
 * sparse files, writes that fail part-way, leftovers of killed runs, and a program folder whose
 * name is not ASCII or not valid UTF-8. A refusal is seen through what takes the file's place, the
 * default settings or the missing-poem text, and through lines in the log file. Off Windows, a
 * FifoGuard in each FIFO-capable case shows whether a reader hung on a FIFO.
 */
#include "core/poems/BuiltinPoems.h"
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poems/PoemLibrary.h"
#include "core/settings/AutoStartup.h"
#include "core/settings/ConfigManager.h"
#include "core/support/FileWrite.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"
#include "core/support/XmlDepth.h"
#include "platform/files/AutoStartStore.h"
#include "platform/files/Files.h"

#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <cstdio>
#if defined(_WIN32)
#include <QProcess>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace
{
#if !defined(_WIN32)
using testfiles::FifoGuard;
#endif
using testfiles::ProgramFile;

// The name is appended with plain concatenation, so GetProgramDirectory must end in a separator.
// The poem cases write files here and then load them by bare name.
std::string ProgramPath(const char* name)
{
    return GetProgramDirectory() + name;
}

// Opened and never closed, so that a deep file still fits the size limits.
QByteArray Nested(const char* root, int depth)
{
    // Each level adds three bytes, so 20000 levels come to about 60000 bytes, under the 65536-byte
    // settings limit. 200000 levels come to about 600000 bytes, under the 1 MiB poem limit. In
    // both rows depth alone must cause the refusal. The element depth is depth plus one, counting
    // the root.
    return "<?xml version=\"1.0\" ?>\n<" + QByteArray(root) + ">" +
           QByteArray("<a>").repeated(depth);
}

QByteArray LogText()
{
    // The checks below only ask whether a line appears in the log, so earlier lines in it do no
    // harm.
    return testfiles::Read(QString::fromLatin1(LogFile::kFileName));
}

QStringList Temporaries(const std::string& directory)
{
    // Any name containing the marker counts, not just the names IsTemporaryName accepts, so
    // leftovers of any shape show up in the comparisons. Names are decoded from the local 8-bit
    // encoding.
    QStringList found;
    for (const std::string& name : platform::ListDirectory(directory))
    {
        if (name.find(platform::kTemporaryMarker) != std::string::npos)
            found << QString::fromLocal8Bit(name.c_str());
    }
    return found;
}

// Makes the kind of entry a row names at path: a FIFO, a sparse file of the
// given size, or a regular file with the given bytes.
bool MakeEntry(const QString& kind, const std::string& path, const QByteArray& bytes)
{
    // Any old entry is removed first, so mkfifo does not fail on an existing name and no earlier
    // content is reused. For "sparse", bytes holds a decimal size, e.g. "209715200" for 200 MB,
    // and resize sets the empty file to that length. Every failure returns false, so the caller's
    // QVERIFY stops the row.
    std::remove(path.c_str());
#if !defined(_WIN32)
    if (kind == "fifo")
        return ::mkfifo(path.c_str(), 0600) == 0;
#endif
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind == "sparse")
        return file.resize(bytes.toLongLong());
    return file.write(bytes) == bytes.size();
}
} // namespace

// Each xxx_data slot fills the rows that its case reads with QFETCH. The Windows-only and
// POSIX-only slots are declared under the same conditions as their rows.
class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs init before each test function and each data row, and cleanup after it, so every row
    // starts with fresh process objects.
    void init() { m_process = std::make_unique<testfiles::ProcessObjects>(); }
    void cleanup() { m_process.reset(); }

    void nestingDepth_data();
    void nestingDepth();

    void refusedSettingsAreKeptAsDamaged_data();
    void refusedSettingsAreKeptAsDamaged();
    void refusedPoemsGiveTheNotice_data();
    void refusedPoemsGiveTheNotice();
    void sizeLimitsAreExact_data();
    void sizeLimitsAreExact();

#if !defined(_WIN32) // a file-size limit and a mount of a small disk
    void failedWritesLeaveTheOldFile_data();
    void failedWritesLeaveTheOldFile();
    void fullDiskLeavesTheOldFile();
#endif

    void staleTemporariesAreRemovedAtStart();
    void temporaryNames_data();
    void temporaryNames();
    void heldTemporarySurvivesTheSweep_data();
    void heldTemporarySurvivesTheSweep();
#if defined(_WIN32) // names there are UTF-16: never invalid, often not ASCII
    void programFolderNotAscii();
#else
    void programFolderNotValidUtf8();
#endif

private:
    std::unique_ptr<testfiles::ProcessObjects> m_process;
};

void TestHostileFiles::nestingDepth_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("depth");

    QTest::newRow("empty element") << QByteArray("<a/>") << 0;
    QTest::newRow("settings shape") << testfiles::Fixture("default_HealthSetting.xml") << 3;
    QTest::newRow("siblings") << QByteArray("<a><b></b><b><c/></b></a>") << 2;
    QTest::newRow("comment hides tags") << QByteArray("<a><!--<b><c>--></a>") << 1;
    QTest::newRow("cdata hides tags") << QByteArray("<a><![CDATA[<b><c>]]></a>") << 1;
    QTest::newRow("quoted tags") << QByteArray("<a x=\"<b>\" y='<c>'><d></d></a>") << 2;
    QTest::newRow("stops above the limit") << QByteArray("<a>").repeated(1000) << 33;
    // After a declaration TinyXML reads UTF-8: the stray lead byte swallows
    // the closing quote, and the elements after it are nested. Read byte by
    // byte the same text has no depth at all.
    // TinyXML skips a byte order mark and white space between '<' and the name.
    QTest::newRow("mark before a name")
        << QByteArray("\xEF\xBB\xBF<a><\xEF\xBB\xBF b><c></c></b></a>") << 3;
    QTest::newRow("lead byte swallows a quote")
        << QByteArray("<?xml version=\"1.0\"?><a x=\"\xe2\"y\"><b><c></c></b></a>") << 3;
}

void TestHostileFiles::nestingDepth()
{
    QFETCH(QByteArray, text);
    QFETCH(int, depth);
    // The length is passed explicitly, so the text needs no terminating zero.
    QCOMPARE(XmlNestingDepth(text.constData(), static_cast<std::size_t>(text.size()), 32), depth);
}

void TestHostileFiles::refusedSettingsAreKeptAsDamaged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("why"); // in the log
    QTest::addColumn<bool>("backup");

    QTest::newRow("nested 20000 deep")
        << "file" << Nested("HealthSetting", 20000) << QByteArray("nested deeper") << true;
    QByteArray large = testfiles::Fixture("default_HealthSetting.xml");
    // The 70 KiB comment (71680 bytes) goes before the root element, so the file stays well-formed
    // and only its size can cause the refusal.
    large.insert(large.indexOf("<HealthSetting"), "<!--" + QByteArray(70 * 1024, 'x') + "-->");
    QTest::newRow("over 64 KB") << "file" << large << QByteArray("too large") << true;
#if !defined(_WIN32) // a FIFO is a Linux file
    QTest::newRow("fifo") << "fifo" << QByteArray() << QByteArray("not a regular file") << false;
#endif
}

void TestHostileFiles::refusedSettingsAreKeptAsDamaged()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, why);
    QFETCH(bool, backup);

    ConfigManager config;
    const std::string path = config.GetConfigFilePath();
    // A .bak left by an earlier row is removed, so it cannot satisfy the backup check.
    std::remove((path + ".bak").c_str());
    QVERIFY(MakeEntry(kind, path, bytes));
#if !defined(_WIN32)
    FifoGuard guard(path);
#endif

    QVERIFY(config.Load()); // the defaults are written in its place
#if !defined(_WIN32)
    // A true result from Stop is taken to mean the load hung on the FIFO. The guard is made before
    // Load, so it is in place for the whole load.
    QVERIFY2(!guard.Stop(), "the settings load blocked on a FIFO");
#endif
    QCOMPARE(testfiles::Read(path), testfiles::WrittenFixture("default_HealthSetting.xml"));
    // The default fixture holds an interval of 40, so 40 here shows the defaults were loaded and
    // not the refused file.
    QCOMPARE(config.GetHealthSetting()->GetReminderInterval(), 40);
    QCOMPARE(testfiles::Read(path + ".bak"), backup ? bytes : QByteArray());
    QVERIFY(LogText().contains("Config File HealthSetting.xml refused: " + why));
}

void TestHostileFiles::refusedPoemsGiveTheNotice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("why"); // in the log; empty when simply damaged

    QTest::newRow("nested 200000 deep")
        << "file" << Nested("poem", 200000) << QByteArray("nested deeper");
    QTest::newRow("sparse 200 MB")
        << "sparse" << QByteArray::number(200 * 1024 * 1024) << QByteArray("too large");
    QByteArray large = "<?xml version=\"1.0\" ?>\n<poem><line angle=\"90\">A line</line></poem>";
    // 1048576 bytes of padding plus "<!--" and "-->" already exceed 1048576, so the file is over
    // the limit by the length of the poem text and those markers.
    large.insert(large.indexOf("<poem"), "<!--" + QByteArray(1024 * 1024, 'x') + "-->");
    QTest::newRow("just over 1 MB") << "file" << large << QByteArray("too large");
#if !defined(_WIN32)
    QTest::newRow("fifo") << "fifo" << QByteArray() << QByteArray("not a regular file");
#endif
    // A UTF-8 lead byte as the last byte: the parser steps over the end of
    // the text (seen under valgrind and the fuzzers' sanitizers).
    QTest::newRow("lead byte at the end")
        << "file" << QByteArray("<?xml version=\"1.0\"?><poem><line angle=\"90\">abc\xe2")
        << QByteArray();
}

void TestHostileFiles::refusedPoemsGiveTheNotice()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, why);

    const std::string path = ProgramPath("hostile.xml");
    QVERIFY(MakeEntry(kind, path, bytes));
#if !defined(_WIN32)
    FifoGuard guard(path);
#endif

    QElapsedTimer timer;
    timer.start();
    Poem poem;
    // LoadPoem still returns true for a refused file and puts the missing-poem lines in its place.
    // The file must also be left out of the library's list.
    QVERIFY(LoadPoem(&poem, "hostile.xml"));
    QCOMPARE(poem.GetLineCount(), kMissingPoemLineCount);
    QCOMPARE(QString::fromStdString(poem.GetLine(0)->GetText()),
             QString::fromLatin1(MissingPoemLines[0]));
    const std::vector<std::string> listed = PoemLibrary::ListPoemFiles();
    QVERIFY(std::find(listed.begin(), listed.end(), "hostile.xml") == listed.end());
#if !defined(_WIN32)
    QVERIFY2(!guard.Stop(), "reading poems blocked on a FIFO");
#endif
    // Refused at a glance, not after reading or parsing it all.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    if (!why.isEmpty())
        QVERIFY(LogText().contains("INFO: Poem file hostile.xml refused: " + why));
    // A failed check returns before this line and leaves the file behind. MakeEntry removes it
    // again in the next row.
    std::remove(path.c_str());
}

void TestHostileFiles::sizeLimitsAreExact_data()
{
    QTest::addColumn<bool>("poem"); // else the settings file
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("read");

    QTest::newRow("settings of 64 KiB") << false << qsizetype(65536) << true;
    QTest::newRow("settings one byte more") << false << qsizetype(65537) << false;
    QTest::newRow("poem of 1 MiB") << true << qsizetype(1048576) << true;
    QTest::newRow("poem one byte more") << true << qsizetype(1048577) << false;
}

void TestHostileFiles::sizeLimitsAreExact()
{
    QFETCH(bool, poem);
    QFETCH(qsizetype, size);
    QFETCH(bool, read);

    ConfigManager config;
    const std::string path = poem ? ProgramPath("sized.xml") : config.GetConfigFilePath();
    QByteArray bytes = poem ? QByteArray("<?xml version=\"1.0\" ?>\n<poem><line angle=\"90\">"
                                         "A line</line></poem>\n")
                            : QByteArray("<?xml version=\"1.0\" ?>\n<HealthSetting>"
                                         "<ReminderInterval value=\"17\" /></HealthSetting>\n");
    // Padded with a comment to the size the row names.
    const QByteArray open = "<!--", close = "-->\n";
    // The padding is the target size minus the body and the 4-byte "<!--" and "-->\n" markers.
    // Each body is far shorter than the limit, so the padding stays positive.
    const qsizetype padding = size - bytes.size() - open.size() - close.size();
    QVERIFY(padding > 0);
    bytes += open + QByteArray(padding, 'x') + close;
    QCOMPARE(bytes.size(), size);
    QVERIFY(testfiles::Write(path, bytes));

    if (poem)
    {
        Poem loaded;
        QVERIFY(LoadPoem(&loaded, "sized.xml"));
        QCOMPARE(QString::fromStdString(loaded.GetLine(0)->GetText()),
                 read ? QStringLiteral("A line") : QString::fromLatin1(MissingPoemLines[0]));
        QCOMPARE(LogText().contains("INFO: Poem file sized.xml refused: too large"), !read);
        std::remove(path.c_str());
    }
    else
    {
        QVERIFY(config.Load());
        // 17 comes from the written file. 40 is the default that replaces a refused one.
        QCOMPARE(config.GetHealthSetting()->GetReminderInterval(), read ? 17 : 40);
        QCOMPARE(LogText().contains("Config File HealthSetting.xml refused: too large"), !read);
    }
}

#if !defined(_WIN32)
void TestHostileFiles::failedWritesLeaveTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("oldFile"); // whether a file stands there before

    QTest::newRow("settings") << "settings" << true;
    QTest::newRow("added poem") << "poem" << false;
    QTest::newRow("default poem") << "default poem" << false;
    QTest::newRow("autostart entry") << "autostart" << true;
}

void TestHostileFiles::failedWritesLeaveTheOldFile()
{
    QFETCH(QString, writer);
    QFETCH(bool, oldFile);

    ConfigManager config;
    std::string path;
    if (writer == "settings")
        path = config.GetConfigFilePath();
    else if (writer == "poem")
        path = ProgramPath("limited.xml");
    else if (writer == "default poem")
        path = ProgramPath(kDefaultPoemFileName);
    else
        path = platform::AutoStartStore::EntryPath(kRunEntryName);
    ::unlink(path.c_str());
    const QByteArray before = "the old file, kept whole\n";
    if (oldFile)
        QVERIFY(testfiles::Write(path, before));

    // Every branch overwrites this value. It ends true when a write is taken as done: a true
    // return, Added, or, for the default poem, the file existing on disk.
    bool reported = true;
    {
        // Every write past 16 bytes fails, as on a disk that is full.
        testfiles::FileSizeLimit limit(16);
        // The limit lives only in this block, so reading the file back and listing the folder
        // below are not cut short by it.
        QVERIFY(limit.IsSet());
        if (writer == "settings")
            reported = config.Save();
        else if (writer == "poem")
            reported =
                PoemLibrary::AddPoem("limited", "A line\r\nAnother line") == PoemLibrary::Added;
        else if (writer == "default poem")
        {
            Poem poem;
            QVERIFY(LoadPoem(&poem, kDefaultPoemFileName)); // the built-in text still shows
            QCOMPARE(poem.GetLineCount(), kDefaultPoemLineCount);
            reported = QFile::exists(QString::fromStdString(path));
        }
        else
            reported = AddRunEntry(kRunEntryName);
    }
    QVERIFY2(!reported, "a failed write was reported as done");
    if (oldFile)
        QCOMPARE(testfiles::Read(path), before);
    else
        QVERIFY(!platform::EntryExists(path));
    // For "/x/y/limited.xml" this keeps "/x/y/", trailing slash included.
    const std::string directory = path.substr(0, path.rfind('/') + 1);
    QCOMPARE(Temporaries(directory), QStringList());
}

void TestHostileFiles::fullDiskLeavesTheOldFile()
{
    // A 256 KiB tmpfs gets the settings fixture, and the rest of it is filled with 4096-byte
    // blocks. An atomic 8192-byte write must then fail with an error naming the lack of space. The
    // old file must stay as it was, and no temporary may be left.
    const QString mountPoint = ProgramFile("small-disk");
    QVERIFY(QDir().mkpath(mountPoint));
    const std::string mount = mountPoint.toStdString();
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("mounting a small tmpfs needs root (CI runs as root)");
    // Its destructor detaches the mount on every return, including a failed QVERIFY. MNT_DETACH
    // lets it go even while handles are open.
    struct Unmount
    {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{mount};

    const std::string target = mount + "/HealthSetting.xml";
    const QByteArray before = testfiles::Fixture("default_HealthSetting.xml");
    QVERIFY(testfiles::Write(target, before));
    {
        QFile fill(QString::fromStdString(mount + "/fill"));
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // flush is checked too because QFile buffers writes, so a full disk may only show when the
        // buffer is written out.
        while (fill.write(block) == block.size() && fill.flush())
        {
        }
    }
    std::string error;
    QVERIFY(!WriteFileAtomically(target, std::string(8192, 'n'), &error));
    QVERIFY2(QString::fromStdString(error).contains("No space left"), error.c_str());
    QCOMPARE(testfiles::Read(target), before);
    QCOMPARE(Temporaries(mount + "/"), QStringList());
}
#endif

void TestHostileFiles::staleTemporariesAreRemovedAtStart()
{
    const QStringList stale = {"HealthSetting.xml.kindrest-tmp-AbC123",
                               "spring.xml.kindrest-tmp-zzzzzz", ".kindrest-tmp-9xY2b0"};
    // Poem names a user may give: Insert stores them with ".xml".
    const QStringList kept = {"spring.xml.backup", "notes.kindrest-tmp-abc", "spring.xml",
                              "My poem.kindrest-tmp-v2.xml", "a.kindrest-tmp-ab.XML"};
    for (const QString& name : stale + kept)
        QVERIFY(testfiles::Write(ProgramFile(name), "x"));
    QVERIFY(QDir().mkpath(ProgramFile("folder.kindrest-tmp-abcdef")));
#if !defined(_WIN32) // the Run value of Windows is no file
    // The autostart entry lives in its own folder, so this leftover is only removed if AddRunEntry
    // sweeps that folder.
    const std::string entry = platform::AutoStartStore::EntryPath(kRunEntryName);
    QVERIFY(testfiles::Write(entry + ".kindrest-tmp-qwerty", "x"));
#endif

    ConfigManager config;
    QVERIFY(config.Load());
    QVERIFY(AddRunEntry(kRunEntryName));

    for (const QString& name : stale)
    {
        QVERIFY2(!QFile::exists(ProgramFile(name)), qPrintable(name));
        QVERIFY2(LogText().contains("Removed the stale temporary file " +
                                    ProgramFile(name).toLocal8Bit() + testfiles::kLineEnd),
                 qPrintable(name));
    }
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(ProgramFile(name)), qPrintable(name));
    QVERIFY(QFileInfo(ProgramFile("folder.kindrest-tmp-abcdef")).isDir());
#if !defined(_WIN32)
    QVERIFY(!platform::EntryExists(entry + ".kindrest-tmp-qwerty"));
#endif
}

void TestHostileFiles::temporaryNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("temporary");

    QTest::newRow("ours") << QByteArray(".kindrest-tmp-AbC123") << true;
    QTest::newRow("ours, digits") << QByteArray(".kindrest-tmp-000000") << true;
    QTest::newRow("an older run's") << QByteArray("HealthSetting.xml.kindrest-tmp-zZ09aB") << true;
    QTest::newRow("a poem name ending in .xml")
        << QByteArray("My poem.kindrest-tmp-v2.xml") << false;
    QTest::newRow("six characters with a dot") << QByteArray("x.kindrest-tmp-ab.xml") << false;
    QTest::newRow(".XML") << QByteArray(".kindrest-tmp-ab.XML") << false;
    QTest::newRow("five characters") << QByteArray("x.kindrest-tmp-abcde") << false;
    QTest::newRow("seven characters") << QByteArray("x.kindrest-tmp-abcdefg") << false;
    QTest::newRow("a blank") << QByteArray("x.kindrest-tmp-ab cde") << false;
    QTest::newRow("a dash") << QByteArray("x.kindrest-tmp-ab-cde") << false;
    QTest::newRow("not ASCII") << QByteArray("x.kindrest-tmp-abcd\xc3\xa9") << false;
    QTest::newRow("the marker alone") << QByteArray(".kindrest-tmp-") << false;
    QTest::newRow("the marker further in") << QByteArray(".kindrest-tmp-abcdef.bak") << false;
    QTest::newRow("no marker") << QByteArray("kindrest-tmp-abcdef") << false;
}

void TestHostileFiles::temporaryNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, temporary);
    QCOMPARE(platform::IsTemporaryName(name.toStdString()), temporary);
}

void TestHostileFiles::heldTemporarySurvivesTheSweep_data()
{
    QTest::addColumn<QString>("sweeper");

    // The data folder is swept as the settings are read; the autostart
    // folder, shared by copies of other data folders, as the entry is written.
    QTest::newRow("settings read") << "settings";
#if !defined(_WIN32) // the Run value of Windows is no file
    QTest::newRow("autostart entry written") << "autostart";
#endif
}

void TestHostileFiles::heldTemporarySurvivesTheSweep()
{
    QFETCH(QString, sweeper);

#if defined(_WIN32)
    const std::string target = ProgramPath("spring.xml");
#else
    const std::string target = sweeper == "settings"
                                   ? ProgramPath("spring.xml")
                                   : platform::AutoStartStore::EntryPath("Other copy");
#endif
    const std::string folder = testfiles::FolderOf(target);
    QVERIFY(QDir().mkpath(QString::fromStdString(folder)));

    // Names of other cases that only look like temporaries stay as they are.
    const QStringList before = Temporaries(folder);
    // Another running copy in the middle of a save.
    platform::AtomicFileWriter writer(target);
    QVERIFY(writer.Open());
    QVERIFY(writer.Write("the whole poem", 14));
    // During holds the names with any name from before taken out once. Exactly one must remain:
    // the writer's temporary.
    QStringList during = Temporaries(folder);
    for (const QString& name : before)
        during.removeOne(name);
    QCOMPARE(during.size(), 1);
    const QString held = during.first();
    // A killed run's leftover, which nobody holds.
    const QString stale = QStringLiteral(".kindrest-tmp-St4le0");
    QVERIFY(testfiles::Write(folder + stale.toStdString(), "x"));

    if (sweeper == "settings")
    {
        ConfigManager config;
        QVERIFY(config.Load());
    }
    else
        QVERIFY(AddRunEntry(kRunEntryName));

    QStringList after = Temporaries(folder);
    after.sort();
    QStringList expected = before + QStringList{held};
    expected.sort();
    QCOMPARE(after, expected);
    QVERIFY(LogText().contains("Removed the stale temporary file " +
                               QByteArray::fromStdString(folder) + stale.toLatin1() +
                               testfiles::kLineEnd));
    QVERIFY(!LogText().contains(held.toLatin1()));
    // Commit succeeding shows the sweep neither removed nor replaced the open temporary.
    QVERIFY2(writer.Commit(), writer.Error().c_str());
    QCOMPARE(testfiles::Read(target), QByteArray("the whole poem"));
}

namespace
{
// Settings and poems saved and read again in the program's own folder.
void SaveAndReadInTheProgramFolder()
{
    ConfigManager config;
    QByteArray settings = testfiles::Fixture("default_HealthSetting.xml");
    settings.replace("<ReminderInterval value=\"40\"", "<ReminderInterval value=\"17\"");
    QVERIFY(platform::WriteFileAtomically(config.GetConfigFilePath(), settings.toStdString()));
    QVERIFY(config.Load());
    QCOMPARE(config.GetHealthSetting()->GetReminderInterval(), 17);
    QVERIFY(config.Save());

    QCOMPARE(int(PoemLibrary::AddPoem("spring", "First\r\nSecond")), int(PoemLibrary::Added));
    const std::vector<std::string> listed = PoemLibrary::ListPoemFiles();
    QVERIFY(std::find(listed.begin(), listed.end(), "spring.xml") != listed.end());
    Poem poem;
    QVERIFY(LoadPoem(&poem, "spring.xml"));
    QCOMPARE(poem.GetLineCount(), 2);
    QCOMPARE(poem.GetLine(1)->GetText(), std::string("Second"));
}
} // namespace

#if defined(_WIN32)
// Runs twice: from the test's own folder it copies itself into a folder
// named in Cyrillic and Japanese and runs this case there.
void TestHostileFiles::programFolderNotAscii()
{
    const std::string name = "Программы 日本語";
    const std::string directory = GetProgramDirectory();
    // The parent does not find the name in its own directory. It makes the folder, copies its
    // executable there, runs only this case with up to 60 s to finish, and checks for exit code 0
    // and that spring.xml there holds "Second". In the child the name is found, so it runs the
    // shared body.
    if (directory.find(name) == std::string::npos)
    {
        const QString folder = QString::fromStdString(directory + name);
        QVERIFY(QDir().mkdir(folder));
        const QString copy = folder + QStringLiteral("/tst_hostilefiles.exe");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(copy, {QStringLiteral("programFolderNotAscii"), QStringLiteral("-silent")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(testfiles::Read(folder + QStringLiteral("/spring.xml")).contains("Second"), true);
        return;
    }
    SaveAndReadInTheProgramFolder();
}
#else
// Runs twice: from the test's own folder it copies itself into a folder whose
// name is not valid UTF-8 and runs this case there.
void TestHostileFiles::programFolderNotValidUtf8()
{
    const std::string directory = GetProgramDirectory();
    // As on Windows, the parent copies itself into the new folder and runs only this case there.
    // The child is started with fork and execl, and if execl fails the child exits with 127, which
    // fails the exit-code check. Only the child's exit status is checked here.
    if (directory.find('\xe9') == std::string::npos)
    {
        const std::string folder = directory + "caf\xe9/";
        QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
        const std::string copy = folder + "tst_hostilefiles";
        QVERIFY(platform::CopyRegularFile(GetExecutablePath(), copy));
        QCOMPARE(::chmod(copy.c_str(), 0700), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0)
        {
            ::execl(copy.c_str(), copy.c_str(), "programFolderNotValidUtf8", "-silent", nullptr);
            ::_exit(127);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        return;
    }
    SaveAndReadInTheProgramFolder();
}
#endif

// QTEST_GUILESS_MAIN makes main and runs every slot without a GUI. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
