// A reminder on a real X server with several monitors (Xorg's dummy driver,
// tests/xorg-monitors.sh): each mode on two and on three monitors (the third
// at 2x), monitors turned on and off and resized with xrandr while the
// reminder shows, and Escape typed on the second monitor's window.
// KINDREST_SHOTS names a folder for a screenshot of each mode.
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/settings/BreakRulesOwner.h"
#include "core/settings/ConfigManager.h"
#include "core/support/LogFile.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/ReminderWiring.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/poemwindow/MonitorVeil.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "platform/services/SystemTray.h"
#include "platform/services/WorkArea.h"

#include "TestFiles.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <QtTest>

namespace
{
constexpr int kWait = 10000; // ms for the server and Qt to agree on the monitors

bool Xrandr(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("xrandr"), args);
    return process.waitForFinished(kWait) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(kWait) && process.exitCode() == 0;
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

bool CentredIn(const QRect& window, const QRect& area)
{
    return area.contains(window) && window.x() == area.x() + (area.width() - window.width()) / 2 &&
           window.y() == area.y() + (area.height() - window.height()) / 2;
}

QString Where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void SettleDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestHotplug : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachMode_data();
    void eachMode();
    void monitorsComeAndGo_data();
    void monitorsComeAndGo();
    void theReminderMonitorGoes();
    void aMonitorChangesSize();
    void escapeOnTheSecondMonitor();

private:
    KRMainSettingDlg* Page() const { return m_sheet->GetMainSettingPage(); }
    void SetChoice(int choice);
    // The window beside the reminder's own on that monitor, or null.
    QWidget* WindowOn(const QString& monitor) const;
    int OtherWindows() const { return int(Page()->GetOtherWindows().GetWindows().size()); }

    std::unique_ptr<testfiles::ProcessObjects> m_process;
    std::unique_ptr<KindrestPropSheet> m_sheet;
};

void TestHotplug::initTestCase()
{
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, kWait);
    QVERIFY(ScreenNamed(QStringLiteral("DUMMY0")) != nullptr);
    QVERIFY(ScreenNamed(QStringLiteral("DUMMY1")) != nullptr);
    platform::SetSystemTrayAvailableOverride(true);
}

void TestHotplug::init()
{
    m_process = std::make_unique<testfiles::ProcessObjects>();
    Poem poem;
    QVERIFY(FillPoemByCString(
        &poem, "Rest your eyes\r\nLook far away\r\nTurn your head\r\nBreathe slowly", "rest"));
    QVERIFY(SavePoem(poem));
    HealthSetting* setting = ConfigManager::Instance()->GetHealthSetting();
    setting->PoemFile = "rest.xml";
    setting->SetRed(250);
    setting->SetGreen(240);
    setting->SetBlue(200);
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    Page()->CloseDesktopAlert();
    QCursor::setPos(QPoint(480, 540));
}

void TestHotplug::cleanup()
{
    m_sheet.reset();
    SettleDeletions();
    m_process.reset();
    // Back to the two monitors every case starts from. Qt 6.4 does not see a
    // monitor's new mode or position on its own (only monitors that come and
    // go), so the second is turned off and on again rather than set.
    QVERIFY(Xrandr({"--output", "DUMMY1", "--off", "--output", "DUMMY2", "--off"}));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, kWait);
    QVERIFY(Xrandr({"--output", "DUMMY1", "--mode", "960x1080", "--pos", "960x0"}));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(ScreenNamed(QStringLiteral("DUMMY1")) != nullptr, kWait);
    QCOMPARE(ScreenNamed(QStringLiteral("DUMMY1"))->geometry(), QRect(960, 0, 960, 1080));
}

void TestHotplug::SetChoice(int choice)
{
    BreakRules rules = m_sheet->GetWiring()->GetBreakRules().Rules();
    rules.showOnMonitors = choice;
    QVERIFY(m_sheet->GetWiring()->GetBreakRules().Save(rules));
}

QWidget* TestHotplug::WindowOn(const QString& monitor) const
{
    const QScreen* screen = ScreenNamed(monitor);
    if (screen == nullptr)
        return nullptr;
    for (QWidget* window : Page()->GetOtherWindows().GetWindows())
        if (window->isVisible() && screen->geometry().contains(window->geometry()))
            return window;
    return nullptr;
}

void TestHotplug::eachMode_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("third");
    QTest::addColumn<QString>("shot");

    QTest::newRow("the pointer's monitor, two")
        << int(BreakRules::kPointerMonitor) << false << "pointer-two";
    QTest::newRow("every monitor, two") << int(BreakRules::kEveryMonitor) << false << "every-two";
    QTest::newRow("every monitor, three")
        << int(BreakRules::kEveryMonitor) << true << "every-three";
    QTest::newRow("the others dimmed, two") << int(BreakRules::kDimOthers) << false << "dimmed-two";
    QTest::newRow("the others dimmed, three")
        << int(BreakRules::kDimOthers) << true << "dimmed-three";
}

void TestHotplug::eachMode()
{
    QFETCH(int, choice);
    QFETCH(bool, third);
    QFETCH(QString, shot);

    if (third)
    {
        QVERIFY(Xrandr({"--output", "DUMMY2", "--mode", "1280x720", "--pos", "1920x0"}));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 3, kWait);
    }
    SetChoice(choice);
    Page()->ShowPoemWindow(false);
    CPoemDisplayDlg* own = Page()->GetPoemWindow();
    QVERIFY(own != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(own));
    const QScreen* first = ScreenNamed(QStringLiteral("DUMMY0"));
    QVERIFY2(CentredIn(own->geometry(), platform::GetWorkAreaOf(first)),
             qPrintable(Where(own->geometry())));

    const QStringList others = third ? QStringList{"DUMMY1", "DUMMY2"} : QStringList{"DUMMY1"};
    if (choice == BreakRules::kPointerMonitor)
        QCOMPARE(OtherWindows(), 0);
    else
        QCOMPARE(OtherWindows(), int(others.size()));
    for (const QString& name : choice == BreakRules::kPointerMonitor ? QStringList() : others)
    {
        QWidget* window = WindowOn(name);
        QVERIFY2(window != nullptr, qPrintable(name));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QScreen* screen = ScreenNamed(name);
        if (choice == BreakRules::kDimOthers)
        {
            QVERIFY(qobject_cast<MonitorVeil*>(window) != nullptr);
            QCOMPARE(window->geometry(), screen->geometry());
            continue;
        }
        auto* poem = qobject_cast<CPoemDisplayDlg*>(window);
        QVERIFY(poem != nullptr);
        QVERIFY2(CentredIn(poem->geometry(), platform::GetWorkAreaOf(screen)),
                 qPrintable(Where(poem->geometry())));
        // The 2x monitor's window has four pixels of picture for each of the desktop's.
        QCOMPARE(poem->GetPicture().devicePixelRatio(), screen->devicePixelRatio());
        QCOMPARE(poem->GetPicture().size(), poem->size() * screen->devicePixelRatio());
    }

    const QByteArray shots = qgetenv("KINDREST_SHOTS");
    if (!shots.isEmpty())
    {
        QTest::qWait(300); // the windows' first paint
        QVERIFY(Run(QStringLiteral("import"),
                    {"-window", "root", QString::fromLocal8Bit(shots) + "/" + shot + ".png"}));
    }
}

void TestHotplug::monitorsComeAndGo_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("every monitor") << int(BreakRules::kEveryMonitor);
    QTest::newRow("the others dimmed") << int(BreakRules::kDimOthers);
}

void TestHotplug::monitorsComeAndGo()
{
    QFETCH(int, choice);

    SetChoice(choice);
    Page()->ShowPoemWindow(false);
    QPointer<CPoemDisplayDlg> own = Page()->GetPoemWindow();
    QVERIFY(own != nullptr);
    const QRect ownPlace = own->geometry();
    QTRY_VERIFY_WITH_TIMEOUT(WindowOn(QStringLiteral("DUMMY1")) != nullptr, kWait);

    // A third monitor, at 2x, comes while the reminder shows: it gets its window.
    QVERIFY(Xrandr({"--output", "DUMMY2", "--mode", "1280x720", "--pos", "1920x0"}));
    QTRY_VERIFY_WITH_TIMEOUT(WindowOn(QStringLiteral("DUMMY2")) != nullptr, kWait);
    QCOMPARE(OtherWindows(), 2);
    QWidget* added = WindowOn(QStringLiteral("DUMMY2"));
    if (auto* poem = qobject_cast<CPoemDisplayDlg*>(added))
        QCOMPARE(poem->GetPicture().devicePixelRatio(), 2.0);

    // It goes again, and its window with it.
    QPointer<QWidget> third = added;
    QVERIFY(Xrandr({"--output", "DUMMY2", "--off"}));
    QTRY_VERIFY_WITH_TIMEOUT(third == nullptr, kWait);
    QCOMPARE(OtherWindows(), 1);
    QVERIFY(WindowOn(QStringLiteral("DUMMY1")) != nullptr);

    // The second goes: the reminder's own window alone, where it was.
    QVERIFY(Xrandr({"--output", "DUMMY1", "--off"}));
    QTRY_COMPARE_WITH_TIMEOUT(OtherWindows(), 0, kWait);
    QVERIFY(own != nullptr && own->isVisible());
    QCOMPARE(own->geometry(), ownPlace);

    // And comes back.
    QVERIFY(Xrandr({"--output", "DUMMY1", "--mode", "960x1080", "--pos", "960x0"}));
    QTRY_VERIFY_WITH_TIMEOUT(WindowOn(QStringLiteral("DUMMY1")) != nullptr, kWait);
    QCOMPARE(OtherWindows(), 1);
}

void TestHotplug::theReminderMonitorGoes()
{
    SetChoice(BreakRules::kEveryMonitor);
    QCursor::setPos(QPoint(1400, 500)); // on the second
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), QPoint(1400, 500), kWait);
    Page()->ShowPoemWindow(false);
    QPointer<CPoemDisplayDlg> own = Page()->GetPoemWindow();
    QVERIFY(own != nullptr);
    QVERIFY(ScreenNamed(QStringLiteral("DUMMY1"))->geometry().contains(own->geometry()));
    QTRY_COMPARE_WITH_TIMEOUT(OtherWindows(), 1, kWait);

    // Its monitor goes: the window comes to the one that is left, never off
    // every screen, and that one's own poem window goes.
    QVERIFY(Xrandr({"--output", "DUMMY1", "--off"}));
    const QRect first(0, 0, 960, 1080);
    QTRY_VERIFY_WITH_TIMEOUT(own != nullptr && first.contains(own->geometry()), kWait);
    QVERIFY(CentredIn(own->geometry(), platform::GetWorkAreaOf(ScreenNamed("DUMMY0"))));
    QVERIFY(own->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(OtherWindows(), 0, kWait);
    QVERIFY(testfiles::Read(QString::fromLatin1(LogFile::kFileName))
                .contains("INFO:Poem window placed again at:"));
}

void TestHotplug::aMonitorChangesSize()
{
    SetChoice(BreakRules::kEveryMonitor);
    Page()->ShowPoemWindow(false);
    QTRY_VERIFY_WITH_TIMEOUT(WindowOn(QStringLiteral("DUMMY1")) != nullptr, kWait);

    // Another monitor of another size in its place (Qt sees no new mode of
    // the same monitor): its window is placed for the new one.
    QVERIFY(Xrandr({"--output", "DUMMY1", "--off"}));
    QTRY_COMPARE_WITH_TIMEOUT(OtherWindows(), 0, kWait);
    QVERIFY(Xrandr({"--output", "DUMMY1", "--mode", "1280x720", "--pos", "960x0"}));
    const QRect resized(960, 0, 1280, 720);
    QTRY_VERIFY_WITH_TIMEOUT(WindowOn(QStringLiteral("DUMMY1")) != nullptr, kWait);
    QCOMPARE(ScreenNamed(QStringLiteral("DUMMY1"))->geometry(), resized);
    QWidget* second = WindowOn(QStringLiteral("DUMMY1"));
    QVERIFY2(CentredIn(second->geometry(), platform::GetWorkAreaOf(ScreenNamed("DUMMY1"))),
             qPrintable(Where(second->geometry())));
    QCOMPARE(OtherWindows(), 1);
}

void TestHotplug::escapeOnTheSecondMonitor()
{
    SetChoice(BreakRules::kEveryMonitor);
    Page()->OnTimer(KRMainSettingDlg::kReminderTimerId);
    Page()->Cycle().TakeBreakNow();
    QPointer<CPoemDisplayDlg> own = Page()->GetPoemWindow();
    QVERIFY(own != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(WindowOn(QStringLiteral("DUMMY1")) != nullptr, kWait);
    QPointer<QWidget> second = WindowOn(QStringLiteral("DUMMY1"));
    QVERIFY(QTest::qWaitForWindowExposed(second.data()));

    // Typed on that window as a user would, through the X server.
    const QString id = QString::number(second->winId());
    QVERIFY(Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", id}));
    QVERIFY(Run(QStringLiteral("xdotool"), {"key", "--window", id, "Escape"}));
    QTRY_VERIFY_WITH_TIMEOUT(own == nullptr && second == nullptr, kWait);
    QCOMPARE(OtherWindows(), 0);
    QCOMPARE(Page()->GetCount(), 0);
    QVERIFY(!Page()->GetCycle().IsReminderShowing());
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The third monitor at 200 %, as a desktop sets a high-density one.
    qputenv("QT_SCREEN_SCALE_FACTORS", "DUMMY0=1;DUMMY1=1;DUMMY2=2");
    QApplication application(argc, argv);
    TestHotplug test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotplug.moc"
