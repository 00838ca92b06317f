// A reminder on a desk of three monitors: a poem window on each, or the
// others dimmed, each placed in its own monitor's work area and composed at
// its scale (the third is a 2x monitor); one reminder however many windows,
// ended all at once. Offscreen screens stand in for the monitors; monitors
// that come and go are tested on a real X server (tst_hotplug).
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poemwindow/MonitorPlan.h"
#include "core/settings/BreakRulesOwner.h"
#include "core/settings/ConfigManager.h"
#include "core/support/LogFile.h"
#include "gui/app/CNotifyDesktopAlertWnd.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/ReminderWiring.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/poemwindow/MonitorVeil.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "platform/services/SystemTray.h"
#include "platform/services/WorkArea.h"

#include "DesktopIdle.h"
#include "TestFiles.h"

#include <QApplication>
#include <QCursor>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace
{
// Native pixels; the third is set to 2x, so it is 640 x 360 of the desktop's.
const QRect kFirst(0, 0, 960, 1080);
// The second monitor stands right of the first, both 960 wide, so together they span x 0 to 1919.
const QRect kSecond(960, 0, 960, 1080);
// Native size as main writes it into the offscreen screen configuration.
const QRect kThird(1920, 0, 1280, 720);
// At device pixel ratio 2 Qt reports the third screen in logical pixels, 1280 / 2 by 720 / 2;
// initTestCase checks this.
const QRect kThirdLogical(1920, 0, 640, 360);

void SettleDeletions()
{
    // Windows closed with deleteLater are only destroyed when DeferredDelete events are delivered;
    // sending them here lets the QPointer checks see the windows gone without running an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Centred in its monitor's work area, as the reminder's own window is.
bool CentredIn(const QRect& window, const QRect& area)
{
    // Integer division rounds odd differences down: a 400 x 300 window in the area 0,0 960x1080
    // must stand at (960 − 400) / 2 = 280 and (1080 − 300) / 2 = 390.
    return area.contains(window) && window.x() == area.x() + (area.width() - window.width()) / 2 &&
           window.y() == area.y() + (area.height() - window.height()) / 2;
}

QString Where(const QRect& r)
{
    // Formats a rectangle for failure messages, e.g. "1920,0 640x360".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

// init gives each test fresh process objects and a new main window; cleanup destroys them in the
// reverse order and checks the settings page's global pointer was cleared.
class TestMonitors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachMonitorGetsItsWindow_data();
    void eachMonitorGetsItsWindow();
    void oneReminderEndsAllItsWindows_data();
    void oneReminderEndsAllItsWindows();
    void escapeOnAnotherMonitorEndsAll();
    void preparedForEveryMonitor();
    void aChangedWorkAreaReplacesItsWindow_data();
    void aChangedWorkAreaReplacesItsWindow();

private:
    // The main settings page owns the reminder's windows, and every test reaches them through it.
    KRMainSettingDlg* Page() const { return m_sheet->GetMainSettingPage(); }
    void SetChoice(int choice, bool follow = true);
    QByteArray LogSince(qint64 from) const;

    std::unique_ptr<testfiles::ProcessObjects> m_process;
    std::unique_ptr<KindrestPropSheet> m_sheet;
};

void TestMonitors::initTestCase()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Fails early if the offscreen platform did not take main's configuration: three screens, the
    // first at its native size, the third at 2x and so halved.
    QCOMPARE(screens.size(), 3);
    QCOMPARE(screens[0]->geometry(), kFirst);
    QCOMPARE(screens[2]->devicePixelRatio(), 2.0);
    QCOMPARE(screens[2]->geometry(), kThirdLogical);
    // Forces the system tray to count as available for every test in this file.
    platform::SetSystemTrayAvailableOverride(true);
}

void TestMonitors::init()
{
    m_process = std::make_unique<testfiles::ProcessObjects>();
    Poem poem;
    // A four-line poem, saved and made current, so each poem window's line count can be checked.
    QVERIFY(FillPoemByCString(&poem, "One\r\nTwo\r\nThree\r\nFour", "four"));
    QVERIFY(SavePoem(poem));
    HealthSetting* setting = ConfigManager::Instance()->GetHealthSetting();
    setting->PoemFile = "four.xml";
    // White background; the veils below must carry this colour as 0xFFFFFFFF, opaque white.
    setting->SetRed(255);
    setting->SetGreen(255);
    setting->SetBlue(255);
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    testfiles::IgnoreDesktopIdle(m_sheet->GetMainSettingPage());
    // The pointer starts on the first monitor, so that is the pointer's monitor unless a test
    // moves it.
    QCursor::setPos(kFirst.center());
}

void TestMonitors::cleanup()
{
    // The sheet goes first and its deferred deletions are flushed, so the global check sees the
    // page truly destroyed before the process objects are dropped.
    m_sheet.reset();
    SettleDeletions();
    QVERIFY(g_pMainSettingDlg == nullptr);
    m_process.reset();
}

void TestMonitors::SetChoice(int choice, bool follow)
{
    // Copies the current rules, changes only the two fields and saves them back through the
    // wiring's store.
    BreakRules rules = m_sheet->GetWiring()->GetBreakRules().Rules();
    rules.showOnMonitors = choice;
    rules.followPointer = follow;
    QVERIFY(m_sheet->GetWiring()->GetBreakRules().Save(rules));
    // The page must see the new choice as soon as Save returns.
    QCOMPARE(Page()->GetReminderMonitors(), choice);
}

QByteArray TestMonitors::LogSince(qint64 from) const
{
    // The log's bytes from the given offset on, so counts cover only what one action wrote.
    return testfiles::Read(QString::fromLatin1(LogFile::kFileName)).mid(from);
}

void TestMonitors::eachMonitorGetsItsWindow_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("follow");
    QTest::addColumn<int>("main");       // the monitor of the reminder's own window
    QTest::addColumn<QString>("others"); // what each monitor has beside it: p poem, v veil, - none

    // The others column holds one character per monitor in screen order: p a poem window, v a
    // veil, - nothing; the main monitor always has '-' since its window is the reminder's own.
    const int pointer = BreakRules::kPointerMonitor;
    const int every = BreakRules::kEveryMonitor;
    const int dim = BreakRules::kDimOthers;
    QTest::newRow("the pointer's monitor: as ever")
        << pointer << kFirst.center() << true << 0 << "---";
    QTest::newRow("the pointer's monitor, the 2x one: as ever, at one pixel a pixel")
        << pointer << kThirdLogical.center() << true << 2 << "---";
    QTest::newRow("every monitor") << every << kFirst.center() << true << 0 << "-pp";
    QTest::newRow("every monitor, the pointer on the 2x one")
        << every << kThirdLogical.center() << true << 2 << "pp-";
    QTest::newRow("the others dimmed") << dim << kSecond.center() << true << 1 << "v-v";
    // With following off the reminder goes to the primary, monitor 0, although the pointer is on
    // the second.
    QTest::newRow("the others dimmed, the primary's poem: the rule is off")
        << dim << kSecond.center() << false << 0 << "-vv";
}

void TestMonitors::eachMonitorGetsItsWindow()
{
    QFETCH(int, choice);
    QFETCH(QPoint, pointer);
    QFETCH(bool, follow);
    QFETCH(int, main);
    QFETCH(QString, others);

    SetChoice(choice, follow);
    QCursor::setPos(pointer);
    // Log size before showing, so the counts at the end cover this showing alone.
    const qint64 logFrom = testfiles::Read(QString::fromLatin1(LogFile::kFileName)).size();
    Page()->ShowPoemWindow(false);
    CPoemDisplayDlg* own = Page()->GetPoemWindow();
    QVERIFY(own != nullptr);
    QVERIFY(own->isVisible());
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY2(CentredIn(own->geometry(), platform::GetWorkAreaOf(screens[main])),
             qPrintable(Where(own->geometry())));
    // Crisp at its own scale beside other monitors; exactly as before alone.
    const qreal ownScale =
        choice == BreakRules::kPointerMonitor ? 1.0 : screens[main]->devicePixelRatio();
    // With the pointer's monitor alone the picture stays at scale 1 even on the 2x screen;
    // otherwise it takes its monitor's scale, e.g. 2.0 on the third.
    QCOMPARE(own->GetPicture().devicePixelRatio(), ownScale);
    // A picture at scale 2 holds twice the window's pixels in each direction.
    QCOMPARE(own->GetPicture().size(), own->size() * ownScale);

    // The alert stays with the reminder's own window.
    Page()->ShowReminderAlert();
    const CNotifyDesktopAlertWnd* alert = Page()->GetAlertWindow();
    QVERIFY(alert != nullptr);
    QVERIFY2(screens[main]->geometry().contains(alert->geometry()),
             qPrintable(Where(alert->geometry())));

    const std::vector<QWidget*> windows = Page()->GetOtherWindows().GetWindows();
    int expected = 0;
    // Walks the monitors in screen order and finds each expected window by containment in that
    // monitor's geometry; a window straddling two monitors would not be found.
    for (int i = 0; i < int(screens.size()); ++i)
    {
        const QChar kind = others.at(i);
        if (kind == QLatin1Char('-'))
            continue;
        ++expected;
        const QRect monitor = screens[i]->geometry();
        const auto found =
            std::find_if(windows.begin(), windows.end(),
                         [&](QWidget* w) { return monitor.contains(w->geometry()); });
        QVERIFY2(found != windows.end(), qPrintable(QStringLiteral("monitor %1").arg(i)));
        QWidget* window = *found;
        QVERIFY(window->isVisible());
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        if (kind == QLatin1Char('v'))
        {
            auto* veil = qobject_cast<MonitorVeil*>(window);
            QVERIFY(veil != nullptr);
            // A veil covers the whole monitor, not only its work area.
            QCOMPARE(veil->geometry(), monitor);
            // The white set in init, packed as one 32-bit value.
            QCOMPARE(veil->GetColor(), VeilColor(0xFFFFFFFFu));
            // Nothing to read and never the keyboard's: Escape stays with the poem.
            QVERIFY(veil->windowFlags() & Qt::WindowDoesNotAcceptFocus);
            QCOMPARE(veil->focusPolicy(), Qt::NoFocus);
            // A veil has no child widgets at all.
            QVERIFY(veil->findChildren<QWidget*>().isEmpty());
            continue;
        }
        auto* poem = qobject_cast<CPoemDisplayDlg*>(window);
        QVERIFY(poem != nullptr);
        QVERIFY2(CentredIn(poem->geometry(), platform::GetWorkAreaOf(screens[i])),
                 qPrintable(Where(poem->geometry())));
        // Each other window shows the same four-line poem as the reminder's own.
        QCOMPARE(poem->GetPoem()->GetLineCount(), 4);
        const qreal scale = screens[i]->devicePixelRatio();
        QCOMPARE(poem->GetPicture().devicePixelRatio(), scale);
        QCOMPARE(poem->GetPicture().size(), poem->size() * scale);
        // Equal windows hold one picture; a 2x one has its own.
        QCOMPARE(poem->GetPicture().cacheKey() == own->GetPicture().cacheKey(),
                 scale == ownScale && poem->size() == own->size());
    }
    // No extra windows: the count must equal the p and v marks together.
    QCOMPARE(int(windows.size()), expected);

    // The placement line the log always had, then one for each other window.
    const QByteArray log = LogSince(logFrom);
    // One placement line for the reminder's own window, whatever the choice.
    QCOMPARE(log.count("INFO:CreatePoem Windows at:"), 1);
    QCOMPARE(log.count("INFO:Poem window on another monitor at:"), int(others.count('p')));
    QCOMPARE(log.count("INFO:Monitor dimmed at:"), int(others.count('v')));
    // The own window is logged first; with no other window the second clause meets the check.
    QVERIFY(log.indexOf("CreatePoem") < log.indexOf("another monitor") ||
            !log.contains("another monitor"));
}

void TestMonitors::oneReminderEndsAllItsWindows_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("choice");

    // Five ways a reminder ends, for each of the two modes with other windows: ten rows.
    for (const int choice : {int(BreakRules::kEveryMonitor), int(BreakRules::kDimOthers)})
    {
        // Row names are QByteArray so the mode can be joined to each row's text.
        const QByteArray mode = choice == BreakRules::kEveryMonitor ? "every" : "dimmed";
        QTest::newRow(mode + ": its life time") << "life" << choice;
        QTest::newRow(mode + ": postponed") << "postpone" << choice;
        QTest::newRow(mode + ": a pause") << "pause" << choice;
        QTest::newRow(mode + ": Escape on its own window") << "escape" << choice;
        QTest::newRow(mode + ": the program ends") << "exit" << choice;
    }
}

void TestMonitors::oneReminderEndsAllItsWindows()
{
    QFETCH(QString, how);
    QFETCH(int, choice);

    SetChoice(choice);
    // Shows the reminder at once, with the other two windows on monitors 1 and 2.
    Page()->Cycle().TakeBreakNow();
    // A QPointer turns null when its widget is destroyed, which is how the checks below tell
    // deletion from hiding.
    QPointer<CPoemDisplayDlg> own = Page()->GetPoemWindow();
    QVERIFY(own != nullptr);
    std::vector<QPointer<QWidget>> others;
    for (QWidget* window : Page()->GetOtherWindows().GetWindows())
        others.emplace_back(window);
    QCOMPARE(int(others.size()), 2);

    // Three reminder timer ticks run the window's life out; the last row, exit, destroys the whole
    // sheet as the program's end does.
    if (how == "life")
    {
        for (int i = 0; i < 3; ++i)
            Page()->OnTimer(KRMainSettingDlg::kReminderTimerId);
    }
    else if (how == "postpone")
        Page()->Cycle().Postpone(5);
    else if (how == "pause")
        Page()->Cycle().Pause(30);
    else if (how == "escape")
        QTest::keyClick(own.data(), Qt::Key_Escape);
    else
        m_sheet.reset();
    SettleDeletions();

    QVERIFY(own == nullptr);
    for (const QPointer<QWidget>& window : others)
        QVERIFY(window == nullptr); // gone, not only hidden: their pictures given back
    // After the exit row there is no page left to ask.
    if (m_sheet != nullptr)
    {
        QVERIFY(Page()->GetOtherWindows().GetWindows().empty());
        QVERIFY(!Page()->GetCycle().IsReminderShowing());
    }
}

void TestMonitors::escapeOnAnotherMonitorEndsAll()
{
    SetChoice(BreakRules::kEveryMonitor);
    Page()->OnTimer(KRMainSettingDlg::kReminderTimerId);
    Page()->Cycle().TakeBreakNow();
    // Set up after the reminder started, so the spy counts only its end.
    QSignalSpy ended(&Page()->Cycle(), &ReminderCycle::reminderEnded);
    QPointer<CPoemDisplayDlg> own = Page()->GetPoemWindow();
    const std::vector<QWidget*> windows = Page()->GetOtherWindows().GetWindows();
    QCOMPARE(int(windows.size()), 2);
    QPointer<QWidget> second = windows[0];
    QPointer<QWidget> third = windows[1];

    // Escape goes to another monitor's poem window, not to the reminder's own.
    QTest::keyClick(second.data(), Qt::Key_Escape);
    // Off every screen at once...
    QVERIFY(!own->isVisible());
    QVERIFY(!second->isVisible());
    QVERIFY(!third->isVisible());
    SettleDeletions();
    // ...and one reminder ended, early, as Escape on its own window ends it.
    QVERIFY(own == nullptr && second == nullptr && third == nullptr);
    QCOMPARE(ended.count(), 1);
    // The reason for the end travels as the signal's first argument.
    QCOMPARE(ended.at(0).at(0).value<ReminderCycle::ReminderEnd>(),
             ReminderCycle::ReminderEnd::ClosedEarly);
    QCOMPARE(Page()->GetCount(), 0);
    QVERIFY(Page()->GetAlertWindow() == nullptr);
    QVERIFY(Page()->GetOtherWindows().GetWindows().empty());
}

void TestMonitors::preparedForEveryMonitor()
{
    SetChoice(BreakRules::kEveryMonitor);
    const qint64 logFrom = testfiles::Read(QString::fromLatin1(LogFile::kFileName)).size();
    // Builds the reminder ahead of time; the other monitors' windows are made too, hidden but with
    // their pictures already drawn.
    Page()->PreparePoemWindow();
    CPoemDisplayDlg* prepared = Page()->GetPreparedPoemWindow();
    QVERIFY(prepared != nullptr);
    const std::vector<QWidget*> ready = Page()->GetOtherWindows().GetWindows();
    QCOMPARE(int(ready.size()), 2);
    for (QWidget* window : ready)
    {
        QVERIFY(!window->isVisible());
        QVERIFY(!static_cast<CPoemDisplayDlg*>(window)->GetPicture().isNull());
    }
    // Nothing logged before it shows.
    QVERIFY(!LogSince(logFrom).contains("another monitor"));

    Page()->ShowPoemWindow(false);
    // Showing uses the prepared window rather than building another.
    QCOMPARE(Page()->GetPoemWindow(), prepared);
    // The windows made ready are the ones shown.
    QCOMPARE(Page()->GetOtherWindows().GetWindows(), ready);
    for (QWidget* window : ready)
        QVERIFY(window->isVisible());
    QCOMPARE(LogSince(logFrom).count("INFO:Poem window on another monitor at:"), 2);

    // Made ready for another choice, it is dropped, and its windows with it.
    Page()->ClosePoemWindow();
    SettleDeletions();
    Page()->PreparePoemWindow();
    QCOMPARE(int(Page()->GetOtherWindows().GetWindows().size()), 2);
    // Changing the choice drops the prepared reminder, and the other windows with it.
    SetChoice(BreakRules::kPointerMonitor);
    QVERIFY(Page()->GetPreparedPoemWindow() == nullptr);
    QVERIFY(Page()->GetOtherWindows().GetWindows().empty());
}

void TestMonitors::aChangedWorkAreaReplacesItsWindow_data()
{
    // changed is 0 for the reminder's own window, or another monitor's index; moves says whether
    // the window must follow the new work area.
    QTest::addColumn<int>("changed"); // the monitor whose panel comes
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("moves");

    QTest::newRow("another monitor's poem window") << 1 << int(BreakRules::kEveryMonitor) << true;
    QTest::newRow("the reminder's own window") << 0 << int(BreakRules::kEveryMonitor) << true;
    QTest::newRow("the reminder's own window, on the pointer's monitor alone: stays as ever")
        << 0 << int(BreakRules::kPointerMonitor) << false;
}

void TestMonitors::aChangedWorkAreaReplacesItsWindow()
{
    QFETCH(int, changed);
    QFETCH(int, choice);
    QFETCH(bool, moves);

    const QList<QScreen*> screens = QGuiApplication::screens();
    // Puts every screen's real work area back on any exit, including a failed check that returns
    // early.
    auto restore = qScopeGuard(
        [&]
        {
            for (QScreen* screen : screens)
                platform::SetWorkAreaOverride(screen, std::nullopt);
        });
    SetChoice(choice);
    Page()->ShowPoemWindow(false);
    // Monitor 0 holds the reminder's own window, as the pointer is there; the others are found by
    // containment in their monitor's geometry.
    const auto windowOn = [&](int monitor) -> QWidget*
    {
        if (monitor == 0)
            return Page()->GetPoemWindow();
        for (QWidget* window : Page()->GetOtherWindows().GetWindows())
            if (screens[monitor]->geometry().contains(window->geometry()))
                return window;
        return nullptr;
    };
    QWidget* window = windowOn(changed);
    QVERIFY(window != nullptr);
    const QRect before = window->geometry();
    const QSize size = window->size();

    // A panel of 300 pixels comes along the top of that monitor.
    const QRect area = screens[changed]->geometry().adjusted(0, 300, 0, 0);
    // A 300-pixel panel along the top shrinks the work area: for monitor 1 it becomes 960,300
    // 960x780, and the window must be centred in that.
    platform::SetWorkAreaOverride(screens[changed], area);
    // The override takes effect at once, with no event loop, and the same window object still
    // answers for that monitor.
    QCOMPARE(windowOn(changed), window); // the same window, placed again
    // Only its place follows the new area; the size stays.
    QCOMPARE(window->size(), size);
    // With the pointer's monitor alone the reminder's window keeps its old place.
    if (moves)
        QVERIFY2(CentredIn(window->geometry(), area), qPrintable(Where(window->geometry())));
    else
        QCOMPARE(window->geometry(), before);
}

int main(int argc, char** argv)
{
    // In the working folder, named without a path: the platform's arguments
    // are split at colons, which a Windows path has.
    const QString config = QStringLiteral("three-screens.json");
    // Builds the offscreen platform's screen list as JSON, one object per rectangle, named m0 to
    // m2 so the scale factors can refer to them by name.
    QByteArray screens = R"({"screens": [)";
    int index = 0;
    for (const QRect& r : {kFirst, kSecond, kThird})
    {
        // A comma only before the second and later objects.
        screens +=
            QStringLiteral(
                R"(%1{"name": "m%2", "x": %3, "y": %4, "width": %5, "height": %6, "logicalDpi": 96})")
                .arg(index == 0 ? QString() : QStringLiteral(","))
                .arg(index)
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .toUtf8();
        ++index;
    }
    screens += "]}";
    if (!testfiles::Write(config, screens))
        return 2;
    // Both variables must be set before QApplication is built, as the platform and its screens are
    // made then; only m2 is scaled, its 1280 x 720 becoming 640 x 360 logical.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    // The third monitor at 200 %, as a desktop sets a high-density one.
    qputenv("QT_SCREEN_SCALE_FACTORS", "m0=1;m1=1;m2=2");
    // A full QApplication, since the reminders are widgets.
    QApplication application(argc, argv);
    TestMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitors.moc"
