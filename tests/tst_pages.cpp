/*
 * Drives the main window's pages offscreen: the main settings page, the poem editor, the Break
 * Rules page and the About page. It checks what the user sees and what lands in the settings file,
 * the poem files and BreakRules.xml. init replaces the process objects, clears poems and pictures
 * from the program directory and puts the settings at known values. It also hooks the dialogs:
 * every message box is recorded in m_boxes and answered with m_nAnswer, and a browse returns
 * m_browseAnswer. Each test then changes settings or files it needs at start, builds the window
 * with MakeSheet and acts through the form's widgets or the page's slots.
 */
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/settings/AutoStartup.h"
#include "core/settings/BreakRules.h"
#include "core/settings/ConfigManager.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"
#include "platform/files/AutoStartStore.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/poems/CPoemEditListBox.h"
#include "gui/poems/KRPoemEditorDlg.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/BreakRulesPage.h"
#include "gui/settings/CPhotoBrowseCtrl.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "platform/controls/ColorButton.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/LinkCtrl.h"
#include "platform/controls/SpinArrows.h"
#include "platform/services/SystemTray.h"
#include "ui_MainSettingDlg.h"

#include "DesktopIdle.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace
{
using testfiles::ProgramFile;

HealthSetting* Settings()
{
    return ConfigManager::Instance()->GetHealthSetting();
}

QString SettingsPath()
{
    return QString::fromStdString(ConfigManager::Instance()->GetConfigFilePath());
}

void LeaveBox(QLineEdit* edit)
{
    // A synthetic focus-out, as if Tab had left the box: the page checks and limits a number when
    // its box loses the focus, and this triggers that without moving real focus.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &focusOut);
}

void WritePoem(const char* name, const char* text)
{
    Poem poem;
    // A failed QVERIFY returns from this helper only, and the calling test goes on.
    QVERIFY(FillPoemByCString(&poem, text, name));
    QVERIFY(SavePoem(poem));
}

QStringList Items(const CPoemEditListBox* list)
{
    QStringList items;
    // Texts in the list's own order, not sorted.
    for (int i = 0; i < list->GetCount(); ++i)
        items << list->GetItemText(i);
    return items;
}
} // namespace

// Both editing pages, in a real main window (offscreen); message boxes and
// file and colour dialogs are answered by the test.
class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void numberOutOfRangeIsLimited_data();
    void numberOutOfRangeIsLimited();
    void emptyNumberBringsBackThePrevious();
    void numberBoxesTakeDigitsOnly_data();
    void numberBoxesTakeDigitsOnly();
    void arrowsStopAtTheirLimits();
    void uncommittedTickIsUndoneByTheMinute();
    void saveStoresEverythingAndWritesTheFile();
    void saveOfAShorterIntervalRemindsAtOnce();
    void failedSaveChangesStartUpAndWarns();
    void automaticColourIsTheSavedOne();
    void labelsAsTheUserSeesThem_data();
    void labelsAsTheUserSeesThem();
    void browsing();
    void vanishedPhotoAtStart();

    void firstShowingListsWithoutWriting_data();
    void firstShowingListsWithoutWriting();
    void insert_data();
    void insert();
    void queuedClicksListOnce();
    void choosingAPoemMakesItCurrent();
    void deleting();
    void deletingAFileThatIsGone();
    void noInPlaceEditing();
    void previewShowsTheCurrentPoem();

    void escapeHidesTheWindowNotThePage_data();
    void escapeHidesTheWindowNotThePage();
    void enterInANumberBoxTriggersNothing();
    void tabFollowsTheTemplates_data();
    void tabFollowsTheTemplates();
    void linksTakeThePalettesColour();
    void breakRulesApplyAtStart();
    void breakRulesAreReadOnce();
    void breakRulesPage_data();
    void breakRulesPage();
    void newRuleControlsSaveTheirOwnField_data();
    void newRuleControlsSaveTheirOwnField();
    void newRuleNumbersPastTheirLimits_data();
    void newRuleNumbersPastTheirLimits();
    void workingHoursShownFromTheFile();
    void eachRuleBoxSavesItsOwnRule_data();
    void eachRuleBoxSavesItsOwnRule();
    void pagesAreBuiltWhenFirstOpened();

private:
    KRMainSettingDlg* Page() const { return m_sheet->GetMainSettingPage(); }
    Ui::MainSettingDlg* Form() const { return Page()->GetUi(); }
    KRPoemEditorDlg* Editor() const { return g_pPoemEditorDlg; }
    void MakeSheet();

    std::unique_ptr<testfiles::ProcessObjects> m_process;
    std::unique_ptr<KindrestPropSheet> m_sheet;
    // Every message box the pages raise, in order.
    QList<platform::MessageBoxRequest> m_boxes;
    // The answer each box gets; IdOk unless a test changes it.
    int m_nAnswer = platform::IdOk;
    // The path a browse dialog returns; an empty optional means the dialog was cancelled.
    std::optional<QString> m_browseAnswer;
};

void TestPages::init()
{
    m_process = std::make_unique<testfiles::ProcessObjects>();
    platform::SetSystemTrayAvailableOverride(true);
    m_boxes.clear();
    m_nAnswer = platform::IdOk;
    // Message boxes and file browsing are answered by the test; the third answerer is left empty.
    platform::SetDialogAnswerers({
        [this](const platform::MessageBoxRequest& request)
        {
            m_boxes << request;
            return m_nAnswer;
        },
        [this](const QString&) { return m_browseAnswer; },
        {},
    });

    // Removes poems and pictures earlier tests left in the program directory, where the tests
    // write theirs.
    QDir program(QString::fromStdString(GetProgramDirectory()));
    for (const QString& name : program.entryList({"*.xml", "*.png"}, QDir::Files))
        QVERIFY(program.remove(name));
    // Known starting values: interval 40, window life 3, white, no photo, position 1, auto start
    // on and the default poem; several checks below rely on 40 and 3.
    HealthSetting* s = Settings();
    QVERIFY(s->SetReminderInterval(40));
    QVERIFY(s->SetReminderWindowLife(3));
    s->SetRed(255);
    s->SetGreen(255);
    s->SetBlue(255);
    s->SetUsePhoto(0);
    s->SetPhoto("");
    s->SetPositionType(1);
    s->SetAutoStartup(1);
    s->PoemFile = "default_poem.xml";
}

void TestPages::MakeSheet()
{
    // Tests change settings and files before calling this, so the window reads them as it would at
    // program start.
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    testfiles::IgnoreDesktopIdle(m_sheet->GetMainSettingPage());
}

void TestPages::cleanup()
{
    // init in reverse: the window goes, its deferred deletions run, and the dialog hooks are
    // removed before the process objects.
    m_sheet.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetDialogAnswerers({});
    m_process.reset();
}

void TestPages::numberOutOfRangeIsLimited_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("shown");

    // The two boxes' ranges: interval 5 to 200, window life 2 to 20.
    const QString interval = QStringLiteral("Enter an integer between 5 and 200.");
    const QString life = QStringLiteral("Enter an integer between 2 and 20.");
    // Out of range, the box takes the nearest limit: 300 becomes 200 and 4 becomes 5.
    QTest::newRow("interval 300") << "interval"
                                  << "300" << interval << "200";
    QTest::newRow("interval 4") << "interval"
                                << "4" << interval << "5";
    // Too many digits for an int is still a number out of range.
    QTest::newRow("interval 99999999999") << "interval"
                                          << "99999999999" << interval << "200";
    QTest::newRow("life 21") << "life"
                             << "21" << life << "20";
    QTest::newRow("life 99999999999") << "life"
                                      << "99999999999" << life << "20";
}

void TestPages::numberOutOfRangeIsLimited()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(QString, shown);

    MakeSheet();
    QLineEdit* edit = box == "interval" ? Form()->editInterval : Form()->editLifeTime;
    platform::SpinArrows* arrows = box == "interval" ? Form()->spinInterval : Form()->spinLifeTime;
    edit->setText(typed);
    LeaveBox(edit);
    // Exactly one warning for one focus-out.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, warning);
    // The caption ends with a blank.
    QCOMPARE(m_boxes[0].caption, QStringLiteral("Kindrest "));
    QCOMPARE(edit->text(), shown);
    // The arrows follow the limited value.
    QCOMPARE(arrows->GetPos(), shown.toInt());
    QCOMPARE(Settings()->GetReminderInterval(), 40); // nothing saved yet
}

void TestPages::numberBoxesTakeDigitsOnly_data()
{
    QTest::addColumn<QString>("box"); // "interval", "life", "natural" (the Break Rules page)
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    for (const char* box : {"interval", "life", "natural"})
    {
        // addRow takes a printf format, so each of the three boxes gets three rows.
        QTest::addRow("%s: digits", box) << box << "0123456789"
                                         << "0123456789";
        // Only the digits stay: "-4a 5+" gives "45".
        QTest::addRow("%s: a sign, letters, a space", box) << box << "-4a 5+"
                                                           << "45";
        // Digits of other scripts are refused too: only the ASCII 1 stays.
        QTest::addRow("%s: other digits", box) << box << QStringLiteral("1\u0662\uff13") << "1";
    }
}

void TestPages::numberBoxesTakeDigitsOnly()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    MakeSheet();
    QLineEdit* edit = nullptr;
    if (box == "natural")
    {
        // Page 2 is the Break Rules page, built only when first shown, so it is looked up after
        // being activated.
        QVERIFY(m_sheet->SetActivePage(2));
        auto* page = m_sheet->findChild<BreakRulesPage*>();
        QVERIFY(page != nullptr);
        edit = page->GetMinutesBox();
    }
    else
        edit = box == "interval" ? Form()->editInterval : Form()->editLifeTime;
    edit->clear();
    // Each letter as the keyboard gives it, non-Latin digits too.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(edit->text(), shown);
}

void TestPages::emptyNumberBringsBackThePrevious()
{
    MakeSheet();
    Form()->editLifeTime->clear();
    LeaveBox(Form()->editLifeTime);
    // An empty box warns once and gets back its last value, 3 from init, instead of being limited.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, QStringLiteral("Enter an integer."));
    QCOMPARE(Form()->editLifeTime->text(), QStringLiteral("3"));
}

void TestPages::arrowsStopAtTheirLimits()
{
    MakeSheet();
    Form()->editInterval->setText(QStringLiteral("200"));
    LeaveBox(Form()->editInterval);
    // 200 is the upper limit, so a step up leaves it there, and a step down then gives 199.
    Form()->spinInterval->Step(+1);
    QCOMPARE(Form()->editInterval->text(), QStringLiteral("200"));
    QCOMPARE(Form()->spinInterval->GetPos(), 200);
    Form()->spinInterval->Step(-1);
    QCOMPARE(Form()->editInterval->text(), QStringLiteral("199"));

    // Life starts at 3: one step down reaches the lower limit 2, and a second stays there.
    Form()->spinLifeTime->Step(-1);
    QCOMPARE(Form()->editLifeTime->text(), QStringLiteral("2"));
    Form()->spinLifeTime->Step(-1);
    QCOMPARE(Form()->editLifeTime->text(), QStringLiteral("2"));
    // The arrows only stop at their limits; they never warn.
    QVERIFY(m_boxes.isEmpty());
}

void TestPages::uncommittedTickIsUndoneByTheMinute()
{
    // A real 8x8 picture, so the photo box is enabled and can be ticked.
    const QString photo = ProgramFile("photo.png");
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(photo));
    Settings()->SetPhoto(photo.toStdString());
    MakeSheet();
    QVERIFY(Form()->checkUsePhoto->isEnabled());
    Form()->checkUsePhoto->setChecked(true);
    Form()->comboPosition->setCurrentIndex(0);
    Page()->OnTimer(KRMainSettingDlg::kReminderTimerId);
    // One reminder timer tick undoes changes not saved: the tick and the position go back to the
    // stored no photo and position 1.
    QVERIFY(!Form()->checkUsePhoto->isChecked());
    QCOMPARE(Form()->comboPosition->currentIndex(), 1);
}

void TestPages::saveStoresEverythingAndWritesTheFile()
{
    const QString photo = ProgramFile("photo.png");
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(photo));
    MakeSheet();
    // Choices that refresh the whole page come before typing, which they would undo.
    Form()->buttonColor->SelectColor(QColor(10, 20, 30));
    m_browseAnswer = photo;
    Form()->editPhotoPath->OnBrowse();
    Form()->editInterval->setText(QStringLiteral("25"));
    Form()->editLifeTime->setText(QStringLiteral("4"));
    Form()->checkUsePhoto->setChecked(true);
    Form()->comboPosition->setCurrentIndex(0);
    // A real mouse click on Save, through the button's signal.
    QTest::mouseClick(Form()->buttonSave, Qt::LeftButton);

    HealthSetting* s = Settings();
    QCOMPARE(s->GetReminderInterval(), 25);
    QCOMPARE(s->GetReminderWindowLife(), 4);
    // 10, 20 and 30 packed as 0xFF0A141E: an opaque alpha byte, then red, green and blue.
    QCOMPARE(s->GetBackgroundColor(), 0xFF0A141Eu);
    QCOMPARE(s->IsUsePhoto(), 1);
    std::string saved;
    s->GetPhoto(saved);
    QCOMPARE(QString::fromStdString(saved), photo);
    QCOMPARE(s->GetPositionType(), 0);
    const QByteArray file = testfiles::Read(SettingsPath());
    // The file on disk is written, not just the record in memory.
    QVERIFY(file.contains("<ReminderInterval value=\"25\" />"));
    QVERIFY(file.contains("<Photo>" + photo.toUtf8() + "</Photo>"));
    // The countdown starts again at the new interval.
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 25 Minutes"));
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QVERIFY(m_boxes.isEmpty());
}

void TestPages::saveOfAShorterIntervalRemindsAtOnce()
{
    MakeSheet();
    // Thirty ticks pass before the interval drops to 20, below that count, so saving must show the
    // reminder at once.
    for (int i = 0; i < 30; ++i)
        Page()->OnTimer(KRMainSettingDlg::kReminderTimerId);
    Form()->editInterval->setText(QStringLiteral("20"));
    Page()->OnSave();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    QCOMPARE(Page()->GetAlertMode(), int(AlertMode_Reminder));
}

void TestPages::failedSaveChangesStartUpAndWarns()
{
    MakeSheet();
    // Auto start was on from init, so the start-up entry exists before saving.
    QVERIFY(testfiles::RunEntryExists(kRunEntryName));
    QVERIFY(QFile::remove(SettingsPath()));
    QVERIFY(QDir().mkpath(SettingsPath())); // the file cannot be written
    Form()->checkAutoStartup->setChecked(false);
    Form()->editInterval->setText(QStringLiteral("50"));
    Page()->OnSave();

    // The start-up entry is removed although writing the settings failed.
    QVERIFY(!testfiles::RunEntryExists(kRunEntryName));
    QCOMPARE(Settings()->GetReminderInterval(), 50); // the record takes the values
    QCOMPARE(m_boxes.size(), 1);
    // The warning names the path and says the values hold only for this run.
    QVERIFY(m_boxes[0].text.contains(SettingsPath()));
    QVERIFY(m_boxes[0].text.contains(QStringLiteral("apply until Kindrest ends")));
    // Removes the folder so later tests can write the file again.
    QVERIFY(QDir().rmdir(SettingsPath()));
}

void TestPages::automaticColourIsTheSavedOne()
{
    Settings()->SetRed(200);
    Settings()->SetGreen(100);
    Settings()->SetBlue(50);
    MakeSheet();
    // Blue is chosen, then Automatic; saving must store the colour held at start, 200, 100, 50
    // packed as 0xFFC86432, not blue.
    Form()->buttonColor->SelectColor(Qt::blue);
    Form()->buttonColor->SelectAutomatic();
    Page()->OnSave();
    QCOMPARE(Settings()->GetBackgroundColor(), 0xFFC86432u);
}

void TestPages::labelsAsTheUserSeesThem_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    // The first page's caption keeps its leading blank in the navigation bar.
    QTest::newRow("first page's caption") << "navigationPage0"
                                          << " Main Settings";
    // Object names of the colour button's two entries.
    QTest::newRow("colour button's automatic entry") << "automatic"
                                                     << "Automatic";
    QTest::newRow("colour button's dialog entry") << "other"
                                                  << "Other";
}

void TestPages::labelsAsTheUserSeesThem()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    MakeSheet();
    // Exactly one button of that name in the whole window.
    const QList<QAbstractButton*> found = m_sheet->findChildren<QAbstractButton*>(objectName);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->text(), text);
}

void TestPages::browsing()
{
    const QString first = ProgramFile("first.png");
    const QString second = ProgramFile("second.png");
    // Two real pictures; the first is the saved photo, in use.
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(first));
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(second));
    Settings()->SetPhoto(first.toStdString());
    Settings()->SetUsePhoto(1);
    MakeSheet();
    QCOMPARE(Form()->editPhotoPath->text(), first);

    m_browseAnswer = second;
    Form()->editPhotoPath->OnBrowse();
    QCOMPARE(Form()->editPhotoPath->text(), second);
    QVERIFY(Form()->checkUsePhoto->isEnabled());
    QVERIFY(Form()->checkUsePhoto->isChecked()); // the saved choice

    // A wrong path typed, then the dialog cancelled: the last good path is back.
    Form()->editPhotoPath->setText(ProgramFile("nowhere.png"));
    m_browseAnswer.reset();
    Form()->editPhotoPath->OnBrowse();
    QCOMPARE(Form()->editPhotoPath->text(), second);
    QVERIFY(!Form()->checkUsePhoto->isEnabled());
}

void TestPages::vanishedPhotoAtStart()
{
    // A saved photo whose file is gone is dropped at start: the box is empty and unticked, and
    // saving stores no photo and use-photo 0.
    Settings()->SetPhoto(ProgramFile("gone.png").toStdString());
    Settings()->SetUsePhoto(1);
    MakeSheet();
    QCOMPARE(Form()->editPhotoPath->text(), QString());
    QVERIFY(!Form()->checkUsePhoto->isEnabled());
    QVERIFY(!Form()->checkUsePhoto->isChecked());
    Page()->OnSave();
    std::string photo;
    Settings()->GetPhoto(photo);
    QCOMPARE(photo, std::string());
    QCOMPARE(Settings()->IsUsePhoto(), 0);
}

void TestPages::firstShowingListsWithoutWriting_data()
{
    QTest::addColumn<QString>("poemFile");
    QTest::addColumn<QString>("shown");
    // A listed poem is shown as current; a missing one shows default_poem.xml while the setting
    // keeps the missing name.
    QTest::newRow("listed") << "b.xml"
                            << "b.xml";
    QTest::newRow("not listed") << "gone.xml"
                                << "default_poem.xml";
}

void TestPages::firstShowingListsWithoutWriting()
{
    QFETCH(QString, poemFile);
    QFETCH(QString, shown);

    WritePoem("a", "A");
    WritePoem("b", "B");
    WritePoem("c", "C");
    Settings()->PoemFile = poemFile.toStdString();
    MakeSheet();
    // Saved once so the file is settled before the page opens; the byte comparison then shows that
    // opening wrote nothing.
    QVERIFY(ConfigManager::Instance()->Save());
    const QByteArray before = testfiles::Read(SettingsPath());

    QVERIFY(m_sheet->SetActivePage(1));
    CPoemEditListBox* list = Editor()->GetList();
    QStringList items = Items(list);
    // The listing order is not fixed, so the names are sorted before comparing.
    items.sort();
    QCOMPARE(items, (QStringList{"a.xml", "b.xml", "c.xml"}));
    QCOMPARE(Editor()->findChild<QLineEdit*>(QStringLiteral("editCurrentPoem"))->text(), shown);
    QCOMPARE(QString::fromStdString(Settings()->PoemFile), poemFile);
    QCOMPARE(testfiles::Read(SettingsPath()), before);

    // Leaving and reopening lists the folder again without duplicates: still three.
    QVERIFY(m_sheet->SetActivePage(0));
    QVERIFY(m_sheet->SetActivePage(1));
    QCOMPARE(list->GetCount(), 3);
}

void TestPages::insert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("boxCaption");
    QTest::addColumn<int>("boxIcon");

    // Each failing row gives the start of its warning, its caption and its icon; the last row
    // succeeds and expects no box, with 0 as the icon.
    QTest::newRow("no name") << ""
                             << "A line"
                             << "Please set poem name!"
                             << "Do it first" << int(platform::MessageIcon::Exclamation);
    QTest::newRow("taken") << "a"
                           << "A line"
                           << "Poem with the same name already existed in the program directory."
                           << "Poem already exist" << int(platform::MessageIcon::Exclamation);
    QTest::newRow("slash") << "x/y"
                           << "A line"
                           << "A poem name cannot contain \"/\" or \"\\\"."
                           << "Poem name not allowed" << int(platform::MessageIcon::Exclamation);
    // A name of 300 letters passes the name checks, but writing the file fails and gives a Stop
    // box.
    QTest::newRow("too long to write") << QString(300, 'n') << "A line"
                                       << "The poem could not be written to"
                                       << "Kindrest " << int(platform::MessageIcon::Stop);
    QTest::newRow("added") << "spring"
                           << "First\nSecond" << QString() << QString() << 0;
}

void TestPages::insert()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, boxText);
    QFETCH(QString, boxCaption);
    QFETCH(int, boxIcon);

    WritePoem("a", "A");
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(1));
    auto* nameBox = Editor()->findChild<QLineEdit*>(QStringLiteral("editPoemName"));
    auto* textBox = Editor()->findChild<QPlainTextEdit*>(QStringLiteral("editPoemText"));
    nameBox->setText(name);
    textBox->setPlainText(text);
    // a.xml's bytes, to show a failed insert leaves the existing poem untouched.
    const QByteArray taken = testfiles::Read(ProgramFile("a.xml"));

    Editor()->OnInsert();

    if (boxText.isEmpty())
    {
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(Editor()->GetList()->GetCount(), 2);
        Poem poem;
        // LoadPoem takes the file name with its .xml.
        QVERIFY(LoadPoem(&poem, (name + ".xml").toStdString()));
        QCOMPARE(poem.GetLineCount(), 2); // typed lines became CR LF separated lines
        QCOMPARE(nameBox->text(), name);
        QCOMPARE(textBox->toPlainText(), text);
        // Inserting does not change the current poem.
        QCOMPARE(Settings()->PoemFile, std::string("default_poem.xml"));
        return;
    }
    QCOMPARE(m_boxes.size(), 1);
    // Only the start is compared, as the write failure's text goes on past it.
    QVERIFY2(m_boxes[0].text.startsWith(boxText), qPrintable(m_boxes[0].text));
    QCOMPARE(m_boxes[0].caption, boxCaption);
    QCOMPARE(int(m_boxes[0].icon), boxIcon);
    // The list still holds a.xml alone.
    QCOMPARE(Editor()->GetList()->GetCount(), 1);
    QCOMPARE(testfiles::Read(ProgramFile("a.xml")), taken);
}

// Clicks on the page's button that queue up while the list is being built
// open the page once: the folder is listed once, not once a click.
void TestPages::queuedClicksListOnce()
{
    WritePoem("a", "A");
    MakeSheet();
    auto* pageButton = m_sheet->findChild<QAbstractButton*>(QStringLiteral("navigationPage1"));
    auto* otherButton = m_sheet->findChild<QAbstractButton*>(QStringLiteral("navigationPage0"));
    QVERIFY(pageButton != nullptr && otherButton != nullptr);
    Editor()->EnsureInitialized(); // its list exists from here on, still empty
    CPoemEditListBox* list = Editor()->GetList();
    // Each listing resets the list's model, so modelReset counts how often the folder was read.
    QSignalSpy rebuilt(list->GetListWidget()->model(), &QAbstractItemModel::modelReset);

    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(pageButton, &QAbstractButton::click, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QCOMPARE(m_sheet->GetActiveIndex(), 1);
    QCOMPARE(rebuilt.size(), 1);
    QCOMPARE(Items(list), QStringList{"a.xml"});

    // Another click on the shown page leaves the list and the typed text alone.
    auto* textBox = Editor()->findChild<QPlainTextEdit*>(QStringLiteral("editPoemText"));
    textBox->setPlainText(QStringLiteral("typed"));
    // A new poem on disk that a click on the shown page must not pick up.
    WritePoem("b", "B");
    pageButton->click();
    QCOMPARE(rebuilt.size(), 1);
    QCOMPARE(textBox->toPlainText(), QStringLiteral("typed"));

    // Leaving the page and coming back opens it anew, with the folder as it is.
    otherButton->click();
    pageButton->click();
    QCOMPARE(rebuilt.size(), 2);
    QStringList items = Items(list);
    items.sort();
    QCOMPARE(items, (QStringList{"a.xml", "b.xml"}));
}

void TestPages::choosingAPoemMakesItCurrent()
{
    WritePoem("a", "A");
    WritePoem("b", "B");
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(1));
    CPoemEditListBox* list = Editor()->GetList();
    const int b = Items(list).indexOf(QStringLiteral("b.xml"));
    // Selecting writes the settings file at once, without Save.
    list->SelectItem(b);
    QCOMPARE(Settings()->PoemFile, std::string("b.xml"));
    QVERIFY(testfiles::Read(SettingsPath()).contains("<File>b.xml</File>"));
    QCOMPARE(Editor()->GetCurrentPoem(), QStringLiteral("b.xml"));

    // Clearing the selection empties the box; saving then stores the default.
    list->SelectItem(-1);
    QCOMPARE(Editor()->GetCurrentPoem(), QString());
    QCOMPARE(Settings()->PoemFile, std::string("default_poem.xml"));
}

void TestPages::deleting()
{
    WritePoem("a", "A");
    WritePoem("b", "B");
    WritePoem("c", "C");
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(1));
    CPoemEditListBox* list = Editor()->GetList();
    const QStringList before = Items(list);

    // The middle entry of three.
    list->SelectItem(1);
    // Cancel first: nothing is removed, but the confirmation box is recorded.
    m_nAnswer = platform::IdCancel;
    list->RemoveSelectedItem();
    QCOMPARE(Items(list), before);
    QCOMPARE(m_boxes.last().text, QStringLiteral("Are you sure to delete this poem?"));
    QCOMPARE(m_boxes.last().caption, QStringLiteral("Delete Confirm!"));
    QCOMPARE(int(m_boxes.last().icon), int(platform::MessageIcon::Question));
    QCOMPARE(int(m_boxes.last().buttons), int(platform::MessageButtons::OkCancel));

    m_nAnswer = platform::IdOk;
    list->RemoveSelectedItem();
    QVERIFY(!QFile::exists(ProgramFile(before[1])));
    QCOMPARE(Items(list), (QStringList{before[0], before[2]}));
    // Index 1 now holds what was third.
    QCOMPARE(list->GetSelItem(), 1); // the next entry took its place
    // The entry that moved into the selection becomes the current poem.
    QCOMPARE(QString::fromStdString(Settings()->PoemFile), before[2]);

    // Two more deletions empty the list, and the current poem stays the last name set, before[0],
    // though its file is gone.
    list->RemoveSelectedItem();
    list->SelectItem(0);
    list->RemoveSelectedItem();
    QCOMPARE(list->GetCount(), 0);
    QCOMPARE(QString::fromStdString(Settings()->PoemFile), before[0]); // the removed name stays
}

void TestPages::deletingAFileThatIsGone()
{
    WritePoem("a", "A");
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(1));
    CPoemEditListBox* list = Editor()->GetList();
    list->SelectItem(0);
    QVERIFY(QFile::remove(ProgramFile("a.xml")));
    list->RemoveSelectedItem();
    // Two boxes: the confirmation, answered OK, then a Stop box naming the missing file; the entry
    // stays listed.
    QCOMPARE(m_boxes.size(), 2);
    QCOMPARE(int(m_boxes[1].icon), int(platform::MessageIcon::Stop));
    QVERIFY(m_boxes[1].text.contains(QStringLiteral("a.xml")));
    QCOMPARE(list->GetCount(), 1);
}

void TestPages::noInPlaceEditing()
{
    WritePoem("a", "A");
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(1));
    QListWidget* view = Editor()->GetList()->GetListWidget();
    Editor()->GetList()->SelectItem(0);
    const QRect rect = view->visualItemRect(view->item(0));
    // Double click, F2 and a click on the selected item are the usual ways a list starts editing;
    // none may open an editor.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::keyClick(view, Qt::Key_F2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(view->findChildren<QLineEdit*>().size(), 0);
    QCOMPARE(view->item(0)->text(), QStringLiteral("a.xml"));
}

void TestPages::previewShowsTheCurrentPoem()
{
    WritePoem("a", "Current one\r\nand two");
    Settings()->PoemFile = "a.xml";
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(1));
    // Text typed but not inserted must not reach the preview.
    Editor()
        ->findChild<QPlainTextEdit*>(QStringLiteral("editPoemText"))
        ->setPlainText(QStringLiteral("Typed\nbut not inserted\nthree"));
    QTest::mouseClick(Editor()->findChild<QPushButton*>(QStringLiteral("buttonPreview")),
                      Qt::LeftButton);
    CPoemDisplayDlg* window = Page()->GetPoemWindow();
    QVERIFY(window != nullptr);
    // Two lines from the file's CR LF text, the first being "Current one".
    QCOMPARE(window->GetPoem()->GetLineCount(), 2);
    QCOMPARE(window->GetPoem()->GetLine(0)->GetText(), std::string("Current one"));
    QCOMPARE(Page()->GetAlertMode(), int(AlertMode_Preview));
}

void TestPages::escapeHidesTheWindowNotThePage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("settings") << 0;
    QTest::newRow("poem editor") << 1;
    QTest::newRow("break rules") << 2;
    QTest::newRow("about") << 3;
}

void TestPages::escapeHidesTheWindowNotThePage()
{
    QFETCH(int, page);
    MakeSheet();
    m_sheet->show();
    QVERIFY(m_sheet->SetActivePage(page));
    platform::PropertyPage* shown = m_sheet->GetPage(page);
    // Escape on the page itself hides the whole window.
    QTest::keyClick(shown, Qt::Key_Escape);
    QVERIFY(m_sheet->isHidden());
    // Opened again, the page is there, not an empty area.
    m_sheet->OnTrayOpen();
    QVERIFY(m_sheet->isVisible());
    QCOMPARE(m_sheet->GetActiveIndex(), page);
    QVERIFY(shown->isVisible());
}

void TestPages::enterInANumberBoxTriggersNothing()
{
    MakeSheet();
    m_sheet->show();
    QTest::keyClick(Form()->buttonSave, Qt::Key_Tab); // the Save button had the focus once
    Form()->editInterval->setFocus();
    Form()->editInterval->setText(QStringLiteral("25"));
    // Return and keypad Enter are both tried: neither may save, close the window, warn, browse or
    // pop up the colour palette.
    QTest::keyClick(Form()->editInterval, Qt::Key_Return);
    QTest::keyClick(Form()->editInterval, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(m_sheet->isVisible());
    QVERIFY(Form()->editInterval->isVisible());
    QCOMPARE(Settings()->GetReminderInterval(), 40); // not saved
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(!m_browseAnswer.has_value());
    QVERIFY(QApplication::activePopupWidget() == nullptr); // no colour palette
}

void TestPages::tabFollowsTheTemplates_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");

    // Each entry is the object name of one tab stop; the first gets the focus and each Tab must
    // reach the next.
    QTest::newRow("settings") << 0
                              << QStringList{"checkAutoStartup", "editInterval", "buttonSave",
                                             "checkUsePhoto",    "buttonColor",  "editPhotoPath",
                                             "browse",           "editLifeTime", "comboPosition"};
    // The icon-only buttons are stops of their own, right after their box and list.
    QTest::newRow("poem editor") << 1
                                 << QStringList{"editPoemText", "editPoemName", "buttonInsert",
                                                "list",         "delete",       "buttonPreview"};
}

void TestPages::tabFollowsTheTemplates()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);

    // With a photo the photo check box is enabled, and so takes the focus.
    const QString photo = ProgramFile("photo.png");
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(photo));
    Settings()->SetPhoto(photo.toStdString());
    MakeSheet();
    m_sheet->show();
    // Tab moves focus only in the active window, so offscreen it is made active by hand and waited
    // for.
    QApplication::setActiveWindow(m_sheet.get());
    QVERIFY(QTest::qWaitForWindowActive(m_sheet.get()));
    QVERIFY(m_sheet->SetActivePage(page));
    QWidget* first = m_sheet->GetPage(page)->findChild<QWidget*>(order.first());
    QVERIFY(first != nullptr);
    first->setFocus(Qt::TabFocusReason);

    // The name of the control that has the focus, or of the page's control
    // the focused widget belongs to.
    const auto focused = [&]
    {
        // Walks up from the focused widget, so a focus inside a compound control, e.g. inside
        // editPhotoPath, counts as that control.
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        {
            if (order.contains(w->objectName()))
                return w->objectName();
        }
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                           : QStringLiteral("<none>");
    };
    QStringList seen{focused()};
    for (int i = 1; i < order.size(); ++i)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    QCOMPARE(seen, order);
    // Tab in the poem text moves on instead of inserting a tab character.
    if (page == 1)
        QVERIFY(
            !Editor()->findChild<QPlainTextEdit*>("editPoemText")->toPlainText().contains('\t'));
}

void TestPages::linksTakeThePalettesColour()
{
    // A dark theme: its link colour is light.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    // A light blue, as a dark theme's link colour is.
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    QApplication::setPalette(dark);
    platform::LinkCtrl link;
    link.setText(QStringLiteral("kindrest@example.org"));
    link.ensurePolished();
    // The link draws its text in ButtonText, which must come from the palette's Link role.
    const QColor text = link.palette().color(QPalette::ButtonText);
    // The palette is restored before comparing, so a failure does not carry it into later tests.
    QApplication::setPalette(before);
    QCOMPARE(text, QColor(0x8a, 0xb4, 0xf8));
}

void TestPages::breakRulesApplyAtStart()
{
    // Pointer following turned off in the file must already apply when the window is built.
    QVERIFY(testfiles::Write(ProgramFile("BreakRules.xml"),
                             "<BreakRules><FollowPointer value=\"0\" /></BreakRules>"));
    MakeSheet();
    QVERIFY(!Page()->RemindersFollowPointer());
    m_sheet.reset();

    QVERIFY(QFile::remove(ProgramFile("BreakRules.xml")));
    MakeSheet();
    QVERIFY(Page()->RemindersFollowPointer()); // the default, now written
    // The cycle's own rules are all off until given: these are the file's.
    QCOMPARE(Page()->Cycle().GetRules().naturalBreakMinutes, 5);
    QVERIFY(Page()->Cycle().GetRules().holdForFullScreen);
    QVERIFY(
        testfiles::Read(ProgramFile("BreakRules.xml")).contains("<FollowPointer value=\"1\" />"));
}

void TestPages::breakRulesAreReadOnce()
{
    // A damaged number is logged at each reading of the file.
    QVERIFY(testfiles::Write(ProgramFile("BreakRules.xml"),
                             "<BreakRules><NaturalBreak value=\"abc\" /></BreakRules>"));
    const QString logPath = QString::fromLatin1(LogFile::kFileName);
    // Counted before building, so only this test's readings are measured.
    const qsizetype before = testfiles::Read(logPath).count("NaturalBreak is not a number");
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(2)); // the Break Rules page, built now
    auto* page = m_sheet->findChild<BreakRulesPage*>();
    QVERIFY(page != nullptr);
    // The damaged value falls back to 5.
    QCOMPARE(page->GetMinutesBox()->text(), QStringLiteral("5"));
    // Rules changed on disk meanwhile are not read again.
    QVERIFY(testfiles::Write(ProgramFile("BreakRules.xml"),
                             "<BreakRules><NaturalBreak value=\"xyz\" /></BreakRules>"));
    page->GetSaveButton()->click();
    // Exactly one more line, from the reading when the window was built; had Save read the file
    // again, the damaged "xyz" would add a second.
    QCOMPARE(testfiles::Read(logPath).count("NaturalBreak is not a number") - before, 1);
}

void TestPages::breakRulesPage_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("warning"); // empty: saved
    QTest::addColumn<QByteArray>("written");

    // The expected XML fragment, with its indentation; it is passed through WithLineEnds before
    // being searched for.
    QTest::newRow("saved") << "12" << QString()
                           << QByteArray("<NaturalBreak value=\"12\" />\n    <HoldForFullScreen "
                                         "value=\"0\" />\n    <FollowPointer value=\"0\" />");
    // 0 lies inside the range 0 to 60 and turns the natural break off.
    QTest::newRow("off") << "0" << QString() << QByteArray("<NaturalBreak value=\"0\" />");
    // 61 and an empty box warn, and nothing is written.
    QTest::newRow("over 60") << "61"
                             << "Enter an integer between 0 and 60." << QByteArray();
    QTest::newRow("empty") << ""
                           << "Enter an integer." << QByteArray();
}

void TestPages::breakRulesPage()
{
    QFETCH(QString, minutes);
    QFETCH(QString, warning);
    QFETCH(QByteArray, written);

    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(2));
    auto* page = m_sheet->findChild<BreakRulesPage*>();
    QVERIFY(page != nullptr);
    QCOMPARE(page->windowTitle(), QStringLiteral("Break Rules"));
    QCOMPARE(page->GetMinutesBox()->text(), QStringLiteral("5")); // the defaults
    QVERIFY(page->GetHoldBox()->isChecked() && page->GetFollowBox()->isChecked());
    const QByteArray before = testfiles::Read(ProgramFile("BreakRules.xml"));

    page->GetMinutesBox()->setText(minutes);
    // Both boxes are unticked in every row, so a saved row writes 0 for both and stops following
    // the pointer.
    page->GetHoldBox()->setChecked(false);
    page->GetFollowBox()->setChecked(false);
    page->GetSaveButton()->click();

    if (warning.isEmpty())
    {
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(testfiles::Read(ProgramFile("BreakRules.xml"))
                    .contains(testfiles::WithLineEnds(written)));
        QVERIFY(!Page()->RemindersFollowPointer()); // applied at once
        // The arrows agree with the box after saving.
        QCOMPARE(page->GetMinutesArrows()->GetPos(), page->GetMinutesBox()->text().toInt());
    }
    else
    {
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].text, warning);
        QCOMPARE(testfiles::Read(ProgramFile("BreakRules.xml")), before); // nothing saved
        // Nothing applied either: reminders still follow the pointer.
        QVERIFY(Page()->RemindersFollowPointer());
    }
    // The settings file keeps its own layout.
    QVERIFY(!testfiles::Read(SettingsPath()).contains("NaturalBreak"));
}

void TestPages::newRuleControlsSaveTheirOwnField_data()
{
    QTest::addColumn<QString>("control"); // "dayN": that day's box (1 Monday)
    QTest::addColumn<QString>("time");    // for the time boxes
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");

    QTest::newRow("microphone and camera off") << "calls"
                                               << "" << int(BreakRules::kCallsRow) << 0;
    QTest::newRow("do-not-disturb off") << "dnd"
                                        << "" << int(BreakRules::kDoNotDisturbRow) << 0;
    QTest::newRow("working hours on") << "working"
                                      << "" << int(BreakRules::kWorkingHoursRow) << 1;
    // Work days fit one bit a day, Monday lowest, over a default of 0x1f for Monday to Friday:
    // Monday off clears bit 0 to 0x1e, Friday off clears bit 4 to 0x0f, and Saturday and Sunday on
    // add 0x20 and 0x40.
    QTest::newRow("Monday off") << "day1"
                                << "" << int(BreakRules::kWorkDaysRow) << 0x1e;
    QTest::newRow("Friday off") << "day5"
                                << "" << int(BreakRules::kWorkDaysRow) << 0x0f;
    QTest::newRow("Saturday on") << "day6"
                                 << "" << int(BreakRules::kWorkDaysRow) << 0x3f;
    QTest::newRow("Sunday on") << "day7"
                               << "" << int(BreakRules::kWorkDaysRow) << 0x5f;
    // Times are kept as minutes past midnight: 07:30 is 7 × 60 + 30 = 450, 23:59 is 1439, 06:00 is
    // 360.
    QTest::newRow("from 07:30") << "from"
                                << "07:30" << int(BreakRules::kWorkFromRow) << 450;
    QTest::newRow("from midnight") << "from"
                                   << "00:00" << int(BreakRules::kWorkFromRow) << 0;
    QTest::newRow("to 23:59") << "to"
                              << "23:59" << int(BreakRules::kWorkToRow) << 1439;
    // A to time earlier than the from time, spanning midnight, is kept as it is.
    QTest::newRow("to 06:00, over midnight") << "to"
                                             << "06:00" << int(BreakRules::kWorkToRow) << 360;
    // The list's position is the value kept: 1 every monitor, 2 the others dimmed.
    QTest::newRow("every monitor") << "monitors"
                                   << "1" << int(BreakRules::kShowOnMonitorsRow) << 1;
    QTest::newRow("the others dimmed") << "monitors"
                                       << "2" << int(BreakRules::kShowOnMonitorsRow) << 2;
    QTest::newRow("eye breaks on") << "eyes"
                                   << "" << int(BreakRules::kEyeBreaksRow) << 1;
    // The eye-break limits: every 5 to 60 minutes, lasting 10 to 120 seconds.
    QTest::newRow("eye breaks every 5 minutes, the least")
        << "every" << "5" << int(BreakRules::kEyeBreakEveryRow) << 5;
    QTest::newRow("eye breaks every 60 minutes, the most")
        << "every" << "60" << int(BreakRules::kEyeBreakEveryRow) << 60;
    QTest::newRow("eye breaks of 10 seconds, the least")
        << "seconds" << "10" << int(BreakRules::kEyeBreakSecondsRow) << 10;
    QTest::newRow("eye breaks of 120 seconds, the most")
        << "seconds" << "120" << int(BreakRules::kEyeBreakSecondsRow) << 120;
    QTest::newRow("skip budget on") << "budget"
                                    << "" << int(BreakRules::kSkipBudgetRow) << 1;
    // Skips a day range from 0 to 20.
    QTest::newRow("no skips a day") << "skips"
                                    << "0" << int(BreakRules::kSkipsADayRow) << 0;
    QTest::newRow("20 skips a day, the most") << "skips"
                                              << "20" << int(BreakRules::kSkipsADayRow) << 20;
}

void TestPages::newRuleControlsSaveTheirOwnField()
{
    QFETCH(QString, control);
    QFETCH(QString, time);
    QFETCH(int, row);
    QFETCH(int, value);

    MakeSheet(); // the rules at their defaults
    QVERIFY(m_sheet->SetActivePage(2));
    auto* page = m_sheet->findChild<BreakRulesPage*>();
    QVERIFY(page != nullptr);
    // For "monitors" the time column carries the list index; a dayN row flips that day's box from
    // its default.
    if (control == "calls")
        page->GetCallsBox()->click();
    else if (control == "dnd")
        page->GetDoNotDisturbBox()->click();
    else if (control == "working")
        page->GetWorkingHoursBox()->click();
    else if (control == "monitors")
        page->GetMonitorsBox()->setCurrentIndex(time.toInt());
    else if (control == "eyes")
        page->GetEyeBreaksBox()->click();
    else if (control == "budget")
        page->GetSkipBudgetBox()->click();
    else if (control == "every")
        page->GetEyeBreakEveryBox()->setText(time);
    else if (control == "seconds")
        page->GetEyeBreakSecondsBox()->setText(time);
    else if (control == "skips")
        page->GetSkipsADayBox()->setText(time);
    else if (control.startsWith("day"))
        page->GetWorkDayBox(control.mid(3).toInt())
            ->setChecked(!page->GetWorkDayBox(control.mid(3).toInt())->isChecked());
    else
        (control == "from" ? page->GetWorkFromBox() : page->GetWorkToBox())
            ->setTime(QTime::fromString(time, QStringLiteral("HH:mm")));
    // A real click on the page's Save button.
    page->GetSaveButton()->click();
    QVERIFY(m_boxes.isEmpty());

    // That field alone changed, in the file as the next start reads it...
    BreakRules saved;
    QVERIFY(saved.Load());
    const BreakRules defaults;
    // Walks every field in kFields: the changed row must hold its new value and all others their
    // defaults, so a control writing the wrong field fails here.
    for (int field = 0; field < int(std::size(BreakRules::kFields)); ++field)
        QCOMPARE(BreakRules::kFields[field].get(saved),
                 field == row ? value : BreakRules::kFields[field].get(defaults));
    // ...and in the rules the cycle applies now.
    const ReminderCycle::Rules& applied = Page()->GetCycle().GetRules();
    // The page's monitor choice and the cycle's rules follow the save at once.
    QCOMPARE(Page()->GetReminderMonitors(), saved.showOnMonitors);
    QCOMPARE(applied.holdForCalls, saved.holdForCalls);
    QCOMPARE(applied.holdForDoNotDisturb, saved.holdForDoNotDisturb);
    QCOMPARE(applied.workingHours.on, saved.workingHours);
    QCOMPARE(applied.workingHours.days, saved.workDays);
    QCOMPARE(applied.workingHours.fromMinute, saved.workFromMinute);
    QCOMPARE(applied.workingHours.toMinute, saved.workToMinute);
    // The skip budget is applied as postponeOnce.
    QCOMPARE(applied.postponeOnce, saved.skipBudget);
    // The settings file keeps its own layout.
    QVERIFY(!testfiles::Read(SettingsPath()).contains("WorkDays"));
}

void TestPages::newRuleNumbersPastTheirLimits_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");

    const QString every = QStringLiteral("Enter an integer between 5 and 60.");
    const QString seconds = QStringLiteral("Enter an integer between 10 and 120.");
    const QString skips = QStringLiteral("Enter an integer between 0 and 20.");
    QTest::newRow("every 4 minutes") << "every" << "4" << every;
    QTest::newRow("every 61 minutes") << "every" << "61" << every;
    QTest::newRow("9 seconds") << "seconds" << "9" << seconds;
    QTest::newRow("121 seconds") << "seconds" << "121" << seconds;
    QTest::newRow("21 skips") << "skips" << "21" << skips;
    // Eleven digits overflow an int and still count as out of range.
    QTest::newRow("skips beyond int") << "skips" << "99999999999" << skips;
}

void TestPages::newRuleNumbersPastTheirLimits()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, warning);

    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(2));
    auto* page = m_sheet->findChild<BreakRulesPage*>();
    QVERIFY(page != nullptr);
    const QByteArray before = testfiles::Read(ProgramFile("BreakRules.xml"));
    (box == "every"     ? page->GetEyeBreakEveryBox()
     : box == "seconds" ? page->GetEyeBreakSecondsBox()
                        : page->GetSkipsADayBox())
        ->setText(typed);
    page->GetSaveButton()->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, warning);
    QCOMPARE(testfiles::Read(ProgramFile("BreakRules.xml")), before); // nothing saved
}

void TestPages::workingHoursShownFromTheFile()
{
    // WorkDays 65 = 64 + 1, Sunday and Monday; WorkFrom 1320 = 22 × 60, i.e. 22:00; WorkTo 360 is
    // 06:00; ShowOnMonitors 2 dims the others.
    QVERIFY(testfiles::Write(ProgramFile("BreakRules.xml"),
                             "<BreakRules><HoldForCalls value=\"0\" /><HoldForDoNotDisturb "
                             "value=\"0\" /><WorkingHours value=\"1\" /><WorkDays value=\"65\" "
                             "/><WorkFrom value=\"1320\" /><WorkTo value=\"360\" /><ShowOnMonitors "
                             "value=\"2\" /></BreakRules>"));
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(2));
    auto* page = m_sheet->findChild<BreakRulesPage*>();
    QVERIFY(page != nullptr);
    QVERIFY(!page->GetCallsBox()->isChecked());
    QVERIFY(!page->GetDoNotDisturbBox()->isChecked());
    QVERIFY(page->GetWorkingHoursBox()->isChecked());
    for (int day = 1; day <= 7; ++day) // Monday and Sunday
        QCOMPARE(page->GetWorkDayBox(day)->isChecked(), day == 1 || day == 7);
    QCOMPARE(page->GetWorkFromBox()->time(), QTime(22, 0));
    QCOMPARE(page->GetWorkToBox()->time(), QTime(6, 0));
    // The list's index is the stored value, so 2 selects kDimOthers.
    QCOMPARE(page->GetMonitorsBox()->currentIndex(), int(BreakRules::kDimOthers));
    QVERIFY(page->GetWorkFromBox()->isEnabled());
    // The days and times rest while the rule is off.
    page->GetWorkingHoursBox()->click();
    QVERIFY(!page->GetWorkFromBox()->isEnabled());
}

void TestPages::eachRuleBoxSavesItsOwnRule_data()
{
    QTest::addColumn<bool>("startOn"); // both boxes as the file had them
    QTest::addColumn<QString>("toggled");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<bool>("follow");

    // Each row flips one box from the file's state; the other box must keep the file's value.
    QTest::newRow("hold box off") << true << "hold" << false << true;
    QTest::newRow("pointer box off") << true << "follow" << true << false;
    QTest::newRow("hold box on") << false << "hold" << true << false;
    QTest::newRow("pointer box on") << false << "follow" << false << true;
}

void TestPages::eachRuleBoxSavesItsOwnRule()
{
    QFETCH(bool, startOn);
    QFETCH(QString, toggled);
    QFETCH(bool, hold);
    QFETCH(bool, follow);

    const QByteArray on = startOn ? "1" : "0";
    // NaturalBreak 9 shows the minutes survive a save made for the boxes.
    QVERIFY(testfiles::Write(ProgramFile("BreakRules.xml"),
                             "<BreakRules><NaturalBreak value=\"9\" /><HoldForFullScreen value=\"" +
                                 on + "\" /><FollowPointer value=\"" + on + "\" /></BreakRules>"));
    MakeSheet();
    QVERIFY(m_sheet->SetActivePage(2));
    auto* page = m_sheet->findChild<BreakRulesPage*>();
    QVERIFY(page != nullptr);
    QCOMPARE(page->GetHoldBox()->isChecked(), startOn);
    QCOMPARE(page->GetFollowBox()->isChecked(), startOn);

    QCheckBox* box = toggled == "hold" ? page->GetHoldBox() : page->GetFollowBox();
    // A real click, so the box's own signal runs as the user's would.
    box->click();
    page->GetSaveButton()->click();
    QVERIFY(m_boxes.isEmpty());

    // In the file, as the next start reads it...
    BreakRules saved;
    QVERIFY(saved.Load());
    QCOMPARE(saved.naturalBreakMinutes, 9);
    QCOMPARE(saved.holdForFullScreen, hold);
    QCOMPARE(saved.followPointer, follow);
    // ...and in the rules applied now.
    const ReminderCycle::Rules& applied = Page()->GetCycle().GetRules();
    QCOMPARE(applied.naturalBreakMinutes, 9);
    QCOMPARE(applied.holdForFullScreen, hold);
    QCOMPARE(Page()->RemindersFollowPointer(), follow);
}

void TestPages::pagesAreBuiltWhenFirstOpened()
{
    MakeSheet();
    m_sheet->show(); // as the user opens it
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet.get()));
    // The size with only the first page built.
    const QSize size = m_sheet->size();
    // Pages 1 to 3 are opened in turn, each checked empty before and filled after.
    for (int index = 1; index < 4; ++index)
    {
        platform::PropertyPage* page = m_sheet->GetPage(index);
        // Nothing of a page the user has not opened yet.
        QVERIFY2(page->findChildren<QWidget*>().isEmpty(), qPrintable(page->windowTitle()));
        QVERIFY(m_sheet->SetActivePage(index));
        QVERIFY(!page->findChildren<QWidget*>().isEmpty());
        // The window is as large as its largest page from the start.
        QCoreApplication::processEvents(); // the layout's requests
#if defined(_WIN32)
        // A known fault: the Break Rules page is laid out to its texts, and
        // with the unhinted glyph widths of Qt's offscreen fonts on Windows
        // it stands 4 pixels wider than the pages drawn, so the window grows
        // when it is first opened.
        if (index == 2)
            QEXPECT_FAIL("", "the Break Rules page is wider than the drawn pages", Abort);
#endif
        QCOMPARE(m_sheet->size(), size);
    }
}

// QTEST_MAIN builds a full application, as the pages are widgets.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
