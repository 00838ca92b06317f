/*
 * Tests Poem and PoemLine, and the reading and writing of poem files in the program directory. It
 * covers how FillPoemByCString splits typed text at CR LF into lines with alternating angles, how
 * a name and path come from a file name, and how lines are stored, given text and converted to
 * UTF-16. SavePoem output is compared byte for byte with fixture files, and LoadPoem is checked
 * for its reading rules and for missing, damaged and folder cases. It also checks which built-in
 * lines LoadPoem falls back to and what it writes to the log. init deletes every .xml and .bak
 * file before creating the process objects, so each test starts with no poem files.
 */
#include "core/poems/BuiltinPoems.h"
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QtTest>

namespace
{
using testfiles::ProgramFile;

// Reads back each stored line's text in order, from index 0 to GetLineCount()−1.
QStringList Texts(const Poem& poem)
{
    QStringList texts;
    for (int i = 0; i < poem.GetLineCount(); ++i)
        texts << QString::fromStdString(poem.GetLine(i)->GetText());
    return texts;
}

QList<int> Angles(const Poem& poem)
{
    QList<int> angles;
    for (int i = 0; i < poem.GetLineCount(); ++i)
        angles << poem.GetLine(i)->GetAngle();
    return angles;
}

// Turns a C array of UTF-8 strings, such as the built-in poem tables, into the same form
// Texts(poem) gives, so the two can be compared directly.
QStringList Texts(const char* const* lines, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::fromUtf8(lines[i]);
    return texts;
}

QByteArray LogText()
{
    // Reads the whole log by its relative file name, so it reads from the test's working
    // directory. Tests check only its tail or whether it contains a line.
    return testfiles::Read(QString::fromLatin1(LogFile::kFileName));
}
} // namespace

// Poem files live in the test's scratch program directory; the log lands in
// its separate working directory.
class TestPoems : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fillFromText_data();
    void fillFromText();
    void fillFromTextNeedsAName();
    void fillFromTextAppends();
    void nameFromFileName_data();
    void nameFromFileName();
    void lineAccess();
    void wideText_data();
    void wideText();
    void defaultPoemShape();

    void writtenFileAndReadBack();
    void poemWithoutLines();
    void readingRules_data();
    void readingRules();

    void missingDefaultPoemIsWrittenAnew();
    void missingOtherPoemGivesTheNotice_data();
    void missingOtherPoemGivesTheNotice();
    void foldersAreNoPoems_data();
    void foldersAreNoPoems();
    void damagedDefaultPoemIsKeptThenReplaced();
    void declarationOnlyFileGivesNoLines();

private:
    std::unique_ptr<testfiles::ProcessObjects> m_process;
};

void TestPoems::init()
{
    QDir program(QString::fromStdString(GetProgramDirectory()));
    // Only files are listed, so a leftover folder such as folder.xml would survive.
    // foldersAreNoPoems removes its own folder for that reason.
    for (const QString& name : program.entryList({"*.xml", "*.bak"}, QDir::Files))
        QVERIFY(program.remove(name));
    m_process = std::make_unique<testfiles::ProcessObjects>();
}

void TestPoems::cleanup()
{
    m_process.reset();
}

void TestPoems::fillFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("angles");

    // Blank lines are dropped without using up an angle, so the lines that are kept alternate 90,
    // −90, 90 in order.
    QTest::newRow("blank line between")
        << QByteArray("one\r\n\r\ntwo") << QStringList{"one", "two"} << QList<int>{90, -90};
    QTest::newRow("trailing CR LF")
        << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"} << QList<int>{90, -90};
    QTest::newRow("leading blank lines") << QByteArray("\r\n\r\na\r\nb\r\nc")
                                         << QStringList{"a", "b", "c"} << QList<int>{90, -90, 90};
    QTest::newRow("only CR LF pairs")
        << QByteArray("\r\n\r\n\r\n") << QStringList{} << QList<int>{};
    QTest::newRow("empty") << QByteArray() << QStringList{} << QList<int>{};
    // Only the CR LF pair breaks a line. A lone CR, a lone LF or LF CR stays inside the text.
    QTest::newRow("lone CR and LF stay")
        << QByteArray("a\rb\nc") << QStringList{"a\rb\nc"} << QList<int>{90};
    QTest::newRow("LF CR is no break")
        << QByteArray("a\n\rb") << QStringList{"a\n\rb"} << QList<int>{90};
    // The spaces-only tail "   " is kept as a line of its own, untrimmed.
    QTest::newRow("nothing trimmed")
        << QByteArray("  x  \r\n   ") << QStringList{"  x  ", "   "} << QList<int>{90, -90};
}

void TestPoems::fillFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, angles);

    Poem poem;
    QVERIFY(FillPoemByCString(&poem, text.toStdString(), "spring"));
    QCOMPARE(poem.GetName(), std::string("spring"));
    QCOMPARE(Texts(poem), lines);
    QCOMPARE(Angles(poem), angles);
}

void TestPoems::fillFromTextNeedsAName()
{
    Poem poem;
    poem.SetName("kept");
    // An empty name makes the fill fail and leaves the existing name and lines as they were. It
    // also logs a message.
    QVERIFY(!FillPoemByCString(&poem, "a line", ""));
    QCOMPARE(poem.GetName(), std::string("kept"));
    QCOMPARE(poem.GetLineCount(), 0);
    QVERIFY(LogText().endsWith(testfiles::WithLineEnds(":FillPoemByCString:Name is NULL\n")));
}

void TestPoems::fillFromTextAppends()
{
    Poem poem;
    // A second fill appends rather than replaces. The alternation carries over, so "c" as the
    // third line gets 90, and the name becomes the latest one.
    QVERIFY(FillPoemByCString(&poem, "a\r\nb", "first"));
    QVERIFY(FillPoemByCString(&poem, "c", "second"));
    QCOMPARE(Texts(poem), (QStringList{"a", "b", "c"}));
    QCOMPARE(Angles(poem), (QList<int>{90, -90, 90}));
    QCOMPARE(poem.GetName(), std::string("second"));
}

void TestPoems::nameFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");

    // The name is everything before the last dot, and the path is the program directory plus name
    // plus ".xml". "spring" therefore gives the name "spring" and the path spring.xml.
    QTest::newRow("default") << "default_poem.xml"
                             << "default_poem";
    QTest::newRow("two dots") << "spring.day.xml"
                              << "spring.day";
    QTest::newRow("no dot") << "spring"
                            << "spring";
    QTest::newRow("only extension") << ".xml"
                                    << "";
}

void TestPoems::nameFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    Poem poem;
    poem.SetNameFromFileName(fileName.toStdString());
    QCOMPARE(QString::fromStdString(poem.GetName()), name);
    QCOMPARE(QString::fromStdString(poem.GetFilePath()), ProgramFile(name + ".xml"));
}

void TestPoems::lineAccess()
{
    Poem poem;
    // An index past the last line gives nullptr rather than failing.
    QVERIFY(poem.GetLine(0) == nullptr);
    QVERIFY(poem.AddLine(PoemLine("a", 90)));
    QVERIFY(poem.GetLine(0) != nullptr);
    QVERIFY(poem.GetLine(1) == nullptr);

    // Lines are copies: the poem's own line is what the window measures.
    PoemLine line("b", -90);
    // AddLine stores its own copy, so changing the local line leaves the stored text "b". GetLine
    // returns the stored line itself, so SetLayoutLength on it sticks.
    poem.AddLine(line);
    line.Set("changed", 0);
    poem.GetLine(1)->SetLayoutLength(120);
    QCOMPARE(poem.GetLine(1)->GetText(), std::string("b"));
    QCOMPARE(poem.GetLine(1)->GetLayoutLength(), 120);

    // No text: one space, and the angle it had.
    PoemLine empty("x", 45);
    // A null text becomes a single space, and the angle passed alongside it is ignored.
    empty.Set(nullptr, -90);
    QCOMPARE(empty.GetText(), std::string(" "));
    QCOMPARE(empty.GetAngle(), 45);
}

void TestPoems::wideText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("wide");

    QTest::newRow("ASCII") << QByteArray("Swing your head") << "Swing your head";
    QTest::newRow("accent") << QString::fromUtf8("café").toUtf8() << QString::fromUtf8("café");
    QTest::newRow("CJK") << QString::fromUtf8("床前明月光").toUtf8()
                         << QString::fromUtf8("床前明月光");
    // The text is cut after 1023 UTF-16 units, so 2000 ASCII bytes keep only 1023.
    QTest::newRow("cut at 1023 units") << QByteArray(2000, 'a') << QString(1023, 'a');
    // A character outside the BMP needs two units; half of one is no text.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 1022 units plus a two-unit pair would be 1024, so the whole pair is dropped. 1021 plus 2 is
    // exactly 1023, so it fits.
    QTest::newRow("pair not split")
        << (QByteArray(1022, 'a') + emoji.toUtf8()) << QString(1022, 'a');
    QTest::newRow("pair that fits")
        << (QByteArray(1021, 'a') + emoji.toUtf8()) << QString(1021, 'a') + emoji;
}

void TestPoems::wideText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, wide);
    const PoemLine line(text.constData(), 90);
    QCOMPARE(QString::fromUtf16(line.GetWideText()), wide);
}

void TestPoems::defaultPoemShape()
{
    const QStringList lines = Texts(DefaultPoemLines, kDefaultPoemLineCount);
    for (int i = 0; i < lines.size(); ++i)
    {
        // Entries are counted from 1, so indices 4, 9, 14 and 19 must be a single space and every
        // other line must not be.
        const bool gap = (i + 1) % 5 == 0 && i < 20; // entries 5, 10, 15, 20
        QVERIFY2(gap == (lines[i] == " "), qPrintable(lines[i]));
        // Every built-in line stays within 42 UTF-8 bytes.
        QVERIFY2(lines[i].toUtf8().size() <= 42, qPrintable(lines[i]));
    }
    QCOMPARE(Texts(MissingPoemLines, kMissingPoemLineCount).first(),
             QStringLiteral("Current poem not found or corrupted!"));
}

void TestPoems::writtenFileAndReadBack()
{
    // Mixes XML-special characters, a spaces-only line, inner and edge runs of spaces, a control
    // character and non-ASCII text, each of which the written file must carry.
    const QByteArray typed = QString::fromUtf8("Fish & chips <3 \"yes\" 'no' >\r\n"
                                               "   \r\n"
                                               "  inner   runs  here \r\n"
                                               "bell\a\r\n"
                                               "Grüße, 李白")
                                 .toUtf8();
    Poem poem;
    QVERIFY(FillPoemByCString(&poem, typed.toStdString(), "typed"));
    QVERIFY(SavePoem(poem));
    // The saved file must match the fixture byte for byte.
    QCOMPARE(testfiles::Read(ProgramFile("typed.xml")),
             testfiles::WrittenFixture("poems/written.xml"));

    Poem loaded;
    QVERIFY(LoadPoem(&loaded, "typed.xml"));
    QCOMPARE(loaded.GetName(), std::string("typed"));
    // On reading, runs of spaces collapse and edges are trimmed, so "  inner   runs  here "
    // becomes "inner runs here", while the bell character is kept.
    QCOMPARE(Texts(loaded), (QStringList{"Fish & chips <3 \"yes\" 'no' >", " ", "inner runs here",
                                         "bell\a", QString::fromUtf8("Grüße, 李白")}));
    // The spaces-only line comes back without text, so with its neighbour's angle.
    QCOMPARE(Angles(loaded), (QList<int>{90, 90, 90, -90, 90}));
}

void TestPoems::poemWithoutLines()
{
    Poem poem;
    // Only CR LF pairs, so no lines at all. The file is still saved and matches a fixture.
    QVERIFY(FillPoemByCString(&poem, "\r\n\r\n", "quiet"));
    QVERIFY(SavePoem(poem));
    QCOMPARE(testfiles::Read(ProgramFile("quiet.xml")),
             testfiles::WrittenFixture("poems/no_lines.xml"));

    Poem loaded;
    QVERIFY(LoadPoem(&loaded, "quiet.xml"));
    QCOMPARE(loaded.GetLineCount(), 0);
}

void TestPoems::readingRules_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("angles");

    // The file is read whatever the root and line element names, and an explicit angle such as 0
    // is kept.
    QTest::newRow("other root and element names")
        << "other_root.xml" << QStringList{"First", "Second", "Third"} << QList<int>{90, -90, 0};
    // Lines without text keep the angle of the nearest earlier line with text.
    QTest::newRow("angles and empty elements")
        << "angles.xml" << QStringList{"A", " ", "B", "C", " ", " ", "D"}
        << QList<int>{12, 12, -45, 0, 0, 0, 7};
}

void TestPoems::readingRules()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, angles);

    // Each fixture is copied under the same name fixture.xml, so LoadPoem reads it from the
    // program directory like any other poem.
    QVERIFY(testfiles::Write(ProgramFile("fixture.xml"),
                             testfiles::Fixture(qPrintable("poems/" + fixture))));
    Poem poem;
    QVERIFY(LoadPoem(&poem, "fixture.xml"));
    QCOMPARE(Texts(poem), lines);
    QCOMPARE(Angles(poem), angles);
}

void TestPoems::missingDefaultPoemIsWrittenAnew()
{
    Poem poem;
    // With no default file, the load still succeeds. It returns the built-in lines, all at −90,
    // and writes default_poem.xml.
    QVERIFY(LoadPoem(&poem, "default_poem.xml"));
    QCOMPARE(Texts(poem), Texts(DefaultPoemLines, kDefaultPoemLineCount));
    QCOMPARE(Angles(poem), QList<int>(kDefaultPoemLineCount, -90));
    QVERIFY(QFile::exists(ProgramFile("default_poem.xml")));
    // The failure line, then an empty line.
    QVERIFY(LogText().endsWith(
        testfiles::WithLineEnds(":INFO: Failed to load Poem \"default_poem.xml\"\n\n")));

    Poem again;
    // The second load reads the file the first one wrote, gives the same lines and angles, and
    // logs success instead of failure.
    QVERIFY(LoadPoem(&again, "default_poem.xml"));
    QCOMPARE(Texts(again), Texts(poem));
    QCOMPARE(Angles(again), Angles(poem));
    QVERIFY(LogText().endsWith(
        testfiles::WithLineEnds(":INFO: Load Poem default_poem.xml Successfully\n")));
}

void TestPoems::missingOtherPoemGivesTheNotice_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("other name") << "autumn.xml";
    // The name is matched with its case, so "Default_Poem.xml" counts as another poem: it gets the
    // notice lines and no file is written.
    QTest::newRow("default name in other case") << "Default_Poem.xml";
}

void TestPoems::missingOtherPoemGivesTheNotice()
{
    QFETCH(QString, fileName);
    Poem poem;
    QVERIFY(LoadPoem(&poem, fileName.toStdString()));
    QCOMPARE(Texts(poem), Texts(MissingPoemLines, kMissingPoemLineCount));
    QVERIFY(LogText().endsWith(
        testfiles::WithLineEnds(":INFO: Failed to load Poem \"" + fileName.toUtf8() + "\"\n\n")));
    QVERIFY(QDir(QString::fromStdString(GetProgramDirectory()))
                .entryList({"*.xml"}, QDir::Files)
                .isEmpty());
}

void TestPoems::foldersAreNoPoems_data()
{
    QTest::addColumn<QString>("fileName");
    // An empty current poem names the program directory itself.
    QTest::newRow("empty name") << "";
    QTest::newRow("folder named like a poem") << "folder.xml";
}

void TestPoems::foldersAreNoPoems()
{
    QFETCH(QString, fileName);
    // The folder exists for both rows. The empty-name row loads the program directory itself.
    QVERIFY(QDir().mkpath(ProgramFile("folder.xml")));
    Poem poem;
    QVERIFY(LoadPoem(&poem, fileName.toStdString()));
    QCOMPARE(Texts(poem), Texts(MissingPoemLines, kMissingPoemLineCount));
    // Removed here because init deletes only files and would leave the folder behind.
    QVERIFY(QDir().rmdir(ProgramFile("folder.xml")));
}

void TestPoems::damagedDefaultPoemIsKeptThenReplaced()
{
    const QByteArray damaged = testfiles::Fixture("poems/malformed.xml");
    // An older .bak exists first, to show it is overwritten by the damaged file rather than kept.
    QVERIFY(testfiles::Write(ProgramFile("default_poem.xml.bak"), "an older copy"));
    QVERIFY(testfiles::Write(ProgramFile("default_poem.xml"), damaged));

    Poem poem;
    QVERIFY(LoadPoem(&poem, "default_poem.xml"));
    // The load succeeds with the built-in default lines, and the damaged bytes end up in the .bak
    // copy.
    QCOMPARE(poem.GetLineCount(), kDefaultPoemLineCount);
    QCOMPARE(testfiles::Read(ProgramFile("default_poem.xml.bak")), damaged);
    QVERIFY(LogText().contains(testfiles::WithLineEnds(
        ":INFO: Poem file default_poem.xml is damaged, kept a copy as default_poem.xml.bak\n")));

    Poem reread;
    // Reading again gives the default lines, so the damaged file was replaced on disk.
    QVERIFY(LoadPoem(&reread, "default_poem.xml"));
    QCOMPARE(Texts(reread), Texts(DefaultPoemLines, kDefaultPoemLineCount));

    // Any other damaged poem is left as it is.
    QVERIFY(testfiles::Write(ProgramFile("mine.xml"), damaged));
    Poem other;
    // A damaged poem under any other name gives the notice lines, and neither its file nor any
    // .bak is touched.
    QVERIFY(LoadPoem(&other, "mine.xml"));
    QCOMPARE(other.GetLineCount(), kMissingPoemLineCount);
    QCOMPARE(testfiles::Read(ProgramFile("mine.xml")), damaged);
    QVERIFY(!QFile::exists(ProgramFile("mine.xml.bak")));
}

void TestPoems::declarationOnlyFileGivesNoLines()
{
    QVERIFY(testfiles::Write(ProgramFile("bare.xml"), testfiles::Fixture("declaration_only.xml")));
    Poem poem;
    // A file holding only the XML declaration makes LoadPoem return false with no lines. The name
    // is still taken from the file name.
    QVERIFY(!LoadPoem(&poem, "bare.xml"));
    QCOMPARE(poem.GetLineCount(), 0);
    QCOMPARE(poem.GetName(), std::string("bare"));
}

// No window is created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPoems)
#include "tst_poems.moc"
