// With two monitors the reminder and its alerts go to the one that holds the
// mouse pointer, centred in its work area; with the rule off, to the primary
// screen. Two offscreen screens side by side stand in for the monitors.
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poemwindow/PoemLook.h"
#include "core/settings/BreakRulesOwner.h"
#include "core/settings/ConfigManager.h"
#include "gui/app/CNotifyDesktopAlertWnd.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/ReminderWiring.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "platform/controls/DesktopAlertWnd.h"
#include "platform/services/SystemTray.h"
#include "platform/services/WorkArea.h"

#include "TestFiles.h"

#include <QApplication>
#include <QCursor>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace
{
// The primary screen at the origin. Every row that expects the primary screen uses this rectangle,
// and main writes it into the platform's screen list first.
const QRect kLeft(0, 0, 1280, 800);
// A smaller screen directly to the right of the first, starting at x = 1280.
const QRect kRight(1280, 0, 1024, 768);

// Creating an alert needs an owner. This one ignores the alert being closed, since no test waits
// for that.
class Owner final : public platform::DesktopAlertOwner
{
public:
    void OnAlertClosed(platform::DesktopAlertWnd*) override {}
};
} // namespace

// init gives each test function fresh process objects and a saved poem for the windows to open.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void remindersGoWhereThePointerIs_data();
    void remindersGoWhereThePointerIs();
    void pageOpensItsWindowsByTheRule_data();
    void pageOpensItsWindowsByTheRule();
    void alertKeepsToTheWorkAreaOfItsScreen_data();
    void alertKeepsToTheWorkAreaOfItsScreen();

private:
    // Process-wide objects for one test function. They are made in init and destroyed in cleanup.
    std::unique_ptr<testfiles::ProcessObjects> m_process;
};

void TestScreens::init()
{
    // The windows and the settings page below name four.xml, so this four-line poem named "four"
    // is saved for them.
    m_process = std::make_unique<testfiles::ProcessObjects>();
    Poem poem;
    QVERIFY(FillPoemByCString(&poem, "One\r\nTwo\r\nThree\r\nFour", "four"));
    QVERIFY(SavePoem(poem));
}

void TestScreens::cleanup()
{
    m_process.reset();
}

void TestScreens::remindersGoWhereThePointerIs_data()
{
    // pointer is where the cursor is put, follow is the follow-pointer rule, and monitor is the
    // screen rectangle where both the window and the alert must land.
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("follow");
    QTest::addColumn<QRect>("monitor");

    QTest::newRow("pointer on the second") << QPoint(1500, 300) << true << kRight;
    QTest::newRow("pointer on the first") << QPoint(100, 100) << true << kLeft;
    // The pointer is on the second screen, but with the rule off the primary screen is expected.
    QTest::newRow("rule off: the primary") << QPoint(1500, 300) << false << kLeft;
}

void TestScreens::remindersGoWhereThePointerIs()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, follow);
    QFETCH(QRect, monitor);

    // Both screens must come from main's configuration, or the rows would not be testing two
    // monitors.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCursor::setPos(pointer);
    // Placement reads the pointer, so the test first checks that the offscreen platform really
    // moved it.
    QCOMPARE(QCursor::pos(), pointer);

    CPoemDisplayDlg window(nullptr, "four.xml", PoemLook{}, follow);
    window.CreateAndShow();
    const QRect placed = window.geometry();
    // The message prints the placed rectangle when it falls outside the expected screen.
    QVERIFY2(monitor.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(placed.x())
                                                      .arg(placed.y())
                                                      .arg(placed.width())
                                                      .arg(placed.height())));
    // The window is centred with integer division. For example, a 400-pixel-wide window on the
    // second screen goes to x = 1280 + (1024 - 400) / 2 = 1592.
    QCOMPARE(placed.x(), monitor.x() + (monitor.width() - placed.width()) / 2);
    QCOMPARE(placed.y(), monitor.y() + (monitor.height() - placed.height()) / 2);

    Owner owner;
    platform::DesktopAlertWnd alert;
    // The rule is set before Create, so the first placement already uses it.
    alert.SetFollowPointer(follow);
    QVERIFY(
        alert.Create(&owner, platform::DesktopAlertInfo{}, platform::DesktopAlertWnd::kDefaultPos));
    // Nothing overrides the work area here, so the default position puts the alert's bottom-right
    // corner on the screen's own bottom-right.
    QCOMPARE(alert.geometry().bottomRight(), monitor.bottomRight());
}

void TestScreens::pageOpensItsWindowsByTheRule_data()
{
    QTest::addColumn<bool>("followWhenReady"); // the rule when the window was made ready
    QTest::addColumn<bool>("follow");          // the rule when it is due
    QTest::addColumn<QRect>("monitor");

    QTest::newRow("on") << true << true << kRight;
    QTest::newRow("off") << false << false << kLeft;
    QTest::newRow("turned on once ready") << false << true << kRight;
    QTest::newRow("turned off once ready") << true << false << kLeft;
}

void TestScreens::pageOpensItsWindowsByTheRule()
{
    QFETCH(bool, followWhenReady);
    QFETCH(bool, follow);
    QFETCH(QRect, monitor);

    platform::SetSystemTrayAvailableOverride(true);
    // The page prepares and shows the poem named here, which is the one init saved.
    ConfigManager::Instance()->GetHealthSetting()->PoemFile = "four.xml";
    KindrestPropSheet sheet;
    QVERIFY(sheet.Create());
    KRMainSettingDlg* page = sheet.GetMainSettingPage();
    BreakRulesOwner& rules = sheet.GetWiring()->GetBreakRules();
    // The centre of the second screen, (1791, 383), so following the pointer and not following it
    // give different screens.
    QCursor::setPos(kRight.center());

    // The rule in force when the window is prepared decides where that prepared window was made to
    // go.
    BreakRules saved;
    saved.followPointer = followWhenReady;
    QVERIFY(rules.Save(saved));
    page->PreparePoemWindow();
    QVERIFY(page->GetPreparedPoemWindow() != nullptr);
    // Saving a different rule must drop a window prepared for the old placement. Saving the same
    // rule must keep it.
    saved.followPointer = follow;
    QVERIFY(rules.Save(saved));
    // One made ready for the other placement goes at once.
    QCOMPARE(page->GetPreparedPoemWindow() != nullptr, followWhenReady == follow);

    // Whether the prepared window is used or a new one is made, it must be placed by the rule
    // saved last.
    page->ShowPoemWindow(false);
    const CPoemDisplayDlg* window = page->GetPoemWindow();
    QVERIFY(window != nullptr);
    const QRect placed = window->geometry();
    QVERIFY(monitor.contains(placed));
    QCOMPARE(placed.x(), monitor.x() + (monitor.width() - placed.width()) / 2);
    QCOMPARE(placed.y(), monitor.y() + (monitor.height() - placed.height()) / 2);

    page->ShowDesktopAlert(QStringLiteral("text"), QString());
    const CNotifyDesktopAlertWnd* alert = page->GetAlertWindow();
    QVERIFY(alert != nullptr);
    // The page's alert follows the same corner rule as the bare alert in the first test.
    QCOMPARE(alert->geometry().bottomRight(), monitor.bottomRight());
}

void TestScreens::alertKeepsToTheWorkAreaOfItsScreen_data()
{
    QTest::addColumn<QPoint>("pointer");   // the monitor the alert goes to
    QTest::addColumn<QPoint>("requested"); // where it was asked for
    QTest::addColumn<int>("changed");      // the screen whose work area changes
    QTest::addColumn<QRect>("area");       // its work area then
    QTest::addColumn<QString>("placed");   // where the alert is then

    const QPoint first(100, 100);
    const QPoint second(1500, 300);
    // The default position, which places the alert in the bottom-right corner of its screen's work
    // area.
    const QPoint corner = platform::DesktopAlertWnd::kDefaultPos;
    // A 24-pixel panel along the bottom, as at log-in when it starts after
    // the alert.
    QTest::newRow("a panel comes under it: into the corner above")
        << first << corner << 0 << kLeft.adjusted(0, 0, 0, -24) << "corner";
    // The same corner move on the second screen: its bottom-right goes from (2303, 767) to (2303,
    // 743).
    QTest::newRow("on the second monitor")
        << second << corner << 1 << kRight.adjusted(0, 0, 0, -24) << "corner";
    // A 40-pixel panel on the right moves the corner left by 40, to (1239, 799).
    QTest::newRow("a panel on the right")
        << first << corner << 0 << kLeft.adjusted(0, 0, -40, 0) << "corner";
    // The alert is on the first screen, so a change to the second screen's work area must leave it
    // exactly where it was.
    QTest::newRow("the other monitor's panel leaves it be")
        << first << corner << 1 << kRight.adjusted(0, 0, 0, -24) << "unmoved";
    // An alert asked for at (300, 200) already lies inside the reduced area, so it keeps that
    // position.
    QTest::newRow("a place of its own, clear of the panel: kept")
        << first << QPoint(300, 200) << 0 << kLeft.adjusted(0, 0, 0, -24) << "kept";
    // The reduced area's bottom is 799 - 24 = 775. An alert asked for at y = 790 reaches past it,
    // so it is raised until its bottom is 775, and x stays 300.
    QTest::newRow("a place of its own at the bottom: raised just clear")
        << first << QPoint(300, 790) << 0 << kLeft.adjusted(0, 0, 0, -24) << "raised";
}

void TestScreens::alertKeepsToTheWorkAreaOfItsScreen()
{
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, requested);
    QFETCH(int, changed);
    QFETCH(QRect, area);
    QFETCH(QString, placed);

    // The screens are captured once. The guard clears every override when the function exits, even
    // when a failed check returns early, so the next row starts with full work areas.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    auto restore = qScopeGuard(
        [&]
        {
            for (QScreen* screen : screens)
                platform::SetWorkAreaOverride(screen, std::nullopt);
        });
    QCursor::setPos(pointer);
    Owner owner;
    platform::DesktopAlertWnd alert;
    // Following the pointer picks the screen from the pointer, as the pointer column's comment
    // says.
    alert.SetFollowPointer(true);
    QVERIFY(alert.Create(&owner, platform::DesktopAlertInfo{}, requested));
    // The placement with no override, which every later check compares against.
    const QRect before = alert.geometry();

    // The geometry is read straight after, with no event processing in the test between, so the
    // alert is expected to have moved by then.
    platform::SetWorkAreaOverride(screens[changed], area);
    const QRect now = alert.geometry();
    // A work-area change may move the alert but never resize it.
    QCOMPARE(now.size(), before.size());
    if (placed == QLatin1String("unmoved"))
    {
        QCOMPARE(now, before);
        return;
    }
    // Every moved case must end up wholly inside the new work area.
    QVERIFY(area.contains(now));
    if (placed == QLatin1String("corner"))
        QCOMPARE(now.bottomRight(), area.bottomRight());
    else if (placed == QLatin1String("kept"))
        QCOMPARE(now.topLeft(), requested);
    else
        QCOMPARE(QPoint(now.x(), now.bottom()), QPoint(requested.x(), area.bottom()));

    // Gone again: back where it was.
    platform::SetWorkAreaOverride(screens[changed], std::nullopt);
    // With the override gone, even a kept or raised alert returns exactly to its first geometry.
    QCOMPARE(alert.geometry(), before);
}

int main(int argc, char** argv)
{
#if defined(_WIN32)
    // In the working folder: a drive's colon would end the platform's option.
    const QString config = QStringLiteral("two-screens.json");
#else
    // Elsewhere the configuration is written next to the program, with a full path.
    const QString config = testfiles::ProgramFile(QStringLiteral("two-screens.json"));
#endif
    // The screen list is built from kLeft and kRight, so the platform's screens and the tests'
    // expected rectangles share one set of numbers.
    const QByteArray screens = QStringLiteral(
                                   R"({"screens": [
        {"name": "first", "x": %1, "y": %2, "width": %3, "height": %4, "logicalDpi": 96},
        {"name": "second", "x": %5, "y": %6, "width": %7, "height": %8, "logicalDpi": 96}]})")
                                   .arg(kLeft.x())
                                   .arg(kLeft.y())
                                   .arg(kLeft.width())
                                   .arg(kLeft.height())
                                   .arg(kRight.x())
                                   .arg(kRight.y())
                                   .arg(kRight.width())
                                   .arg(kRight.height())
                                   .toUtf8();
    // Exits with code 2 before any application is made if the configuration cannot be written.
    if (!testfiles::Write(config, screens))
        return 2;
    // The platform plugin is chosen when QApplication is constructed, so this variable must be set
    // before that.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication application(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
