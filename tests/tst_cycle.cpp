/*
 * Runs the program's reminder minute by minute, one OnTimer call with the reminder timer's id per
 * minute, and checks what each minute leaves in the poem and alert windows, the tray's tooltip and
 * menu, the settings and the log file. init gives every test fresh process objects, a 40-minute
 * interval, a 3-minute window life, no photo and the default poem, and only then builds the main
 * sheet. cleanup destroys the sheet and runs the deferred deletions, so g_pMainSettingDlg is null
 * again before the next test. Log checks read only the bytes added after a size taken with
 * LogSize, and the file helpers put poems and photos in place the way saving would. Tests that
 * change BreakRules save the defaults back through a scope guard.
 */
#include "core/poems/BuiltinPoems.h"
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poems/PoemLibrary.h"
#include "core/settings/BreakRules.h"
#include "core/settings/ConfigManager.h"
#include "gui/app/CKindrestApp.h"
#include "gui/app/CNotifyDesktopAlertWnd.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/ReminderWiring.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "platform/services/IdleTime.h"
#include "platform/services/Memory.h"
#include "platform/services/SystemTray.h"
#include "ui_MainSettingDlg.h"

#include "DesktopIdle.h"
#include "TestFiles.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace
{
// Shortcut to the singleton's health settings, which init resets for every test.
HealthSetting* Settings()
{
    return ConfigManager::Instance()->GetHealthSetting();
}

// Finds the label by object name and reads it without a null check, so the alert must have a child
// named "alertText".
QString AlertText(const platform::DesktopAlertWnd* alert)
{
    return alert->findChild<QLabel*>(QStringLiteral("alertText"))->text();
}

// The same for the link button, whose text tells the greeting, a reminder's alert and a preview's
// alert apart.
QString AlertLink(const platform::DesktopAlertWnd* alert)
{
    return alert->findChild<QPushButton*>(QStringLiteral("alertLink"))->text();
}

// The link text of a reminder alert: 3 gives "Current Remaining Minutes:3", with no space after
// the colon.
QString RemainingLink(int minutes)
{
    return QStringLiteral("Current Remaining Minutes:%1").arg(minutes);
}

// Runs the deletions that Escape and self-closing alerts leave for later.
void SettleDeletions()
{
    // Objects handed to deleteLater are destroyed now, so a QPointer to a closed window reads null
    // right after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Writes a poem file as the editor saves it (a new file put in place).
void WritePoem(const char* name, const char* text)
{
    Poem poem;
    // A QVERIFY that fails here returns from this helper only; the test is marked failed but goes
    // on.
    QVERIFY(FillPoemByCString(&poem, text, name));
    QVERIFY(SavePoem(poem));
}

// Puts a one-colour photo in place of whatever stood at path.
void WritePhoto(const QString& path, QColor colour)
{
    // One colour only, so any pixel read later, such as (2, 2), tells which photo was shown.
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(colour);
    // The photo is written under a second name first and then renamed over path, so the file at
    // path changes in one step.
    const QString fresh = path + QStringLiteral(".new");
    QVERIFY(photo.save(fresh, "PNG"));
#if defined(_WIN32) // a rename there replaces no file
    QFile::remove(path);
#endif
    // std::rename returns 0 on success.
    QCOMPARE(std::rename(fresh.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);
}

// The messages the log got since it held that many bytes, without their stamps.
QStringList LogMessagesSince(qint64 from)
{
    QStringList messages;
    // Only the bytes after from are split into lines, so messages logged before that point stay
    // out.
    const QByteArray log = testfiles::Read(QString::fromLatin1(LogFile::kFileName)).mid(from);
    for (const QByteArray& line : testfiles::SplitLines(log))
    {
        // "yyyymmdd hh:mm:ss:" before each message
        if (line.size() > 18)
            messages << QString::fromLocal8Bit(line.mid(18));
    }
    return messages;
}

// The lines of holds and time off among them.
QStringList HoldLinesSince(qint64 from)
{
    // The pattern is anchored, so a message counts only if it begins with "Hold " or "Time off ".
    return LogMessagesSince(from).filter(QRegularExpression(QStringLiteral("^(Hold|Time off) ")));
}

qint64 LogSize()
{
    // The log's size in bytes, taken before an action and later passed to the readers above as
    // from.
    return testfiles::Read(QString::fromLatin1(LogFile::kFileName)).size();
}

QStringList PoemLoads(const QStringList& messages)
{
    // Both spellings are matched, so a successful load and a "Failed to load Poem" message are
    // both counted.
    QStringList loads;
    for (const QString& message : messages)
        if (message.contains(QStringLiteral("Load Poem")) ||
            message.contains(QStringLiteral("load Poem")))
            loads << message;
    return loads;
}

// Captures what the desktop would be asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to open, in order. The tests register the catcher with
    // QDesktopServices::setUrlHandler for the http scheme, and that call reaches the slot by its
    // name "open".
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};
} // namespace

// The reminder cycle driven tick by tick through OnTimer, with the main
// window, its pages, the poem window and the alerts all real (offscreen).
class TestCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupGreeting();
    void mainWindowFromTheTray();
    void withoutTrayTheWindowStaysWithinReach();
    void defaultCycle_data();
    void defaultCycle();
    void otherTimerIdsChangeNothing();
    void escapeDuringReminder();
    void previewClosedWithEscape();
    void previewLeftOpenBecomesTheReminder();
    void previewWhileReminding();
    void savedIntervalAtOrBelowTheCount_data();
    void savedIntervalAtOrBelowTheCount();
    void longerIntervalMovesTheReminder();
    void onlyTheGreetingLinkOpensTheWebPage();

    void alertPlacement_data();
    void alertPlacement();
    void alertPositionMemory();
    void alertDragsOnlyWhereNoControlTakesThePress_data();
    void alertDragsOnlyWhereNoControlTakesThePress();
    void alertClosesItselfAndTellsThePage();
    void escapeInAnAlertClosesTheReminder_data();
    void escapeInAnAlertClosesTheReminder();

    void trayControlsTheCycle();
    void trayFollowsTheReminderToItsEnd_data();
    void trayFollowsTheReminderToItsEnd();
    void backFromANaturalBreak();
    void trayMeetingHoldsTheReminder();
    void tooltipTellsWhyTheReminderWaits_data();
    void tooltipTellsWhyTheReminderWaits();
    void tooltipTellsTheNextEyeBreak_data();
    void tooltipTellsTheNextEyeBreak();
    void outsideWorkingHoursFromTheRules();
    void startedInTimeOffLogsItsStart();
    void reminderWindowIsReadyBeforeItIsDue();
    void readyWindowShowsTheFilesOfItsTick_data();
    void readyWindowShowsTheFilesOfItsTick();
    void poemChosenInTheLastMinute_data();
    void poemChosenInTheLastMinute();
    void unknownIdleTimeIsLoggedOnce();
    void reminderEndReturnsItsMemory_data();
    void reminderEndReturnsItsMemory();
    void modalBoxesLeaveTheReminderUsable_data();
    void modalBoxesLeaveTheReminderUsable();

    void exitWithReminderOpen();

private:
    // Valid only while m_sheet exists; a test that rebuilds the sheet gets the new page through
    // this.
    KRMainSettingDlg* Page() const { return m_sheet->GetMainSettingPage(); }
    void Tick(int times = 1);
    // Called again by every test that builds a sheet of its own, because the page it applies to is
    // then a new one.
    static void IgnoreDesktopIdle();

    std::unique_ptr<testfiles::ProcessObjects> m_process;
    std::unique_ptr<KindrestPropSheet> m_sheet;
};

void TestCycle::initTestCase()
{
    // The tray override is set once for the whole run; the one test that clears it sets it back
    // right after Create.
    platform::SetSystemTrayAvailableOverride(true);
    // A short-lived ProcessObjects shows the settings as the run starts them: the interval of 40
    // and the life of 3 that the expected texts assume.
    testfiles::ProcessObjects process;
    QCOMPARE(Settings()->GetReminderInterval(), 40);
    QCOMPARE(Settings()->GetReminderWindowLife(), 3);
}

void TestCycle::init()
{
    m_process = std::make_unique<testfiles::ProcessObjects>();
    // Reset for every test, because tests save changed values that would otherwise carry into the
    // next test.
    Settings()->SetReminderInterval(40);
    Settings()->SetReminderWindowLife(3);
    // A test that saved a photo or another poem leaves them in the file.
    Settings()->SetUsePhoto(0);
    Settings()->SetPhoto("");
    Settings()->PoemFile = "default_poem.xml";
    // Built after the settings are set, so the sheet starts with them.
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    // The page must also be reachable through the global g_pMainSettingDlg, which
    // IgnoreDesktopIdle and exitWithReminderOpen use.
    QCOMPARE(g_pMainSettingDlg, Page());
    IgnoreDesktopIdle();
}

void TestCycle::IgnoreDesktopIdle()
{
    testfiles::IgnoreDesktopIdle(g_pMainSettingDlg);
}

void TestCycle::cleanup()
{
    // The sheet goes first, then its deferred deletions run, so the global is checked only after
    // every window it owned is gone; the process objects go last.
    m_sheet.reset();
    SettleDeletions();
    QVERIFY(g_pMainSettingDlg == nullptr);
    m_process.reset();
}

void TestCycle::Tick(int times)
{
    // Each call is one minute; other timer ids are ignored, as otherTimerIdsChangeNothing checks.
    for (int i = 0; i < times; ++i)
        Page()->OnTimer(KRMainSettingDlg::kReminderTimerId);
}

void TestCycle::startupGreeting()
{
    // With a tray available the sheet starts hidden, and the greeting alert shows in its place.
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(Page()->GetAlertMode(), int(AlertMode_Startup));
    CNotifyDesktopAlertWnd* alert = Page()->GetAlertWindow();
    QVERIFY(alert != nullptr);
    QCOMPARE(AlertText(alert),
             QStringLiteral(
                 "Thanks for using Kindrest!\n The first reminder will start after 40 Minutes."));
    QCOMPARE(AlertLink(alert), QStringLiteral("Please Donate for better software!"));
    // Nothing has been counted yet, so the whole 40 minutes remain.
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 40 Minutes"));
    QVERIFY(m_sheet->GetTrayIcon() != nullptr);
    // The greeting's own text, then a line of ours.
    QCOMPARE(m_sheet->GetTrayIcon()->toolTip(),
             QStringLiteral(
                 "Please protected your Cervical Vertebrae and Eye\nNext reminder in 40 minutes"));
}

void TestCycle::mainWindowFromTheTray()
{
    QSystemTrayIcon* tray = m_sheet->GetTrayIcon();
    emit tray->activated(QSystemTrayIcon::Trigger); // a single click does nothing
    QVERIFY(!m_sheet->isVisible());

    emit tray->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(m_sheet->isVisible());
    // A page other than the first is put on top, so the last check can tell that the sheet reopens
    // where it was left.
    QVERIFY(m_sheet->SetActivePage(2));
    QCOMPARE(m_sheet->windowTitle(), QStringLiteral("Kindrest for YOU"));

    // The close button only hides it; the cycle goes on.
    QVERIFY(!m_sheet->close());
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(g_pMainSettingDlg, Page());

    emit tray->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(m_sheet->isVisible());
    QCOMPARE(m_sheet->GetActiveIndex(), 2); // on the page it showed last
}

void TestCycle::withoutTrayTheWindowStaysWithinReach()
{
    // The sheet is rebuilt while the tray is reported missing. The override is restored right
    // after Create, so later tests see a tray again.
    m_sheet.reset();
    platform::SetSystemTrayAvailableOverride(false);
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    platform::SetSystemTrayAvailableOverride(true);
    IgnoreDesktopIdle();

    QVERIFY(m_sheet->isVisible()); // shown at start
    // Without a tray, closing minimises the sheet instead of hiding it, so it stays visible.
    QVERIFY(!m_sheet->close());
    QVERIFY(m_sheet->isVisible());
    QVERIFY(m_sheet->isMinimized());

    m_sheet->OnTrayOpen();
    QVERIFY(!m_sheet->isMinimized());
    // 43 ticks are 40 up to the reminder plus its 3-minute life.
    Tick(43); // the end of a reminder minimises too
    QVERIFY(m_sheet->isVisible());
    QVERIFY(m_sheet->isMinimized());
}

void TestCycle::defaultCycle_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("link"); // of the alert on screen, empty for none

    // With an interval of 40 and a life of 3, the reminder appears at tick 40, its alert's link
    // counts down 3, 2, 1, and it ends at 43 with the count back at 0. The next reminder comes 40
    // ticks later, at 83.
    QTest::newRow("1") << 1 << "Remaining 39 Minutes" << false
                       << "Please Donate for better software!";
    QTest::newRow("39") << 39 << "Remaining 1 Minutes" << false
                        << "Please Donate for better software!";
    QTest::newRow("40") << 40 << "Remaining 0 Minutes" << true << RemainingLink(3);
    QTest::newRow("41") << 41 << "Remaining 0 Minutes" << true << RemainingLink(2);
    QTest::newRow("42") << 42 << "Remaining 0 Minutes" << true << RemainingLink(1);
    QTest::newRow("43") << 43 << "Remaining 40 Minutes" << false << QString();
    QTest::newRow("83") << 83 << "Remaining 0 Minutes" << true << RemainingLink(3);
}

void TestCycle::defaultCycle()
{
    QFETCH(int, ticks);
    QFETCH(QString, info);
    QFETCH(bool, window);
    QFETCH(QString, link);

    // The sheet is shown first, so the final check can see the end of a reminder hide it.
    m_sheet->OnTrayOpen();
    Tick(ticks);
    QCOMPARE(Page()->GetInfo(), info);
    QCOMPARE(Page()->GetPoemWindow() != nullptr, window);
    if (window)
        QVERIFY(Page()->GetPoemWindow()->isVisible());
    if (link.isEmpty())
        QVERIFY(Page()->GetAlertWindow() == nullptr);
    else
        QCOMPARE(AlertLink(Page()->GetAlertWindow()), link);
    // The end of a reminder hides the main window.
    QCOMPARE(m_sheet->isVisible(), ticks < 43);
}

void TestCycle::otherTimerIdsChangeNothing()
{
    Tick(5);
    CNotifyDesktopAlertWnd* alert = Page()->GetAlertWindow();
    // An unrelated id and 0 both leave the count, the text and the alert as they were.
    Page()->OnTimer(1001);
    Page()->OnTimer(0);
    QCOMPARE(Page()->GetCount(), 5);
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 35 Minutes"));
    QCOMPARE(Page()->GetAlertWindow(), alert);
}

void TestCycle::escapeDuringReminder()
{
    // Forty ticks bring the reminder, and one more puts it a minute into its life.
    Tick(41);
    QPointer<CPoemDisplayDlg> window = Page()->GetPoemWindow();
    QVERIFY(window);
    // The sheet is shown here so the check below proves that Escape hid it.
    m_sheet->OnTrayOpen();

    QTest::keyClick(window.data(), Qt::Key_Escape);
    QVERIFY(!window->isVisible()); // gone from the screen at once
    SettleDeletions();
    QVERIFY(window.isNull());
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QVERIFY(Page()->GetAlertWindow() == nullptr);
    // Escape ends the reminder as a full break and the count restarts. From here 39 ticks bring
    // nothing, and the 40th brings the reminder.
    QCOMPARE(Page()->GetCount(), 0);
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 40 Minutes"));
    QVERIFY(!m_sheet->isVisible());

    Tick(39);
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    Tick();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
}

void TestCycle::previewClosedWithEscape()
{
    Tick(10);
    // The preview puts the poem window up with its own alert, while the cycle's count stays at 10.
    PreviewCurrentPoem();
    QPointer<CPoemDisplayDlg> window = Page()->GetPoemWindow();
    QVERIFY(window);
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), QStringLiteral("This is Preview Mode!"));
    QCOMPARE(AlertText(Page()->GetAlertWindow()),
             QStringLiteral("Take Care of your health!\nPress ESC to close the poem window."));

    QTest::keyClick(window.data(), Qt::Key_Escape);
    SettleDeletions();
    QVERIFY(window.isNull());
    QCOMPARE(Page()->GetCount(), 10); // a preview leaves the count alone
    // 29 more ticks make 39 in all, with no window yet. The 40th brings the real reminder and its
    // 3-minute link.
    Tick(29);
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    Tick();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), RemainingLink(3));
}

void TestCycle::previewLeftOpenBecomesTheReminder()
{
    Tick(10);
    PreviewCurrentPoem();
    CPoemDisplayDlg* window = Page()->GetPoemWindow();
    // 10 + 30 reaches the interval while the preview is still open. The cycle takes over that
    // window instead of opening another, and its alerts count down the usual 3 minutes until it
    // closes at tick 43.
    Tick(30);
    QCOMPARE(Page()->GetPoemWindow(), window); // the same window stays
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), RemainingLink(3));
    Tick();
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), RemainingLink(2));
    Tick();
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), RemainingLink(1));
    Tick();
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QCOMPARE(Page()->GetCount(), 0);
}

void TestCycle::previewWhileReminding()
{
    Tick(40);
    CPoemDisplayDlg* window = Page()->GetPoemWindow();
    // A preview during a reminder reuses the window on screen and switches its alert to preview
    // mode.
    PreviewCurrentPoem();
    QCOMPARE(Page()->GetPoemWindow(), window); // no second window
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), QStringLiteral("This is Preview Mode!"));

    QTest::keyClick(window, Qt::Key_Escape);
    SettleDeletions();
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QCOMPARE(Page()->GetCount(), 40); // not reset: the window closed as a preview

    // The ticks after the Escape still belong to the reminder's life. Its alert stays in preview
    // mode until tick 43, where the count returns to 0.
    Tick();
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), QStringLiteral("This is Preview Mode!"));
    Tick();
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), QStringLiteral("This is Preview Mode!"));
    Tick();
    QCOMPARE(Page()->GetCount(), 0);
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 40 Minutes"));
}

void TestCycle::savedIntervalAtOrBelowTheCount_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("remindsAtOnce");

    // 30 minutes counted.
    QTest::newRow("shorter") << 10 << true;
    // An interval equal to the count is due at once, as a shorter one is; 31 still leaves a minute
    // to go.
    QTest::newRow("equal") << 30 << true;
    QTest::newRow("one longer") << 31 << false;
}

void TestCycle::savedIntervalAtOrBelowTheCount()
{
    QFETCH(int, interval);
    QFETCH(bool, remindsAtOnce);

    Tick(30);
    // The value is typed into the page's field and saved through OnSave, as a user saves it.
    Page()->GetUi()->editInterval->setText(QString::number(interval));
    Page()->OnSave();
    QCOMPARE(Settings()->GetReminderInterval(), interval);
    QCOMPARE(Page()->GetPoemWindow() != nullptr, remindsAtOnce);
    if (!remindsAtOnce)
    {
        QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 1 Minutes"));
        return;
    }
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 0 Minutes"));
    // The minutes the window stays, never below 0.
    const int staying = std::max(0, interval + 3 - 30);
    // With interval 10, 10 + 3 - 30 is negative, so 0 minutes are left; with interval 30, 3 are
    // left.
    QCOMPARE(AlertLink(Page()->GetAlertWindow()), RemainingLink(staying));

    // When 3 minutes are left, two ticks keep the window up and the third ends it. When 0 are
    // left, no tick runs here and the next one ends it.
    Tick(std::max(1, staying) - 1);
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    Tick();
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QCOMPARE(Page()->GetCount(), 0);
    // After the end the count is back at 0, so the whole saved interval remains.
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining %1 Minutes").arg(interval));
}

void TestCycle::longerIntervalMovesTheReminder()
{
    // Set directly on the settings rather than through the page, so UpdateRemainingText below
    // refreshes the text the page shows.
    QVERIFY(Settings()->SetReminderInterval(50));
    Tick(45);
    QVERIFY(Settings()->SetReminderInterval(60));
    Page()->UpdateRemainingText();
    // 60 minus the 45 minutes counted leaves 15. So the 15th tick from here brings the reminder,
    // not the 5th that the old interval of 50 would give.
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 15 Minutes"));
    Tick(14);
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    Tick();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
}

void TestCycle::onlyTheGreetingLinkOpensTheWebPage()
{
    UrlCatcher catcher;
    // http links go to the catcher instead of the desktop, so nothing opens and each URL is
    // recorded.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QPushButton* link =
        Page()->GetAlertWindow()->findChild<QPushButton*>(QStringLiteral("alertLink"));
    QTest::mouseClick(link, Qt::LeftButton);
    // The greeting's link opens the project page exactly once, and the alert stays up.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(CNotifyDesktopAlertWnd::ProjectWebPage())});
    QVERIFY(Page()->GetAlertWindow() != nullptr); // the alert stays

    PreviewCurrentPoem();
    link = Page()->GetAlertWindow()->findChild<QPushButton*>(QStringLiteral("alertLink"));
    QTest::mouseClick(link, Qt::LeftButton);
    // The preview alert's link opens nothing, so the count stays at one. The handler is then
    // removed for the tests that follow.
    QCOMPARE(catcher.opened.size(), 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestCycle::alertPlacement_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QPoint>("requested");
    QTest::addColumn<QPoint>("placed");

    // Alert 320 x 100.
    const QRect plain(0, 0, 1280, 776);
    // The corner is the work area's bottom right minus the alert's size: 1280 - 320 = 960 and 776
    // - 100 = 676. (-1, -1) asks for that corner.
    QTest::newRow("default corner") << plain << QPoint(-1, -1) << QPoint(960, 676);
    QTest::newRow("inside") << plain << QPoint(400, 300) << QPoint(400, 300);
    // Only x is pulled back, so that the alert's right edge meets the work area's edge at 960.
    QTest::newRow("past the right edge") << plain << QPoint(1100, 300) << QPoint(960, 300);
    QTest::newRow("past the bottom-right") << plain << QPoint(1200, 760) << QPoint(960, 676);
    // Negative coordinates are pulled to the work area's top left corner.
    QTest::newRow("above and left") << plain << QPoint(-50, -20) << QPoint(0, 0);
    QTest::newRow("on the corner") << plain << QPoint(960, 676) << QPoint(960, 676);
    // Panels at the top and on the left: the work area starts at (64, 32).
    const QRect panels(64, 32, 1000, 700);
    // 64 + 1000 - 320 = 744 and 32 + 700 - 100 = 632.
    QTest::newRow("default corner beside panels") << panels << QPoint(-1, -1) << QPoint(744, 632);
    // A point under the panels moves to the work area's own top left, (64, 32).
    QTest::newRow("under the top panel") << panels << QPoint(10, 5) << QPoint(64, 32);
}

void TestCycle::alertPlacement()
{
    QFETCH(QRect, workArea);
    QFETCH(QPoint, requested);
    QFETCH(QPoint, placed);
    // Placement is static, so it is checked without any window.
    QCOMPARE(platform::DesktopAlertWnd::Placement(workArea, QSize(320, 100), requested), placed);
}

void TestCycle::alertPositionMemory()
{
    // Presses at (10, 10), moves by the offset and releases there: a drag by exactly that offset.
    const auto drag = [](platform::DesktopAlertWnd* alert, QPoint by)
    {
        QTest::mousePress(alert, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(alert, QPoint(10, 10) + by);
        QTest::mouseRelease(alert, Qt::LeftButton, {}, QPoint(10, 10) + by);
    };
    const QPoint corner = Page()->GetAlertWindow()->pos();

    // Clicked without moving it, then closed: a click is no drag, and the
    // next alert still goes to the corner.
    QPointer<CNotifyDesktopAlertWnd> clicked = Page()->GetAlertWindow();
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(clicked->findChild<QPushButton*>(QStringLiteral("alertClose")),
                      Qt::LeftButton);
    // A click that moves nothing leaves the remembered position at its default.
    QCOMPARE(Page()->GetAlertPos(), platform::DesktopAlertWnd::kDefaultPos);
    Page()->ShowReminderAlert();
    QCOMPARE(Page()->GetAlertWindow()->pos(), corner);

    // Dragged, then replaced before closing by itself: nothing is remembered.
    drag(Page()->GetAlertWindow(), QPoint(-300, -200));
    QVERIFY(Page()->GetAlertWindow()->pos() != corner);
    Page()->ShowReminderAlert();
    QCOMPARE(Page()->GetAlertWindow()->pos(), corner);

    // Dragged, then closed by itself: later alerts come up where it ended.
    QPointer<CNotifyDesktopAlertWnd> alert = Page()->GetAlertWindow();
    drag(alert, QPoint(-300, -200));
    const QPoint dragged = alert->pos();
    QTest::mouseClick(alert->findChild<QPushButton*>(QStringLiteral("alertClose")), Qt::LeftButton);
    QVERIFY(Page()->GetAlertWindow() == nullptr);
    // Closed through its own close button, the alert's last position becomes what the page
    // remembers.
    QCOMPARE(Page()->GetAlertPos(), dragged);
    SettleDeletions();
    QVERIFY(alert.isNull()); // released after its closing, by the page

    Page()->ShowReminderAlert();
    // The next alert opens where the dragged one was left.
    QCOMPARE(Page()->GetAlertWindow()->pos(), dragged);
}

void TestCycle::alertDragsOnlyWhereNoControlTakesThePress_data()
{
    QTest::addColumn<QString>("part"); // object name of the child pressed
    QTest::addColumn<bool>("moves");

    QTest::newRow("its text") << "alertText" << true;
    QTest::newRow("the link") << "alertLink" << false;
    QTest::newRow("the close button") << "alertClose" << false;
}

void TestCycle::alertDragsOnlyWhereNoControlTakesThePress()
{
    QFETCH(QString, part);
    QFETCH(bool, moves);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QPointer<CNotifyDesktopAlertWnd> alert = Page()->GetAlertWindow();
    // The pressed child is looked up by object name. It must exist and be visible, or the press
    // would land somewhere else.
    auto* child = alert->findChild<QWidget*>(part);
    QVERIFY(child != nullptr && child->isVisible());
    const QPoint start = alert->pos();
    // (3, 3) lies inside each of the three children. The release, 300 to the left and 200 up,
    // falls outside them, so neither the link nor the close button sees a click.
    const QPoint grab(3, 3);
    const QPoint by(-300, -200);
    QTest::mousePress(child, Qt::LeftButton, {}, grab);
    QTest::mouseMove(child, grab + by);
    QTest::mouseRelease(child, Qt::LeftButton, {}, grab + by);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    // Only the text label passes the press on to the alert, which then follows the mouse. The link
    // and the close button keep the press, and the alert stays where it was.
    QCOMPARE(alert->pos(), moves ? start + by : start);
    // Let go away from the control: no click, the alert stays and nothing opens.
    QVERIFY(Page()->GetAlertWindow() == alert);
    QVERIFY(catcher.opened.isEmpty());
    // Only a drag tells where later alerts come up.
    alert->findChild<QPushButton*>(QStringLiteral("alertClose"))->click();
    QCOMPARE(Page()->GetAlertPos(), moves ? start + by : platform::DesktopAlertWnd::kDefaultPos);
}

void TestCycle::alertClosesItselfAndTellsThePage()
{
    Tick(40);
    QPointer<CNotifyDesktopAlertWnd> alert = Page()->GetAlertWindow();
    QVERIFY(alert);
    // An opacity of 200 out of 255, compared after rounding because the window holds it as a
    // fraction.
    QCOMPARE(qRound(alert->windowOpacity() * 255), 200);

    // Its minute is cut short here; the timer is the one it set itself.
    auto* autoClose = alert->findChild<QTimer*>(QStringLiteral("alertAutoClose"));
    QVERIFY(autoClose);
    QVERIFY(autoClose->isActive());
    // One minute, in milliseconds.
    QCOMPARE(autoClose->interval(), 60000);
    // Restarted at 1 ms, it fires almost at once. QTRY then waits up to 2 seconds for the page to
    // learn that the alert closed.
    autoClose->start(1);
    QTRY_VERIFY_WITH_TIMEOUT(Page()->GetAlertWindow() == nullptr, 2000);
    SettleDeletions();
    QVERIFY(alert.isNull());
    QVERIFY(Page()->GetPoemWindow() != nullptr); // the reminder itself stays
}

void TestCycle::escapeInAnAlertClosesTheReminder_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("reminding");

    // Tick 0 leaves only the start-up greeting; tick 40 is the reminder's first alert, and tick 41
    // a later one.
    QTest::newRow("start-up greeting, no reminder") << 0 << false;
    QTest::newRow("first alert of a reminder") << 40 << true;
    QTest::newRow("a later alert") << 41 << true;
}

// Where the compositor gives an alert the keyboard, Escape there does what it
// does in the reminder window.
void TestCycle::escapeInAnAlertClosesTheReminder()
{
    QFETCH(int, ticks);
    QFETCH(bool, reminding);

    Tick(ticks);
    QCOMPARE(Page()->GetPoemWindow() != nullptr, reminding);
    QPointer<CNotifyDesktopAlertWnd> alert = Page()->GetAlertWindow();
    QVERIFY(alert);
    QTest::keyClick(alert, Qt::Key_Escape);
    SettleDeletions();
    // Either way no poem window is left; with no reminder there was none to begin with.
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    if (reminding)
    {
        QCOMPARE(Page()->GetCount(), 0); // the reminder ended as by Escape in its window
        QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 40 Minutes"));
    }
    else
    {
        QVERIFY(alert); // the greeting stays until its time is up
        QCOMPARE(Page()->GetCount(), 0);
    }
}

void TestCycle::trayControlsTheCycle()
{
    QMenu* menu = m_sheet->GetTrayMenu();
    // Searches the main menu and the pause submenu by exact text, including the & of each
    // mnemonic.
    const auto action = [menu](const QString& text) -> QAction*
    {
        for (QAction* a : menu->actions() + menu->findChild<QMenu*>("pauseMenu")->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    // The tooltip's first line is the greeting's text, so the checks read from the second line on.
    const auto tip = [this] { return m_sheet->GetTrayIcon()->toolTip().section('\n', 1); };
    QVERIFY(action("Take a &Break Now") && action("&Resume Reminders") &&
            action("Remind Me in &5 Minutes") && action("30 Minutes"));
    // Resume and postpone stay hidden while the cycle counts with no reminder on screen.
    QVERIFY(!action("&Resume Reminders")->isVisible());
    QVERIFY(!action("Remind Me in &5 Minutes")->isVisible());
    Tick(3);
    // 40 minus the 3 minutes counted.
    QCOMPARE(tip(), QStringLiteral("Next reminder in 37 minutes"));

    action("Take a &Break Now")->trigger();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    QCOMPARE(tip(), QStringLiteral("Reminder showing"));
    QVERIFY(action("Remind Me in &5 Minutes")->isVisible());

    // Postponing closes the reminder and puts the next one 5 minutes away, which the 5 ticks below
    // then reach.
    action("Remind Me in &5 Minutes")->trigger();
    SettleDeletions();
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QCOMPARE(tip(), QStringLiteral("Next reminder in 5 minutes"));
    Tick(5);
    QVERIFY(Page()->GetPoemWindow() != nullptr);

    const QIcon normal = m_sheet->GetTrayIcon()->icon();
    // The wall clock is read before and after the trigger, so a minute that turns during it still
    // matches one of the two expected texts.
    const QTime before = QTime::currentTime();
    action("30 Minutes")->trigger(); // the reminder on screen goes too
    const QTime after = QTime::currentTime();
    SettleDeletions();
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    // The end as the wall clock read when the pause began.
    const auto until = [](const QTime& start)
    {
        return QStringLiteral("Reminders paused until ") +
               start.addSecs(30 * 60).toString(QStringLiteral("HH:mm"));
    };
    QVERIFY2(tip() == until(before) || tip() == until(after), qPrintable(tip()));
    // The icon changes while reminders are paused; cacheKey tells two icons apart.
    QVERIFY(m_sheet->GetTrayIcon()->icon().cacheKey() != normal.cacheKey());
    QVERIFY(action("&Resume Reminders")->isVisible());
    const int count = Page()->GetCount();
    // While paused, ten ticks leave the count where it was.
    Tick(10);
    QCOMPARE(Page()->GetCount(), count);

    action("&Resume Reminders")->trigger();
    QCOMPARE(tip(), QStringLiteral("Next reminder in 40 minutes"));
    QVERIFY(!action("&Resume Reminders")->isVisible());
    // Once resumed, each tick counts again: one tick adds one minute.
    Tick();
    QCOMPARE(Page()->GetCount(), count + 1);

    // The pause with no end shows no time in the tooltip.
    action("Until I Resume")->trigger();
    QCOMPARE(tip(), QStringLiteral("Reminders paused"));
}

void TestCycle::trayFollowsTheReminderToItsEnd_data()
{
    QTest::addColumn<bool>("takenEarly");
    QTest::addColumn<QString>("end");

    // Three ways a due reminder can end and two for one taken early. "life" runs out its 3
    // minutes; "window" and "alert" press Escape in that place.
    QTest::newRow("due, its life runs out") << false << "life";
    QTest::newRow("due, Escape in its window") << false << "window";
    QTest::newRow("due, Escape in its alert") << false << "alert";
    QTest::newRow("taken early, its life runs out") << true << "life";
    QTest::newRow("taken early, Escape in its window") << true << "window";
}

// However a reminder ends, the tray stops saying it is on screen and offers
// no postponing of it.
void TestCycle::trayFollowsTheReminderToItsEnd()
{
    QFETCH(bool, takenEarly);
    QFETCH(QString, end);

    const auto tip = [this] { return m_sheet->GetTrayIcon()->toolTip().section('\n', 1); };
    QAction* postpone = nullptr;
    // Only the main menu's own actions are searched. The postpone entry is found once, and its
    // visibility is read after each step.
    for (QAction* a : m_sheet->GetTrayMenu()->actions())
        if (a->text() == QStringLiteral("Remind Me in &5 Minutes"))
            postpone = a;
    QVERIFY(postpone != nullptr);

    if (takenEarly)
    {
        // Three ticks, then the break is taken directly on the cycle, long before the reminder is
        // due.
        Tick(3);
        Page()->Cycle().TakeBreakNow();
    }
    else
    {
        Tick(40);
    }
    QPointer<CPoemDisplayDlg> window = Page()->GetPoemWindow();
    QVERIFY(window);
    QCOMPARE(tip(), QStringLiteral("Reminder showing"));
    QVERIFY(postpone->isVisible());

    if (end == QLatin1String("life"))
        Tick(3);
    else if (end == QLatin1String("window"))
        QTest::keyClick(window.data(), Qt::Key_Escape);
    else
        QTest::keyClick(Page()->GetAlertWindow(), Qt::Key_Escape);
    SettleDeletions();
    QVERIFY(!window);
    // After any of these ends the count restarts, so the tooltip shows the whole 40 minutes again.
    QCOMPARE(tip(), QStringLiteral("Next reminder in 40 minutes"));
    QVERIFY(!postpone->isVisible());
}

void TestCycle::backFromANaturalBreak()
{
    int idle = 0;
    // The idle source reads idle through a reference, so setting idle between ticks changes what
    // each tick sees.
    Page()->Cycle().SetIdleSource([&idle] { return std::optional<int>(idle); });
    BreakRules rules;
    // Five idle minutes count as a natural break.
    rules.naturalBreakMinutes = 5;
    m_sheet->GetWiring()->GetBreakRules().Save(rules);
    Tick(30);
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 10 Minutes"));

    idle = 5; // away: the minutes do not count
    // Twenty ticks away would take the count from 30 to 50, past the interval, yet no reminder
    // comes.
    Tick(20);
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    idle = 0;
    // The first tick back with idle 0 treats the time away as a break: the count starts over and
    // 40 minutes remain.
    Tick();
    QCOMPARE(Page()->GetInfo(), QStringLiteral("Remaining 40 Minutes"));
    QCOMPARE(m_sheet->GetTrayIcon()->toolTip().section('\n', 1),
             QStringLiteral("Next reminder in 40 minutes"));
}

void TestCycle::trayMeetingHoldsTheReminder()
{
    QMenu* menu = m_sheet->GetTrayMenu();
    // The meeting submenu is found by object name and must exist.
    QMenu* meeting = menu->findChild<QMenu*>("meetingMenu");
    QVERIFY(meeting != nullptr);
    QCOMPARE(meeting->title(), QStringLiteral("In a &Meeting"));
    // Searches only the main menu and the meeting submenu.
    const auto action = [menu, meeting](const QString& text) -> QAction*
    {
        for (QAction* a : menu->actions() + meeting->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    const auto tip = [this] { return m_sheet->GetTrayIcon()->toolTip().section('\n', 1); };
    QVERIFY(action("30 Minutes") && action("1 Hour") && action("Until I End It"));
    QVERIFY(action("&End Meeting") && !action("&End Meeting")->isVisible());
    // The log position before the meeting, so only its hold lines are read at the end.
    const qint64 from = LogSize();

    const QTime before = QTime::currentTime();
    // The pause menu has its own "1 Hour": this one is the meeting's.
    meeting->actions().at(1)->trigger();
    const QTime after = QTime::currentTime();
    const auto until = [](const QTime& start)
    {
        return QStringLiteral("In a meeting until ") +
               start.addSecs(60 * 60).toString(QStringLiteral("HH:mm"));
    };
    // The same bracketing of the wall clock as for the pause, with an hour added.
    QVERIFY2(tip() == until(before) || tip() == until(after), qPrintable(tip()));
    QVERIFY(action("&End Meeting")->isVisible());

    // "Until I End It" replaces the hour-long meeting with one that has no end.
    action("Until I End It")->trigger();
    QCOMPARE(tip(), QStringLiteral("In a meeting"));
    Tick(45); // the count runs on; the reminder due waits
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    // After 45 ticks the count stands at 39, one below the 40-minute interval.
    QCOMPARE(Page()->GetCount(), 39);
    QCOMPARE(tip(), QStringLiteral("In a meeting"));

    action("&End Meeting")->trigger();
    QVERIFY(!action("&End Meeting")->isVisible());
    // With 39 minutes counted, one minute remains.
    QCOMPARE(tip(), QStringLiteral("Next reminder in 1 minutes"));
    QVERIFY(Page()->GetPoemWindow() == nullptr); // not in the middle of a minute
    Tick();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    // Both meetings are logged as a single hold: switching to the open-ended one writes no second
    // start line.
    QCOMPARE(HoldLinesSince(from),
             QStringList({"Hold starts: in a meeting", "Hold ends: in a meeting"}));
}

void TestCycle::tooltipTellsWhyTheReminderWaits_data()
{
    // Each row gives one hold reason, the tooltip line it produces and the text logged at its
    // start and its end.
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("logged");

    using Hold = ReminderCycle::HoldReason;
    QTest::newRow("microphone") << int(Hold::Microphone) << "Reminder waits: microphone in use"
                                << "microphone in use";
    QTest::newRow("camera") << int(Hold::Camera) << "Reminder waits: camera in use"
                            << "camera in use";
    QTest::newRow("do-not-disturb") << int(Hold::DoNotDisturb) << "Reminder waits: do not disturb"
                                    << "do not disturb";
    QTest::newRow("full screen") << int(Hold::FullScreen) << "Reminder waits: full-screen window"
                                 << "full-screen window";
}

void TestCycle::tooltipTellsWhyTheReminderWaits()
{
    QFETCH(int, reason);
    QFETCH(QString, tip);
    QFETCH(QString, logged);

    using Hold = ReminderCycle::HoldReason;
    ReminderCycle& cycle = Page()->Cycle();
    bool there = true;
    // Every hold source is set, but only the one for this row's reason reports true, and only
    // while there is true. Clearing there ends the hold for all of them at once.
    for (Hold hold : {Hold::FullScreen, Hold::DoNotDisturb, Hold::Microphone, Hold::Camera})
        cycle.SetHoldSource(hold, [&there, hold, reason] { return there && int(hold) == reason; });
    const qint64 from = LogSize();
    const auto shown = [this] { return m_sheet->GetTrayIcon()->toolTip().section('\n', 1); };
    // 45 ticks go past the due time; the hold keeps the reminder away, and the tooltip says why.
    Tick(45);
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QCOMPARE(shown(), tip);
    there = false;
    // The first tick after the hold ends brings the reminder at once, because it was already due.
    Tick();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    QCOMPARE(shown(), QStringLiteral("Reminder showing"));
    QCOMPARE(HoldLinesSince(from), QStringList({"Hold starts: " + logged, "Hold ends: " + logged}));
}

void TestCycle::tooltipTellsTheNextEyeBreak_data()
{
    QTest::addColumn<bool>("on"); // eye breaks every 5 minutes
    QTest::addColumn<QString>("steps"); // tN: N ticks, p: a pause
    QTest::addColumn<QString>("tip");   // the lines after the first

    // With eye breaks off there is no eye-break line at all.
    QTest::newRow("off: as it always was") << false << "t3" << "Next reminder in 37 minutes";
    // With a break every 5 minutes, 3 ticks leave 2 minutes and 4 ticks leave 1, written in the
    // singular.
    QTest::newRow("on") << true << "t3"
                        << "Next reminder in 37 minutes\nNext eye break in 2 minutes";
    QTest::newRow("one minute") << true << "t4"
                                << "Next reminder in 36 minutes\nNext eye break in 1 minute";
    // At tick 5 an eye break is due, and the tooltip drops its line.
    QTest::newRow("one on screen") << true << "t5" << "Next reminder in 35 minutes";
    // A pause replaces both lines with the paused text.
    QTest::newRow("paused") << true << "t3 p" << "Reminders paused";
}

void TestCycle::tooltipTellsTheNextEyeBreak()
{
    QFETCH(bool, on);
    QFETCH(QString, steps);
    QFETCH(QString, tip);

    // On any exit, a failed check included, the default rules are saved back.
    const auto restore =
        qScopeGuard([this] { m_sheet->GetWiring()->GetBreakRules().Save(BreakRules()); });
    // As the cycle's: the desktop's idle time stays out of it.
    m_sheet->GetWiring()->GetEyeBreaks().SetIdleSource({});
    BreakRules rules;
    rules.eyeBreaks = on;
    rules.eyeBreakEvery = 5;
    QVERIFY(m_sheet->GetWiring()->GetBreakRules().Save(rules));
    // Steps are split on spaces: "t3" runs 3 ticks, and any other step pauses with no end.
    for (const QString& step : steps.split(QLatin1Char(' ')))
        if (step.startsWith(QLatin1Char('t')))
            Tick(step.mid(1).toInt());
        else
            Page()->Cycle().Pause(0);
    QCOMPARE(m_sheet->GetTrayIcon()->toolTip().section('\n', 1), tip);
}

void TestCycle::outsideWorkingHoursFromTheRules()
{
    // A Friday evening, as the cycle reads the wall clock.
    Page()->Cycle().SetClock([] { return QDateTime(QDate(2026, 12, 18), QTime(18, 30)); });
    // The rules file outlives the test: the next tests run on the real clock.
    const auto restore =
        qScopeGuard([this] { m_sheet->GetWiring()->GetBreakRules().Save(BreakRules()); });
    const qint64 from = LogSize();
    BreakRules rules;
    rules.workingHours = true; // Monday to Friday, 09:00 to 18:00
    QVERIFY(m_sheet->GetWiring()->GetBreakRules().Save(rules));
    const auto tip = [this] { return m_sheet->GetTrayIcon()->toolTip().section('\n', 1); };
    // Saving the rules applies them at once. With the clock at 18:30 on a Friday and work ending
    // at 18:00, the next working time is Monday at 09:00.
    QCOMPARE(tip(), QStringLiteral("Outside working hours until Mon 09:00"));
    // Outside working hours, 50 ticks count nothing.
    Tick(50);
    QVERIFY(Page()->GetPoemWindow() == nullptr);
    QCOMPARE(Page()->GetCount(), 0);

    // 19 * 60 = 1140 minutes, that is 19:00, so 18:30 falls inside working hours again.
    rules.workToMinute = 19 * 60; // saved: applied at once
    QVERIFY(m_sheet->GetWiring()->GetBreakRules().Save(rules));
    QCOMPARE(tip(), QStringLiteral("Next reminder in 40 minutes"));
    // A full interval counted from 0 brings the reminder.
    Tick(40);
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    QCOMPARE(HoldLinesSince(from), QStringList({"Time off starts: outside working hours",
                                                "Time off ends: outside working hours"}));
}

void TestCycle::startedInTimeOffLogsItsStart()
{
    // Working hours on no day at all: time off from the first moment.
    BreakRules rules;
    rules.workingHours = true;
    rules.workDays = 0;
    QVERIFY(m_sheet->GetWiring()->GetBreakRules().Save(rules));
    const auto restore =
        qScopeGuard([this] { m_sheet->GetWiring()->GetBreakRules().Save(BreakRules()); });
    // The sheet is destroyed and rebuilt so the new one starts under these rules. The log size is
    // read in between, so only the new sheet's lines count: exactly one start line and no end
    // line.
    m_sheet.reset();
    SettleDeletions();
    const qint64 from = LogSize();
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    QCOMPARE(HoldLinesSince(from), QStringList({"Time off starts: outside working hours"}));
}

void TestCycle::reminderWindowIsReadyBeforeItIsDue()
{
    Tick(38);
    // Two minutes before the reminder is due, nothing is prepared yet.
    QVERIFY(Page()->GetPreparedPoemWindow() == nullptr);
    Tick(); // one minute to go
    CPoemDisplayDlg* prepared = Page()->GetPreparedPoemWindow();
    QVERIFY(prepared != nullptr);
    QVERIFY(!prepared->isVisible());
    // cacheKey identifies the composed picture, so an equal key after the tick means it was not
    // built again.
    const qint64 picture = prepared->GetPicture().cacheKey();
    Tick();
    // That very window, its picture not composed again.
    QCOMPARE(Page()->GetPoemWindow(), prepared);
    QVERIFY(prepared->isVisible());
    QCOMPARE(prepared->GetPicture().cacheKey(), picture);
    // Once shown, the window is no longer held as the prepared one.
    QVERIFY(Page()->GetPreparedPoemWindow() == nullptr);
    // Three ticks end this reminder; 39 more, counted again from 0, bring the next preparation.
    Tick(3);
    SettleDeletions();

    // Settings saved in the last minute: the reminder shows them.
    Tick(39);
    QVERIFY(Page()->GetPreparedPoemWindow() != nullptr);
    // A setting changed after the preparation shows up in the first pixel of the shown picture, so
    // the picture was composed again at the tick.
    Settings()->SetRed(10);
    Tick();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    QCOMPARE(Page()->GetPoemWindow()->GetPicture().pixel(0, 0), qRgb(10, 255, 255));
    Tick(3);
    SettleDeletions();

    // Saved in the last minute (the interval may have grown): not kept.
    Tick(39);
    QVERIFY(Page()->GetPreparedPoemWindow() != nullptr);
    // OnSave drops the prepared window at once.
    Page()->OnSave();
    QVERIFY(Page()->GetPreparedPoemWindow() == nullptr);
    // One tick shows the reminder and three more end it.
    Tick(4);
    SettleDeletions();

    // Paused in the last minute: nothing kept ready meanwhile.
    Tick(39);
    QVERIFY(Page()->GetPreparedPoemWindow() != nullptr);
    // A pause drops the prepared window too.
    Page()->Cycle().Pause(0);
    QVERIFY(Page()->GetPreparedPoemWindow() == nullptr);
}

void TestCycle::readyWindowShowsTheFilesOfItsTick_data()
{
    // What changes in the minute between the window made ready and its tick.
    QTest::addColumn<QString>("change");
    // readyWindowShown says whether the prepared window itself is shown at the tick. The other
    // columns give the shown poem's first line, the single load message and the photo's colour.
    QTest::addColumn<bool>("readyWindowShown");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QColor>("photo");

    const QString loaded = QStringLiteral("INFO: Load Poem default_poem.xml Successfully");
    QTest::newRow("nothing") << "nothing" << true << "Made ready" << loaded << QColor(Qt::green);
    QTest::newRow("poem replaced")
        << "poem replaced" << false << "Written anew" << loaded << QColor(Qt::green);
    // With the poem gone, the load fails and the window shows the first of DefaultPoemLines.
    QTest::newRow("poem deleted") << "poem deleted" << false << DefaultPoemLines[0]
                                  << "INFO: Failed to load Poem \"default_poem.xml\""
                                  << QColor(Qt::green);
    // Read ahead, the default poem is not written; at the tick it is.
    QTest::newRow("poem missing ahead")
        << "missing ahead" << true << DefaultPoemLines[0]
        << "INFO: Failed to load Poem \"default_poem.xml\"" << QColor(Qt::green);
    QTest::newRow("photo replaced")
        << "photo replaced" << false << "Made ready" << loaded << QColor(Qt::blue);
    // Choosing another poem name, even without a save, makes the tick load that poem.
    QTest::newRow("another poem chosen")
        << "other poem" << false << "Chosen late"
        << "INFO: Load Poem other.xml Successfully" << QColor(Qt::green);
    // A save in the last minute drops the prepared window even though nothing that is shown
    // changes.
    QTest::newRow("settings saved")
        << "saved" << false << "Made ready" << loaded << QColor(Qt::green);
}

void TestCycle::readyWindowShowsTheFilesOfItsTick()
{
    QFETCH(QString, change);
    QFETCH(bool, readyWindowShown);
    QFETCH(QString, firstLine);
    QFETCH(QString, load);
    QFETCH(QColor, photo);

    const QString defaultPoem = testfiles::ProgramFile(QStringLiteral("default_poem.xml"));
    // Poems are saved with \r\n between lines; the first line is what the tick's window is checked
    // for.
    WritePoem("default_poem", "Made ready\r\nahead");
    WritePoem("other", "Chosen late\r\nin the editor");
    const QString photoPath = testfiles::ProgramFile(QStringLiteral("photo.png"));
    // The photo starts green; the "photo replaced" row swaps in blue.
    WritePhoto(photoPath, Qt::green);
    Settings()->PoemFile = "default_poem.xml";
    Settings()->SetUsePhoto(1);
    Settings()->SetPhoto(photoPath.toStdString());
    Page()->FillFromSettings(); // what a Save then stores
    // Removed before the preparation; the check after the 39 ticks shows that preparing did not
    // write it back.
    if (change == "missing ahead")
        QVERIFY(QFile::remove(defaultPoem));

    Tick(39);
    QPointer<CPoemDisplayDlg> prepared = Page()->GetPreparedPoemWindow();
    QVERIFY(prepared);
    QCOMPARE(QFile::exists(defaultPoem), change != "missing ahead");
    // Taken after the preparation, so the log read later covers only the change and the tick.
    const qint64 atPreparation = LogSize();
    if (change == "poem replaced")
        WritePoem("default_poem", "Written anew\r\nin that minute");
    else if (change == "poem deleted")
        QVERIFY(QFile::remove(defaultPoem));
    else if (change == "photo replaced")
        WritePhoto(photoPath, Qt::blue);
    else if (change == "other poem")
        Settings()->PoemFile = "other.xml"; // as a choice in the editor does
    else if (change == "saved")
        Page()->OnSave();

    // The 40th tick, when the reminder is due.
    Tick();
    CPoemDisplayDlg* window = Page()->GetPoemWindow();
    QVERIFY(window != nullptr);
    // The prepared window is used only when nothing it read changed during that minute.
    QCOMPARE(prepared.data() == window, readyWindowShown);
    QCOMPARE(QString::fromStdString(window->GetPoem()->GetLine(0)->GetText()), firstLine);
    // Pixel (2, 2) of the picture has the photo's colour, green or blue.
    QCOMPARE(window->GetPicture().pixelColor(2, 2), photo);
    QVERIFY(QFile::exists(defaultPoem)); // written anew when it was gone

    // The poem is read, and logged, at the tick that shows it: once, before
    // the window's own line.
    const QStringList messages = LogMessagesSince(atPreparation);
    // Exactly one load message appears since the preparation, and it is the expected one.
    QCOMPARE(PoemLoads(messages), QStringList{load});
    const qsizetype loadAt = messages.indexOf(load);
    // At least one message must follow the load message.
    QVERIFY2(loadAt >= 0 && loadAt + 1 < messages.size(), qPrintable(messages.join('\n')));
    const QString after = messages.mid(loadAt + 1).join('\n');
    QVERIFY2(after.contains(QStringLiteral("INFO:CreatePoem Windows at:")), qPrintable(after));
    // A failed load leaves an empty line after its own, also when its lines
    // were held while the window was made ready.
    const QByteArray bytes =
        testfiles::Read(QString::fromLatin1(LogFile::kFileName)).mid(atPreparation);
    // The message with its leading ':' followed by two line ends appears only when the load
    // failed.
    QCOMPARE(bytes.contains(":" + load.toUtf8() + testfiles::WithLineEnds("\n\n")),
             load.contains(QStringLiteral("Failed")));
}

void TestCycle::poemChosenInTheLastMinute_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("kept"); // the window made ready stays for its tick

    // Choosing the poem that is already current keeps the prepared window. Choosing another
    // destroys it at once, without waiting for a deferred deletion.
    QTest::newRow("the same poem") << "default_poem.xml" << true;
    QTest::newRow("another poem") << "other.xml" << false;
}

void TestCycle::poemChosenInTheLastMinute()
{
    QFETCH(QString, chosen);
    QFETCH(bool, kept);

    Tick(39);
    QPointer<CPoemDisplayDlg> prepared = Page()->GetPreparedPoemWindow();
    QVERIFY(prepared);
    // The editor's choice is saved with the settings at once.
    QVERIFY(PoemLibrary::SetCurrentPoemFile(chosen.toStdString()));
    QCOMPARE(Page()->GetPreparedPoemWindow() != nullptr, kept);
    QCOMPARE(prepared.isNull(), !kept);
    Tick();
    QVERIFY(Page()->GetPoemWindow() != nullptr);
    // When kept, the prepared window is the one shown; otherwise a new window is shown.
    QCOMPARE(Page()->GetPoemWindow() == prepared.data(), kept);
}

void TestCycle::unknownIdleTimeIsLoggedOnce()
{
    platform::IdleWatch watch;
    // IdleMinutes gives no value where the desktop cannot tell its idle time; only then does the
    // check run.
    if (watch.IdleMinutes())
        QSKIP("this desktop tells its idle time");
    const qint64 from = LogSize();
    Tick(3);
    const QString told =
        QStringLiteral("INFO: No idle time from this desktop: natural breaks only after a suspend");
    // Three ticks ask for the idle time three times, yet the message appears only once.
    QCOMPARE(LogMessagesSince(from).count(told), 1);
}

void TestCycle::reminderEndReturnsItsMemory_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("its life time") << "life time";
    QTest::newRow("postponed") << "postpone";
}

void TestCycle::reminderEndReturnsItsMemory()
{
    QFETCH(QString, end);
    Tick(40);
    QPointer<CPoemDisplayDlg> window = Page()->GetPoemWindow();
    QVERIFY(window);
    int calls = 0;
    bool windowGone = false;
    // The hook counts its calls and notes whether the window was already destroyed at the time of
    // each call.
    platform::SetFreedMemoryReturner(
        [&]
        {
            ++calls;
            windowGone = window.isNull();
        });
    // Removed again on exit, so no later test calls into this test's captured locals.
    const auto restore = qScopeGuard([] { platform::SetFreedMemoryReturner({}); });

    Tick(); // a minute of the reminder on screen gives nothing back
    // Escape in the window, the end of the 3-minute life that began at tick 40 (two ticks after
    // the one above), or a 5-minute postpone.
    if (end == "escape")
        QTest::keyClick(window.data(), Qt::Key_Escape);
    else if (end == "life time")
        Tick(2);
    else
        Page()->Cycle().Postpone(5);
    SettleDeletions();
    // Events posted during the deletions run too, so a call queued after them is also counted.
    QCoreApplication::processEvents();
    QVERIFY(window.isNull());
    // One call for the end of the reminder, made only after its window was gone.
    QCOMPARE(calls, 1);
    QVERIFY(windowGone);
}

void TestCycle::modalBoxesLeaveTheReminderUsable_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("about from the tray") << "about";
    QTest::newRow("warning of the settings page") << "warning";
}

void TestCycle::modalBoxesLeaveTheReminderUsable()
{
    QFETCH(QString, box);
    Tick(40);
    QPointer<CPoemDisplayDlg> window = Page()->GetPoemWindow();
    QVERIFY(window);
    Qt::WindowModality modality = Qt::NonModal;
    bool onTop = false;
    bool escapeReachedTheReminder = false;
    // A zero-time single shot runs inside the box's own event loop, because OnTrayAbout and OnSave
    // wait there until the box closes. The lambda reads the box, presses Escape and then closes
    // the box so those calls return.
    QTimer::singleShot(0,
                       [&]
                       {
                           QWidget* modal = QApplication::activeModalWidget();
                           // With no modal box up, nothing is read, and the checks below fail.
                           if (modal == nullptr)
                               return;
                           modality = modal->windowModality();
                           onTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                           // Through the window system, where modal boxes block input.
                           QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
                           escapeReachedTheReminder = window.isNull() || window->isHidden();
                           // Closing the box lets the call below return.
                           modal->close();
                       });
    if (box == "about")
        m_sheet->OnTrayAbout();
    else
    {
        // "x" is not a number, so OnSave warns instead of saving.
        Page()->GetUi()->editInterval->setText(QStringLiteral("x"));
        Page()->OnSave();
    }
    QCOMPARE(modality, Qt::WindowModal);
    QVERIFY(onTop); // not hidden behind the topmost reminder
    QVERIFY(escapeReachedTheReminder);
    SettleDeletions();
    // Escape ended the reminder even while the box was open.
    QVERIFY(Page()->GetPoemWindow() == nullptr);
}

void TestCycle::exitWithReminderOpen()
{
    m_sheet.reset(); // the application builds its own main window

    QPointer<CPoemDisplayDlg> window;
    QPointer<CNotifyDesktopAlertWnd> alert;
    const auto checksThenExit = [&]
    {
        QVERIFY(g_pMainSettingDlg != nullptr);
        IgnoreDesktopIdle();
        // 40 ticks bring up the reminder and its alert under the application's own page.
        for (int i = 0; i < 40; ++i)
            g_pMainSettingDlg->OnTimer(KRMainSettingDlg::kReminderTimerId);
        window = g_pMainSettingDlg->GetPoemWindow();
        alert = g_pMainSettingDlg->GetAlertWindow();
        QVERIFY(window && alert);
        // The original entries close the tray menu, after the newer ones.
        const QList<QAction*> all = g_pMainSheet->GetTrayMenu()->actions();
        // The menu needs at least 4 entries for its last four to be taken.
        QVERIFY(all.size() >= 4);
        const QList<QAction*> actions = all.mid(all.size() - 4);
        QCOMPARE(actions[0]->text(), QStringLiteral("&Open...."));
        QCOMPARE(actions[1]->text(), QStringLiteral("&About...."));
        QVERIFY(actions[2]->isSeparator());
        QCOMPARE(actions[3]->text(), QStringLiteral("E&xit"));
        // Exit from the tray ends the application's loop.
        actions[3]->trigger();
    };
    QTimer::singleShot(0,
                       [&]
                       {
                           checksThenExit();
                           // A failed check returns before Exit: end the run
                           // loop so the test fails now, not at the watchdog.
                           if (QTest::currentTestFailed())
                               QCoreApplication::exit(1);
                       });
    // The single shot above can only fire inside InitInstance's run, which is expected to return
    // false after Exit.
    CKindrestApp theApp;
    QCOMPARE(theApp.InitInstance(), false);
    if (QTest::currentTestFailed())
        return;
    // ExitInstance returns 0; once the deletions run, both windows and both globals must be gone.
    QCOMPARE(theApp.ExitInstance(), 0);
    SettleDeletions();
    QVERIFY(window.isNull());
    QVERIFY(alert.isNull());
    QVERIFY(g_pMainSettingDlg == nullptr);
    QVERIFY(g_pMainSheet == nullptr);
}

QTEST_MAIN(TestCycle)
#include "tst_cycle.moc"
