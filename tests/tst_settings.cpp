/*
 * Tests the settings record's reading and writing through ConfigManager, its start-up
 * registration, and the separate BreakRules file. Each test function first deletes the settings
 * file and its .bak copy, then gets fresh ProcessObjects; cleanup destroys them, so no state from
 * one function reaches the next. Most rows write XML to the settings path, call Load on a
 * ConfigManager of their own, and read one value back through Field, which maps a row's field name
 * to a getter. Many checks also read the log and the .bak copy. Tests that turn auto-start off set
 * it back to 1 at the end, so the registration is left as the defaults make it.
 */
#include "core/poems/BuiltinPoems.h"
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/settings/AutoStartup.h"
#include "core/settings/BreakRules.h"
#include "core/settings/ConfigManager.h"
#include "core/support/LogFile.h"
#include "platform/files/AutoStartStore.h"
#include "platform/files/ProgramPaths.h"

#include "TestFiles.h"

#include <QDir>
#include <QtTest>

#include <functional>

namespace
{
// True while the start-up registration exists under kRunEntryName, whatever put it there.
bool EntryExists()
{
    return testfiles::RunEntryExists(kRunEntryName);
}

// The log is opened in the working directory by the first line of the run.
QByteArray LogText()
{
    return testfiles::Read(QString::fromLatin1(LogFile::kFileName));
}

// Lets a data row name a field as text and compare it as a string. The lambdas capture s by
// reference and the table is rebuilt on each call, so it always reads the record passed in. Flags
// come back as "0" or "1" through QString::number. An unknown name gives a marker string, so a
// misspelt row fails its comparison instead of throwing.
QString Field(HealthSetting& s, const QString& name)
{
    const std::map<QString, std::function<QString()>> fields = {
        {"interval", [&] { return QString::number(s.GetReminderInterval()); }},
        {"life", [&] { return QString::number(s.GetReminderWindowLife()); }},
        {"red", [&] { return QString::number(s.GetRed()); }},
        {"green", [&] { return QString::number(s.GetGreen()); }},
        {"blue", [&] { return QString::number(s.GetBlue()); }},
        {"autoStartup", [&] { return QString::number(s.IsAutoStartup()); }},
        {"usePhoto", [&] { return QString::number(s.IsUsePhoto()); }},
        {"position", [&] { return QString::number(s.GetPositionType()); }},
        {"photo",
         [&]
         {
             std::string photo;
             s.GetPhoto(photo);
             return QString::fromStdString(photo);
         }},
        {"poemFile", [&] { return QString::fromStdString(s.PoemFile); }},
        {"version", [&] { return QString::fromStdString(s.Version); }},
        {"author", [&] { return QString::fromStdString(s.Author); }},
        {"info", [&] { return QString::fromStdString(s.Info); }},
    };
    const auto it = fields.find(name);
    // find returns end for an unknown name, and that end iterator is never dereferenced.
    return it == fields.end() ? QStringLiteral("<no such field>") : it->second();
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newProcessRegistersThenWritesTheDefaultFile();

    void rangeSetters_data();
    void rangeSetters();
    void colourCapsAndPacking_data();
    void colourCapsAndPacking();
    void autoStartupAppliesOnlyChanges();

    void reading_data();
    void reading();
    void negativeColourIsWrittenBack();
    void emptyFileElementBecomesDefaultPoemAtNextSave();
    void withoutAPoemNameTheDefaultPoemIsShown_data();
    void withoutAPoemNameTheDefaultPoemIsShown();
    void numbersBeyondIntAreOutOfRange_data();
    void numbersBeyondIntAreOutOfRange();
    void autoStartupZeroRemovesTheEntry();
    void damagedFileIsKeptBeforeDefaultsReplaceIt_data();
    void damagedFileIsKeptBeforeDefaultsReplaceIt();
    void damagedFileStaysWhenNoCopyCanBeKept();
    void aFolderInThePlaceOfTheFile();
    void everyFieldSurvivesSaveAndLoad();
    void numberFieldAtItsEnds_data();
    void numberFieldAtItsEnds();
    void breakRulesFile_data();
    void breakRulesFile();
    void breakRulesValueNotANumber_data();
    void breakRulesValueNotANumber();
    void newRulesHeldInRange_data();
    void newRulesHeldInRange();

private:
    // Full path of the settings file in the program directory. It is set once in initTestCase and
    // used by init to delete the file before every test.
    std::string m_path;
    std::unique_ptr<testfiles::ProcessObjects> m_process;
};

void TestSettings::initTestCase()
{
    // The first test checks this path against applicationDirPath plus "/HealthSetting.xml" in
    // native separators, so both must name the same file.
    m_path = GetProgramDirectory() + ConfigManager::kFileName;
}

void TestSettings::cleanup()
{
    m_process.reset();
}

void TestSettings::newProcessRegistersThenWritesTheDefaultFile()
{
    // The process's own settings owner, as the start-up code makes it, on a
    // program directory without a settings file.
    m_process.reset();
    // Removing the entry first means the check below proves that constructing the process objects
    // registered it again.
    testfiles::RemoveRunEntry(kRunEntryName);
    // This is a local instance, and m_process was reset above, so only one set of process objects
    // exists while the test runs.
    testfiles::ProcessObjects process;
    // Its defaults registered start-up before any settings were read.
    QVERIFY(EntryExists());
    // Construction alone does not create the file; it is written only by the first Instance call
    // below.
    QVERIFY(!QFile::exists(QString::fromStdString(m_path)));

    // This first call reads the missing file and writes the defaults. It returns the process's own
    // config, not a new one.
    ConfigManager* config = ConfigManager::Instance();
    QCOMPARE(config, &process.config);
    QCOMPARE(config->GetConfigFilePath(), m_path);
    QCOMPARE(QString::fromStdString(m_path),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/HealthSetting.xml")));
    QCOMPARE(testfiles::Read(m_path), testfiles::WrittenFixture("default_HealthSetting.xml"));

    HealthSetting* s = config->GetHealthSetting();
    QCOMPARE(s->PoemFile, std::string("default_poem.xml"));
    // The defaults: 40-minute interval, 3-second life, opaque white from red, green and blue all
    // 255, and auto-start on.
    QCOMPARE(s->GetReminderInterval(), 40);
    QCOMPARE(s->GetReminderWindowLife(), 3);
    QCOMPARE(s->GetBackgroundColor(), 0xFFFFFFFFu);
    QCOMPARE(s->IsAutoStartup(), 1);
    QVERIFY(LogText().contains(testfiles::WithLineEnds(
        "Default Config File not found, generate New Config File HealthSetting.xml\n")));

    // Later calls return the same owner without reading the file again.
    QVERIFY(QFile::remove(QString::fromStdString(m_path)));
    // If a second call loaded again, it would write the defaults again and the file would exist.
    QCOMPARE(ConfigManager::Instance(), config);
    QVERIFY(!QFile::exists(QString::fromStdString(m_path)));
}

void TestSettings::init()
{
    // Both files are removed before the process objects are made, so each test starts from the
    // no-file state its rows expect.
    QFile::remove(QString::fromStdString(m_path));
    QFile::remove(QString::fromStdString(m_path + ".bak"));
    m_process = std::make_unique<testfiles::ProcessObjects>();
}

// One row on each side of every range: interval 5 to 200, life 2 to 20, position 0 to 2.
void TestSettings::rangeSetters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("interval 4") << "interval" << 4 << false;
    QTest::newRow("interval 5") << "interval" << 5 << true;
    QTest::newRow("interval 200") << "interval" << 200 << true;
    QTest::newRow("interval 201") << "interval" << 201 << false;
    QTest::newRow("life 1") << "life" << 1 << false;
    QTest::newRow("life 2") << "life" << 2 << true;
    QTest::newRow("life 20") << "life" << 20 << true;
    QTest::newRow("life 21") << "life" << 21 << false;
    QTest::newRow("position -1") << "position" << -1 << false;
    QTest::newRow("position 0") << "position" << 0 << true;
    QTest::newRow("position 2") << "position" << 2 << true;
    QTest::newRow("position 3") << "position" << 3 << false;
}

void TestSettings::rangeSetters()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(bool, accepted);

    // Known starting values (40, 3 and 1) make a refused value show up as unchanged.
    // SetPositionType returns nothing, so for position the stored value is the only sign of
    // whether it was accepted.
    HealthSetting s;
    QVERIFY(s.SetReminderInterval(40));
    QVERIFY(s.SetReminderWindowLife(3));
    s.SetPositionType(1);
    const QString before = Field(s, field);

    if (field == "interval")
        QCOMPARE(s.SetReminderInterval(value), accepted);
    else if (field == "life")
        QCOMPARE(s.SetReminderWindowLife(value), accepted);
    else
        s.SetPositionType(value);

    // Accepted rows read back their own value. Refused rows read back what was there before.
    QCOMPARE(Field(s, field), accepted ? QString::number(value) : before);
}

// The packed colour is alpha 0xFF, then red shifted left 16, green shifted left 8, then blue. For
// example, 0x12, 0x34, 0x56 gives 0xFF123456, and red 300 is capped to 255, giving 0xFFFF0000.
void TestSettings::colourCapsAndPacking_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("storedRed");
    QTest::addColumn<uint>("argb");

    QTest::newRow("white") << 255 << 255 << 255 << 255 << 0xFFFFFFFFu;
    QTest::newRow("black") << 0 << 0 << 0 << 0 << 0xFF000000u;
    QTest::newRow("mixed") << 0x12 << 0x34 << 0x56 << 0x12 << 0xFF123456u;
    QTest::newRow("red capped") << 300 << 0 << 0 << 255 << 0xFFFF0000u;
    // A negative component is stored as it is; packing ORs it in whole.
    QTest::newRow("red -1") << -1 << 0x34 << 0x56 << -1 << 0xFFFF3456u;
    // -20 is 0xFFFFFFEC. Shifted left 8 it becomes 0xFFFFEC00, which already covers red's 0x12
    // bits. ORed with 0x56 and alpha, the result is 0xFFFFEC56.
    QTest::newRow("green -20") << 0x12 << -20 << 0x56 << 0x12 << 0xFFFFEC56u;
}

void TestSettings::colourCapsAndPacking()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, storedRed);
    QFETCH(uint, argb);

    HealthSetting s;
    s.SetRed(red);
    s.SetGreen(green);
    s.SetBlue(blue);
    QCOMPARE(s.GetRed(), storedRed);
    QCOMPARE(s.GetBackgroundColor(), argb);
}

// SetAutoStartup compares the new raw value with the stored one and touches the registration only
// when they differ. A registration removed from outside is therefore not restored by setting the
// same value again.
void TestSettings::autoStartupAppliesOnlyChanges()
{
    HealthSetting s;
    s.SetAutoStartup(1);
    QVERIFY(EntryExists());

    // The same raw value again leaves the registration alone...
    QVERIFY(testfiles::RemoveRunEntry(kRunEntryName));
    s.SetAutoStartup(1);
    QVERIFY(!EntryExists());

    // ...a different one, even with the same 0/1 reading, applies it.
    s.SetAutoStartup(5);
    QVERIFY(EntryExists());
    QCOMPARE(s.IsAutoStartup(), 1);
    QVERIFY(testfiles::RemoveRunEntry(kRunEntryName));
    s.SetAutoStartup(5);
    QVERIFY(!EntryExists());

    // The stored value is 5, so both the 1 and the 0 count as changes. The 0 is applied and
    // removes the entry.
    s.SetAutoStartup(1);
    s.SetAutoStartup(0);
    QVERIFY(!EntryExists());
    QCOMPARE(s.IsAutoStartup(), 0);
    s.SetAutoStartup(1); // leave it registered, as at start
}

// Each row writes a whole settings file and names the one field to read back, with the text it
// should read as.
void TestSettings::reading_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const auto interval = [](const char* v) {
        return QByteArray("<HealthSetting><ReminderInterval value=\"") + v +
               "\" /></HealthSetting>";
    };
    const auto background = [](const char* inner)
    { return QByteArray("<HealthSetting><Background>") + inner + "</Background></HealthSetting>"; };

    // The root element's name is not checked; its children are still read.
    QTest::newRow("other root name")
        << QByteArray("<Settings><ReminderInterval value=\"60\" /></Settings>") << "interval"
        << "60";
    QTest::newRow("interval 250 refused") << interval("250") << "interval"
                                          << "40";
    QTest::newRow("interval 007") << interval("007") << "interval"
                                  << "7";
    QTest::newRow("interval 4 refused") << interval("4") << "interval"
                                        << "40";
    QTest::newRow("interval x refused") << interval("x") << "interval"
                                        << "40";
    // Leading blanks, a plus sign and trailing text are taken the way atoi takes them, giving 12,
    // which is inside 5 to 200.
    QTest::newRow("interval read like atoi") << interval("  +12 minutes") << "interval"
                                             << "12";
    // A number beyond int is refused as out of range, not wrapped, so the default 40 stays.
    QTest::newRow("interval huge") << interval("99999999999") << "interval"
                                   << "40";
    QTest::newRow("life 20")
        << QByteArray("<HealthSetting><ReminderWindowLife value=\"20\" /></HealthSetting>")
        << "life"
        << "20";
    QTest::newRow("value attribute missing")
        << QByteArray("<HealthSetting><ReminderInterval minutes=\"60\" /></HealthSetting>")
        << "interval"
        << "40";
    QTest::newRow("red 300 capped") << background("<Red value=\"300\" />") << "red"
                                    << "255";
    QTest::newRow("red -20 kept") << background("<Red value=\"-20\" />") << "red"
                                  << "-20";
    // Colour elements are read only inside Background. Outside it, green keeps its default 255.
    QTest::newRow("green outside Background")
        << QByteArray("<HealthSetting><Green value=\"7\" /></HealthSetting>") << "green"
        << "255";
    // Any nonzero flag reads as 1.
    QTest::newRow("usePhoto 7") << background("<UsePhoto value=\"7\" />") << "usePhoto"
                                << "1";
    QTest::newRow("position 0") << background("<PositionType value=\"0\" />") << "position"
                                << "0";
    QTest::newRow("position 3 refused") << background("<PositionType value=\"3\" />") << "position"
                                        << "1";
    QTest::newRow("photo empty element") << background("<Photo />") << "photo"
                                         << "";
    QTest::newRow("photo empty pair") << background("<Photo></Photo>") << "photo"
                                      << "";
    QTest::newRow("photo text") << background("<Photo>/home/me/a b.jpg</Photo>") << "photo"
                                << "/home/me/a b.jpg";
    // reading sets the photo to earlier.jpg before Load. An absent element leaves the value
    // already in memory instead of resetting it.
    QTest::newRow("photo element missing") << background("") << "photo"
                                           << "earlier.jpg";
    QTest::newRow("poem file")
        << QByteArray("<HealthSetting><ReminderMode><File>spring.xml</File></ReminderMode>"
                      "</HealthSetting>")
        << "poemFile"
        << "spring.xml";
    QTest::newRow("file element empty")
        << QByteArray("<HealthSetting><ReminderMode><File></File></ReminderMode>"
                      "</HealthSetting>")
        << "poemFile"
        << "default_poem.xml";
    // The Version attribute is ignored on reading; the record keeps its own 1.0.1.
    QTest::newRow("version never read")
        << QByteArray("<HealthSetting Version=\"9.9\" />") << "version"
        << "1.0.1";
    QTest::newRow("author read") << QByteArray("<HealthSetting Author=\"Ann &amp; Bo\" />")
                                 << "author"
                                 << "Ann & Bo";
    // The runs of blanks in the text come back as single blanks.
    QTest::newRow("info read")
        << QByteArray("<HealthSetting><MainSetting_Info>Rest  your   eyes</MainSetting_Info>"
                      "</HealthSetting>")
        << "info"
        << "Rest your eyes";
    QTest::newRow("UTF-8 text") << QString::fromUtf8(
                                       "<HealthSetting><Background><Photo>/home/李/照片.jpg</Photo>"
                                       "</Background></HealthSetting>")
                                       .toUtf8()
                                << "photo" << QString::fromUtf8("/home/李/照片.jpg");
}

void TestSettings::reading()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    // A ConfigManager of its own, separate from the process one, so this Load happens at a known
    // moment.
    ConfigManager config;
    config.GetHealthSetting()->SetPhoto("earlier.jpg");
    QVERIFY(testfiles::Write(m_path, xml));
    // Load returns true for every row, including those whose value is refused or missing.
    QVERIFY(config.Load());
    QCOMPARE(Field(*config.GetHealthSetting(), field), expected);
    // Reading never writes the file.
    QCOMPARE(testfiles::Read(m_path), xml);
}

// A kept negative colour must also be written back as it is, in the saved file's indented layout.
void TestSettings::negativeColourIsWrittenBack()
{
    ConfigManager config;
    QVERIFY(testfiles::Write(
        m_path, "<HealthSetting><Background><Red value=\"-20\" /></Background></HealthSetting>"));
    QVERIFY(config.Load());
    QVERIFY(config.Save());
    QVERIFY(testfiles::Read(m_path).contains(
        testfiles::WithLineEnds("\n        <Red value=\"-20\" />\n")));
}

// The empty name becomes default_poem.xml as soon as the file is read, and that name is what the
// next save writes.
void TestSettings::emptyFileElementBecomesDefaultPoemAtNextSave()
{
    ConfigManager config;
    QVERIFY(testfiles::Write(
        m_path, "<HealthSetting><ReminderMode><File></File></ReminderMode></HealthSetting>"));
    QVERIFY(config.Load());
    QCOMPARE(config.GetHealthSetting()->PoemFile, std::string("default_poem.xml"));
    QVERIFY(config.Save());
    QCOMPARE(config.GetHealthSetting()->PoemFile, std::string("default_poem.xml"));
    QVERIFY(testfiles::Read(m_path).contains("<File>default_poem.xml</File>"));
}

// The entry exists before Load, so its absence afterwards shows that reading 0 removed it. The
// record has no other way to show that.
void TestSettings::autoStartupZeroRemovesTheEntry()
{
    ConfigManager config; // its defaults register start-up, as at every start
    QVERIFY(EntryExists());
    QVERIFY(testfiles::Write(m_path, "<HealthSetting><AutoStartup value=\"0\" /></HealthSetting>"));
    QVERIFY(config.Load());
    QVERIFY(!EntryExists());
    QCOMPARE(config.GetHealthSetting()->IsAutoStartup(), 0);
    config.GetHealthSetting()->SetAutoStartup(1);
    QVERIFY(EntryExists());
}

// A file with no root element at all counts as damaged. One that only lacks the poem name does
// not.
void TestSettings::withoutAPoemNameTheDefaultPoemIsShown_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("damaged"); // no element at all: kept as .bak, defaults written

    QTest::newRow("File element missing")
        << QByteArray("<HealthSetting><ReminderMode /><ReminderInterval value=\"17\" />"
                      "</HealthSetting>")
        << false;
    QTest::newRow("ReminderMode missing")
        << QByteArray("<HealthSetting><ReminderInterval value=\"17\" /></HealthSetting>") << false;
    QTest::newRow("File element empty")
        << QByteArray("<HealthSetting><ReminderInterval value=\"17\" /><ReminderMode><File />"
                      "</ReminderMode></HealthSetting>")
        << false;
    QTest::newRow("declaration only") << testfiles::Fixture("declaration_only.xml") << true;
    QTest::newRow("comment only") << QByteArray(
                                         "<?xml version=\"1.0\" ?>\n<!-- <HealthSetting /> -->\n")
                                  << true;
}

void TestSettings::withoutAPoemNameTheDefaultPoemIsShown()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, damaged);
    QVERIFY(!xml.isEmpty());
    QVERIFY(testfiles::Write(m_path, xml));
    // The default poem is deleted, so the later LoadPoem has to make it again from the built-in
    // lines.
    const QString poemPath = QString::fromStdString(GetDataDirectory() + "default_poem.xml");
    QFile::remove(poemPath);

    // The process's config reads the file on this first call, as it would at start-up.
    ConfigManager* config = ConfigManager::Instance(); // as at start
    HealthSetting* s = config->GetHealthSetting();
    QCOMPARE(s->PoemFile, std::string("default_poem.xml"));
    // 17 comes from the file. Reading it shows that the rest of an intact file is still taken when
    // the poem name is missing.
    QCOMPARE(s->GetReminderInterval(), damaged ? 40 : 17);

    const QByteArray logged = LogText();
    if (damaged)
    {
        // A damaged file is copied byte for byte to .bak before the defaults replace it.
        QCOMPARE(testfiles::Read(m_path + ".bak"), xml);
        QCOMPARE(testfiles::Read(m_path), testfiles::WrittenFixture("default_HealthSetting.xml"));
        QVERIFY(logged.contains(testfiles::WithLineEnds(
            ":Config File HealthSetting.xml is damaged, kept a copy as HealthSetting.xml.bak\n")));
        QVERIFY(logged.contains(testfiles::WithLineEnds(
            ":Default Config File not found, generate New Config File HealthSetting.xml\n")));
        QVERIFY(!logged.contains("Load Config HealthSetting.xml Successfully"));
    }
    else
    {
        QCOMPARE(testfiles::Read(m_path), xml); // reading never writes
        QVERIFY(!QFile::exists(QString::fromStdString(m_path + ".bak")));
        // The success line must be the log's last line, so nothing was logged after the read.
        QVERIFY(logged.endsWith(
            testfiles::WithLineEnds(":Load Config HealthSetting.xml Successfully\n")));
    }

    // The reminder reads the poem the record names: the default one, made anew.
    Poem poem;
    QVERIFY(LoadPoem(&poem, s->PoemFile));
    QCOMPARE(poem.GetLineCount(), kDefaultPoemLineCount);
    QCOMPARE(QString::fromStdString(poem.GetLine(0)->GetText()),
             QString::fromUtf8(DefaultPoemLines[0]));
    QVERIFY(QFile::exists(poemPath));
    // Making the default poem again must not log a refusal.
    QVERIFY(!LogText().contains("refused"));
    QVERIFY(QFile::remove(poemPath));
}

void TestSettings::numbersBeyondIntAreOutOfRange_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // root builds a file with the element directly under HealthSetting; background puts it inside
    // Background.
    const auto root = [](const char* name, const char* v)
    { return QByteArray("<HealthSetting><") + name + " value=\"" + v + "\" /></HealthSetting>"; };
    const auto background = [](const char* name, const char* v)
    {
        return QByteArray("<HealthSetting><Background><") + name + " value=\"" + v +
               "\" /></Background></HealthSetting>";
    };
    // Each value, cut to its low 32 bits, would be one the field accepts.
    QTest::newRow("interval 2^32+60 refused")
        << root("ReminderInterval", "4294967356") << "interval"
        << "40";
    QTest::newRow("interval -2^32+50 refused")
        << root("ReminderInterval", "-4294967246") << "interval"
        << "40";
    QTest::newRow("life 2^32+10 refused") << root("ReminderWindowLife", "4294967306") << "life"
                                          << "3";
    QTest::newRow("red 2^32+40 capped") << background("Red", "4294967336") << "red"
                                        << "255";
    // 2^31 saturates to int's largest value, and the colour cap then brings it to 255.
    QTest::newRow("red 2^31 capped") << background("Red", "2147483648") << "red"
                                     << "255";
    // Below int's range the read stops at int's smallest value, and negative colours are kept as
    // they are.
    QTest::newRow("red -2^31-1 at int's end") << background("Red", "-2147483649") << "red"
                                              << "-2147483648";
    QTest::newRow("green -99999999999 at int's end")
        << background("Green", "-99999999999") << "green"
        << "-2147483648";
    QTest::newRow("position 2^32 refused") << background("PositionType", "4294967296") << "position"
                                           << "1";
    // 2^32 would wrap to 0 (off), but saturates to a nonzero value and so reads as on.
    QTest::newRow("usePhoto 2^32 is on") << background("UsePhoto", "4294967296") << "usePhoto"
                                         << "1";
    QTest::newRow("autoStartup 2^32 is on") << root("AutoStartup", "4294967296") << "autoStartup"
                                            << "1";
}

void TestSettings::numbersBeyondIntAreOutOfRange()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    ConfigManager config;
    QVERIFY(testfiles::Write(m_path, xml));
    QVERIFY(config.Load());
    QCOMPARE(Field(*config.GetHealthSetting(), field), expected);
    // Some rows turn auto-start off through Load. Setting 1 changes it back and registers again.
    config.GetHealthSetting()->SetAutoStartup(1); // registered again, as at start
}

// backedUp says whether the damaged content is expected in .bak afterwards.
void TestSettings::damagedFileIsKeptBeforeDefaultsReplaceIt_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<bool>("backedUp");

    QTest::newRow("malformed") << testfiles::Fixture("malformed_HealthSetting.xml") << true;
    // Nothing to keep, and an older copy must not be lost to it.
    QTest::newRow("empty") << QByteArray() << false;
}

void TestSettings::damagedFileIsKeptBeforeDefaultsReplaceIt()
{
    QFETCH(QByteArray, damaged);
    QFETCH(bool, backedUp);

    const std::string backup = m_path + ".bak";
    // An older .bak is written first, to show whether it gets replaced.
    QVERIFY(testfiles::Write(backup, "an older copy"));
    QVERIFY(testfiles::Write(m_path, damaged));

    ConfigManager config;
    QVERIFY(config.Load());
    // Both a malformed file and an empty one count as damaged, so the defaults are written in
    // their place.
    QCOMPARE(testfiles::Read(m_path), testfiles::WrittenFixture("default_HealthSetting.xml"));
    // The empty row leaves the older copy unchanged, since an empty file has nothing to keep.
    QCOMPARE(testfiles::Read(backup), backedUp ? damaged : QByteArray("an older copy"));

    // The log holds this test's lines only.
    const QByteArray logged = LogText();
    QCOMPARE(
        logged.contains(testfiles::WithLineEnds(
            ":Config File HealthSetting.xml is damaged, kept a copy as HealthSetting.xml.bak\n")),
        backedUp);
    QVERIFY(logged.contains(testfiles::WithLineEnds(
        ":Default Config File not found, generate New Config File HealthSetting.xml\n")));
}

void TestSettings::aFolderInThePlaceOfTheFile()
{
    // Neither read (TinyXML would take the folder's size for a length) nor
    // replaced, even by root.
    QVERIFY(QDir().mkpath(QString::fromStdString(m_path)));
    // Load and Save both fail on the folder. No copy is made, and the rmdir at the end succeeds
    // only if the folder is still there and empty.
    ConfigManager config;
    QVERIFY(!config.Load());
    QVERIFY(!config.Save());
    QVERIFY(!QFile::exists(QString::fromStdString(m_path + ".bak")));
    QVERIFY(QDir().rmdir(QString::fromStdString(m_path)));
}

// The damaged file may be replaced only once its copy is kept. The folder in .bak's place makes
// the copy fail.
void TestSettings::damagedFileStaysWhenNoCopyCanBeKept()
{
    const QByteArray damaged = testfiles::Fixture("malformed_HealthSetting.xml");
    const QString backup = QString::fromStdString(m_path + ".bak");
    QVERIFY(QDir().mkpath(backup)); // the copy cannot be written
    QVERIFY(testfiles::Write(m_path, damaged));

    ConfigManager config;
    // Load reports failure, yet the record still holds its defaults, as the interval check shows.
    QVERIFY(!config.Load());
    QCOMPARE(testfiles::Read(m_path), damaged);
    QCOMPARE(config.GetHealthSetting()->GetReminderInterval(), 40); // the defaults, in memory
    QVERIFY(LogText().contains(
        testfiles::WithLineEnds("Config File HealthSetting.xml is damaged and no copy could be "
                                "kept; left it as it is\n")));
    QVERIFY(QDir().rmdir(backup));
}

void TestSettings::everyFieldSurvivesSaveAndLoad()
{
    // Every value differs from its default and from the other fields.
    ConfigManager saved;
    // Every setter used here is one whose value must round-trip through the file unchanged.
    HealthSetting* s = saved.GetHealthSetting();
    QVERIFY(s->SetReminderInterval(17));
    QVERIFY(s->SetReminderWindowLife(7));
    s->SetRed(11);
    s->SetGreen(22);
    s->SetBlue(33);
    s->SetUsePhoto(1);
    s->SetPositionType(2);
    s->SetPhoto("/home/me/a photo.jpg");
    s->PoemFile = "spring.xml";
    s->Author = "Ann";
    s->Info = "Rest your eyes";
    s->SetAutoStartup(0);
    QVERIFY(saved.Save());

    ConfigManager loaded;
    QVERIFY(loaded.Load());
    for (const char* field : {"interval", "life", "red", "green", "blue", "usePhoto", "position",
                              "photo", "poemFile", "author", "info", "autoStartup"})
        QCOMPARE(Field(*loaded.GetHealthSetting(), field), Field(*s, field));
    // Red 11, green 22 and blue 33 are 0x0B, 0x16 and 0x21, giving 0xFF0B1621.
    QCOMPARE(loaded.GetHealthSetting()->GetBackgroundColor(), 0xFF0B1621u);
    s->SetAutoStartup(1); // registered again, as at start
}

// Each row gives a field's name as stored in HealthSetting::kFields, its default, its range, and
// what is read back after min - 1 or max + 1 is set, saved and loaded.
void TestSettings::numberFieldAtItsEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("byDefault");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("belowMinReads"); // min - 1 set, saved and loaded
    QTest::addColumn<int>("aboveMaxReads");

    // Auto-start is a flag: -1 and 2 are both nonzero and read back as 1.
    QTest::newRow("auto startup") << "AutoStartup" << 1 << 0 << 1 << 1 << 1;
    // The interval setter refuses values outside its range, so the saved record keeps 40.
    QTest::newRow("interval refused outside") << "ReminderInterval" << 40 << 5 << 200 << 40 << 40;
    QTest::newRow("life refused outside") << "ReminderWindowLife" << 3 << 2 << 20 << 3 << 3;
    // Only the top of a colour is capped; a negative one is kept as it is.
    QTest::newRow("red") << "Red" << 255 << 0 << 255 << -1 << 255;
    QTest::newRow("green") << "Green" << 255 << 0 << 255 << -1 << 255;
    QTest::newRow("blue") << "Blue" << 255 << 0 << 255 << -1 << 255;
    // Use-photo starts off, but -1 and 2 both read back as on.
    QTest::newRow("use photo is a flag") << "UsePhoto" << 0 << 0 << 1 << 1 << 1;
    QTest::newRow("position refused outside") << "PositionType" << 1 << 0 << 2 << 1 << 1;
}

void TestSettings::numberFieldAtItsEnds()
{
    QFETCH(QString, name);
    QFETCH(int, byDefault);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, belowMinReads);
    QFETCH(int, aboveMaxReads);

    // The table is searched by name, and the last match wins. The row must have a setNumber, so
    // text fields cannot be used here.
    const HealthSetting::Field* field = nullptr;
    for (const HealthSetting::Field* row : HealthSetting::kFields)
        if (name == QLatin1String(row->name))
            field = row;
    QVERIFY(field != nullptr && field->setNumber != nullptr);
    QCOMPARE(field->min, min);
    QCOMPARE(field->max, max);

    // fresh holds the defaults that every loaded record is compared against.
    ConfigManager fresh;
    QCOMPARE(field->number(*fresh.GetHealthSetting()), byDefault);

    // Each pair is the value written and the value expected back after a save and a load.
    const std::pair<int, int> cases[] = {
        {min, min}, {max, max}, {min - 1, belowMinReads}, {max + 1, aboveMaxReads}};
    for (const auto& [written, read] : cases)
    {
        // A new record for each case, so only the tested field differs from the defaults in the
        // file.
        ConfigManager saved;
        field->setNumber(*saved.GetHealthSetting(), written);
        QVERIFY(saved.Save());
        ConfigManager loaded;
        QVERIFY(loaded.Load());
        QCOMPARE(field->number(*loaded.GetHealthSetting()), read);
        // The other fields keep their defaults.
        for (const HealthSetting::Field* other : HealthSetting::kFields)
            if (other != field && other->number != nullptr)
                QCOMPARE(other->number(*loaded.GetHealthSetting()),
                         other->number(*fresh.GetHealthSetting()));
    }
    // A case may have turned auto-start off through the saved file; this registers it again.
    fresh.GetHealthSetting()->SetAutoStartup(1); // registered again, as at start
}

void TestSettings::breakRulesFile_data()
{
    // rewritten means that, after Load, the file on disk holds the defaults instead of what was
    // written.
    QTest::addColumn<QByteArray>("file"); // "missing" for none
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<bool>("follow");
    QTest::addColumn<bool>("rewritten"); // the defaults written in its place

    const auto rules = [](const char* minutes, const char* hold, const char* follow)
    {
        return QByteArray("<BreakRules><NaturalBreak value=\"") + minutes +
               "\" /><HoldForFullScreen value=\"" + hold + "\" /><FollowPointer value=\"" + follow +
               "\" /></BreakRules>";
    };
    // The defaults are 5 minutes, with holding and following on.
    QTest::newRow("missing") << QByteArray("missing") << 5 << true << true << true;
    QTest::newRow("read") << rules("12", "0", "0") << 12 << false << false << false;
    QTest::newRow("off") << rules("0", "1", "1") << 0 << true << true << false;
    // Minutes are held within 0 to 60: 99 gives 60 and -3 gives 0. The file itself is left as
    // written.
    QTest::newRow("minutes held at 60") << rules("99", "1", "1") << 60 << true << true << false;
    QTest::newRow("minutes held at 0") << rules("-3", "1", "1") << 0 << true << true << false;
    // Missing elements take their defaults, and the file is not rewritten.
    QTest::newRow("element missing") << QByteArray("<BreakRules />") << 5 << true << true << false;
    // A file that cannot be parsed is kept as .bak and replaced by the defaults.
    QTest::newRow("damaged") << QByteArray("<BreakRules><NaturalBreak") << 5 << true << true
                             << true;
}

void TestSettings::breakRulesFile()
{
    QFETCH(QByteArray, file);
    QFETCH(int, minutes);
    QFETCH(bool, hold);
    QFETCH(bool, follow);
    QFETCH(bool, rewritten);

    // Both rule files are removed first, so each row starts from exactly the file it names.
    const std::string path = BreakRules::FilePath();
    QFile::remove(QString::fromStdString(path));
    QFile::remove(QString::fromStdString(path + ".bak"));
    if (file != "missing")
        QVERIFY(testfiles::Write(path, file));
    // The settings file is saved and snapshotted here, so the last check can show that loading the
    // rules did not touch it.
    QVERIFY(ConfigManager::Instance()->Save());
    const QByteArray settings = testfiles::Read(m_path);

    BreakRules rules;
    // Load must set every field, even those missing from the file, so the 33 cannot survive.
    rules.naturalBreakMinutes = 33; // whatever was there before is not kept
    QVERIFY(rules.Load());
    QCOMPARE(rules.naturalBreakMinutes, minutes);
    QCOMPARE(rules.holdForFullScreen, hold);
    QCOMPARE(rules.followPointer, follow);

    // A second Load reads the file as it is now, so it shows what the first Load left on disk.
    BreakRules written;
    written.naturalBreakMinutes = -1;
    QVERIFY(written.Load());
    QCOMPARE(written.naturalBreakMinutes, minutes); // on disk as read
    // Only the damaged row leaves a .bak copy. Every other row expects it to read as empty.
    QCOMPARE(testfiles::Read(path + ".bak"),
             file == "<BreakRules><NaturalBreak" ? file : QByteArray());
    if (!rewritten)
        QCOMPARE(testfiles::Read(path), file);
    // The settings file is none of its business.
    QCOMPARE(testfiles::Read(m_path), settings);
}

// Rule values must be whole decimal numbers, apart from surrounding blanks and a sign. Anything
// else takes its default and is logged. Numbers beyond int are held at the field's end without
// being logged.
void TestSettings::breakRulesValueNotANumber_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected"); // minutes, or 0/1 for a check box
    QTest::addColumn<bool>("logged");  // taken as not a number

    // The file's other fields hold 12, 0 and 0: none is a default.
    QTest::newRow("minutes a word") << "NaturalBreak" << QByteArray("abc") << 5 << true;
    // Unlike the settings file's atoi-like reading, trailing text makes the whole value not a
    // number.
    QTest::newRow("minutes before a word")
        << "NaturalBreak" << QByteArray("12 minutes") << 5 << true;
    QTest::newRow("minutes empty") << "NaturalBreak" << QByteArray("") << 5 << true;
    QTest::newRow("minutes in hex") << "NaturalBreak" << QByteArray("0x10") << 5 << true;
    QTest::newRow("minutes with blanks and sign")
        << "NaturalBreak" << QByteArray(" +7 ") << 7 << false;
    QTest::newRow("hold true") << "HoldForFullScreen" << QByteArray("true") << 1 << true;
    QTest::newRow("follow yes") << "FollowPointer" << QByteArray("yes") << 1 << true;
    QTest::newRow("hold 1") << "HoldForFullScreen" << QByteArray("1") << 1 << false;
    QTest::newRow("follow 0") << "FollowPointer" << QByteArray("0") << 0 << false;
    // Beyond int: held at the field's end, never wrapped into it.
    QTest::newRow("minutes 2^32+40") << "NaturalBreak" << QByteArray("4294967336") << 60 << false;
    QTest::newRow("minutes 2^31") << "NaturalBreak" << QByteArray("2147483648") << 60 << false;
    QTest::newRow("minutes -2^31-1") << "NaturalBreak" << QByteArray("-2147483649") << 0 << false;
    QTest::newRow("minutes -99999999999")
        << "NaturalBreak" << QByteArray("-99999999999") << 0 << false;
    // For a check box, any nonzero number is on, and 2^32 saturates instead of wrapping to 0.
    QTest::newRow("hold 2^32") << "HoldForFullScreen" << QByteArray("4294967296") << 1 << false;
    QTest::newRow("follow -2^32") << "FollowPointer" << QByteArray("-4294967296") << 1 << false;
}

void TestSettings::breakRulesValueNotANumber()
{
    QFETCH(QString, element);
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    QFETCH(bool, logged);

    // The untouched fields hold 12, 0 and 0, so a field that wrongly took its default would show.
    // The map writes the elements in name order.
    std::map<QString, QByteArray> values = {
        {"NaturalBreak", "12"}, {"HoldForFullScreen", "0"}, {"FollowPointer", "0"}};
    values[element] = value;
    QByteArray file = "<BreakRules>";
    for (const auto& [name, text] : values)
        file += "<" + name.toLatin1() + " value=\"" + text + "\" />";
    file += "</BreakRules>";
    const std::string path = BreakRules::FilePath();
    QVERIFY(testfiles::Write(path, file));
    QFile::remove(QString::fromLatin1(LogFile::kFileName)); // a row without lines leaves it

    BreakRules rules;
    QVERIFY(rules.Load());
    const std::map<QString, int> read = {{"NaturalBreak", rules.naturalBreakMinutes},
                                         {"HoldForFullScreen", rules.holdForFullScreen},
                                         {"FollowPointer", rules.followPointer}};
    for (const auto& [name, number] : read)
        QCOMPARE(number, name == element ? expected : values[name].toInt());
    QCOMPARE(testfiles::Read(path), file); // the hand edit stays for the user to mend

    // The log line names the element and the default it took, for example ":Rules file
    // BreakRules.xml: NaturalBreak is not a number, took its default 5".
    const QByteArray line = ":Rules file BreakRules.xml: " + element.toLatin1() +
                            " is not a number, took its default " + QByteArray::number(expected) +
                            testfiles::kLineEnd;
    QCOMPARE(LogText().contains(line), logged);
    // Rows that expect no log line must not log any not-a-number line at all.
    QVERIFY(logged || !LogText().contains("is not a number"));
}

// Each row indexes BreakRules::kFields through one of its row constants and writes only that
// element.
void TestSettings::newRulesHeldInRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");

    // 127 has seven low bits set, and anything above it is held at 127.
    QTest::newRow("days: all seven") << int(BreakRules::kWorkDaysRow) << QByteArray("127") << 127;
    QTest::newRow("days: one past all")
        << int(BreakRules::kWorkDaysRow) << QByteArray("128") << 127;
    QTest::newRow("days: below none") << int(BreakRules::kWorkDaysRow) << QByteArray("-1") << 0;
    QTest::newRow("days: beyond int")
        << int(BreakRules::kWorkDaysRow) << QByteArray("4294967297") << 127;
    // Minutes of the day run from 0 to 1439, and values outside are held at the nearest end.
    QTest::newRow("from: the last minute")
        << int(BreakRules::kWorkFromRow) << QByteArray("1439") << 1439;
    QTest::newRow("from: one past the day")
        << int(BreakRules::kWorkFromRow) << QByteArray("1440") << 1439;
    QTest::newRow("to: below midnight") << int(BreakRules::kWorkToRow) << QByteArray("-30") << 0;
    // A word takes the default, 1080, which is 18 × 60 minutes.
    QTest::newRow("to: a word keeps 18:00")
        << int(BreakRules::kWorkToRow) << QByteArray("6pm") << 1080;
    QTest::newRow("calls: any number is on") << int(BreakRules::kCallsRow) << QByteArray("7") << 1;
    QTest::newRow("do-not-disturb: 0 is off")
        << int(BreakRules::kDoNotDisturbRow) << QByteArray("0") << 0;
    QTest::newRow("working hours: on") << int(BreakRules::kWorkingHoursRow) << QByteArray("1") << 1;
    QTest::newRow("monitors: every one")
        << int(BreakRules::kShowOnMonitorsRow) << QByteArray("1") << 1;
    QTest::newRow("monitors: the others dimmed, the last choice")
        << int(BreakRules::kShowOnMonitorsRow) << QByteArray("2") << 2;
    // For the monitor choice, a value outside 0 to 2 is not held at an end but falls back to 0.
    QTest::newRow("monitors: one past the last shows as before")
        << int(BreakRules::kShowOnMonitorsRow) << QByteArray("3") << 0;
    QTest::newRow("monitors: below the first shows as before")
        << int(BreakRules::kShowOnMonitorsRow) << QByteArray("-1") << 0;
    QTest::newRow("monitors: beyond int shows as before")
        << int(BreakRules::kShowOnMonitorsRow) << QByteArray("4294967297") << 0;
    QTest::newRow("monitors: a word keeps the pointer's")
        << int(BreakRules::kShowOnMonitorsRow) << QByteArray("all") << 0;
}

void TestSettings::newRulesHeldInRange()
{
    QFETCH(int, row);
    QFETCH(QByteArray, value);
    QFETCH(int, expected);

    // The file holds only this one element, so every other field must equal a default-constructed
    // BreakRules.
    const BreakRules::Field& field = BreakRules::kFields[row];
    const QByteArray file =
        QByteArray("<BreakRules><") + field.name + " value=\"" + value + "\" /></BreakRules>";
    QVERIFY(testfiles::Write(BreakRules::FilePath(), file));
    BreakRules rules;
    QVERIFY(rules.Load());
    const BreakRules defaults;
    for (const BreakRules::Field& other : BreakRules::kFields)
        QCOMPARE(other.get(rules), &other == &field ? expected : other.get(defaults));
}

// No windows are made here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
