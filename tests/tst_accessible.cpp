/*
 * Checks through Qt's accessibility interfaces what assistive technology learns of the program's
 * windows. It covers the names and roles of controls, whether every focusable control has a name,
 * whether pressing a navigation tab switches the page, and what the poem window, a desktop alert
 * and the week chart expose. For each test function, init supplies fresh process objects, test
 * answers for the tray and dialogs, fixed settings and a newly created property sheet, and cleanup
 * takes them down in reverse order.
 */
#include "core/history/HistoryEvent.h"
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/settings/ConfigManager.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "gui/statistics/WeekChartWidget.h"
#include "platform/controls/DesktopAlertWnd.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/PropertyPage.h"
#include "platform/services/SystemTray.h"

#include "DesktopIdle.h"
#include "TestFiles.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Lets QAccessible::Role be a data column fetched with QFETCH.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace
{
HealthSetting* Settings()
{
    return ConfigManager::Instance()->GetHealthSetting();
}

// A widget without an interface reads as a placeholder, which is not empty, so the sweep over
// focusable controls does not list it as nameless.
QString Name(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Reads every character of the text interface, from 0 up to its count.
QString WholeText(QAccessibleInterface* iface)
{
    QAccessibleTextInterface* text = iface->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

// Tells when an alert closes by itself; counts its link's clicks.
class Owner final : public platform::DesktopAlertOwner
{
public:
    void OnAlertClosed(platform::DesktopAlertWnd*) override { ++closed; }
    int closed = 0;
};

class CountingAlert final : public platform::DesktopAlertWnd
{
public:
    int clicks = 0;

protected:
    // Counts each click on the link, which the alert test compares with the owner's close count.
    bool OnClickLinkButton(unsigned) override
    {
        ++clicks;
        return true;
    }
};
} // namespace

// What a screen reader learns of the program's windows, asked through Qt's
// accessibility interfaces in process (offscreen).
class TestAccessible : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsNamed_data();
    void controlsNamed();
    void everyFocusableControlNamed();
    void pageTabPressSwitchesThePage_data();
    void pageTabPressSwitchesThePage();
    void poemWindowReadsItsPoem();
    void alertReadsItsTextAndTakesTheKeyboard();
    void chartIsATableOfTheWeek();

private:
    std::unique_ptr<testfiles::ProcessObjects> m_process;
    std::unique_ptr<KindrestPropSheet> m_sheet;
};

void TestAccessible::init()
{
    // Fixes the default locale, so texts built through it do not vary with the machine.
    QLocale::setDefault(QLocale::c());
    m_process = std::make_unique<testfiles::ProcessObjects>();
    platform::SetSystemTrayAvailableOverride(true);
    // Message boxes answer OK and text prompts give no text, so no dialog waits for input.
    platform::SetDialogAnswerers({[](const platform::MessageBoxRequest&) { return platform::IdOk; },
                                  [](const QString&) { return std::optional<QString>(); },
                                  {}});
    // Interval 40 and life 3 minutes, as the page's cycle reads them.
    QVERIFY(Settings()->SetReminderInterval(40));
    QVERIFY(Settings()->SetReminderWindowLife(3));
    Settings()->SetAutoStartup(0);
    Settings()->PoemFile = "default_poem.xml";
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    // Replaces the cycle's idle source with an empty one when the desktop reports idle time, so no
    // natural break interrupts a test.
    testfiles::IgnoreDesktopIdle(m_sheet->GetMainSettingPage());
}

void TestAccessible::cleanup()
{
    m_sheet.reset();
    // Objects left to deleteLater are deleted now, while the process objects reset last still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetDialogAnswerers({});
    m_process.reset();
}

void TestAccessible::controlsNamed_data()
{
    // -1 means the main sheet itself rather than one of its pages.
    QTest::addColumn<int>("page");
    // objectName, or parent/child for a control inside another
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    const QString interval = QStringLiteral("Alarm Time Interval: (Minutes)");
    const QString life = QStringLiteral("Poem Window Life Time (Minutes)");
    const QString natural =
        QStringLiteral("Natural break after minutes away from the computer (0: off)");
    // A spin box's edit field and its arrow part carry the same name, the label beside them.
    QTest::newRow("interval") << 0 << "editInterval" << QAccessible::EditableText << interval;
    QTest::newRow("interval arrows") << 0 << "spinInterval" << QAccessible::Client << interval;
    QTest::newRow("interval up") << 0 << "spinInterval/up" << QAccessible::Button << "Up";
    QTest::newRow("interval down") << 0 << "spinInterval/down" << QAccessible::Button << "Down";
    QTest::newRow("life time") << 0 << "editLifeTime" << QAccessible::EditableText << life;
    QTest::newRow("life arrows") << 0 << "spinLifeTime" << QAccessible::Client << life;
    // The read-only info field takes the name of the Info group box that holds it.
    QTest::newRow("remaining") << 0 << "editInfo" << QAccessible::EditableText << "Info";
    QTest::newRow("photo path") << 0 << "editPhotoPath" << QAccessible::EditableText << "Path:";
    QTest::newRow("browse") << 0 << "editPhotoPath/browse" << QAccessible::Button << "Browse...";
    QTest::newRow("poem text") << 1 << "editPoemText" << QAccessible::EditableText << "New Poem";
    QTest::newRow("poem name") << 1 << "editPoemName" << QAccessible::EditableText << "Poem Name:";
    QTest::newRow("current poem") << 1 << "editCurrentPoem" << QAccessible::EditableText
                                  << "Current Poem Name:";
    QTest::newRow("poem list") << 1 << "listPoems/list" << QAccessible::List << "Poem For You";
    QTest::newRow("delete") << 1 << "listPoems/delete" << QAccessible::Button << "Delete";
    QTest::newRow("natural break")
        << 2 << "editNaturalBreak" << QAccessible::EditableText << natural;
    QTest::newRow("natural arrows") << 2 << "spinNaturalBreak" << QAccessible::Client << natural;
    QTest::newRow("work from") << 2 << "timeWorkFrom" << QAccessible::SpinBox
                               << "Remind only within working hours: from";
    QTest::newRow("work to") << 2 << "timeWorkTo" << QAccessible::SpinBox
                             << "Remind only within working hours: to";
    QTest::newRow("main window") << -1 << "mainWindow" << QAccessible::Window << "Kindrest for YOU";
    QTest::newRow("navigation") << -1 << "navigationBar" << QAccessible::PageTabList << "";
    QTest::newRow("first page tab")
        << -1 << "navigationPage0" << QAccessible::PageTab << "Main Settings";
    QTest::newRow("statistics tab")
        << -1 << "navigationPage4" << QAccessible::PageTab << "Statistics";
}

void TestAccessible::controlsNamed()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    QWidget* root = m_sheet.get();
    if (page >= 0)
    {
        QVERIFY(m_sheet->SetActivePage(page));
        root = m_sheet->GetPage(page);
    }
    QWidget* widget = root;
    for (const QString& part : control.split('/'))
    {
        // A part equal to the current widget's own name stays on it, so mainWindow matches the
        // sheet, and spinInterval/up finds the spin box and then its up child.
        widget = widget->objectName() == part ? widget : widget->findChild<QWidget*>(part);
        QVERIFY2(widget != nullptr, qPrintable(part));
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestAccessible::everyFocusableControlNamed()
{
    QStringList nameless;
    // Walks the pages from 0 until GetPage returns null, making each one current before the sweep.
    for (int page = 0; m_sheet->GetPage(page) != nullptr; ++page)
    {
        QVERIFY(m_sheet->SetActivePage(page));
        // The whole sheet is swept on every page, so a control can be listed once per page; the
        // duplicates are removed before the check.
        for (QWidget* widget : m_sheet->findChildren<QWidget*>())
        {
            // A combo box's popup list is named when it opens; the box itself by its text.
            if (widget->focusPolicy() == Qt::NoFocus || widget->isWindow() ||
                widget->objectName() == QLatin1String("qt_spinbox_lineedit") ||
                widget->inherits("QComboBoxListView"))
                continue;
            if (Name(widget).trimmed().isEmpty())
                nameless << QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                          widget->metaObject()->className());
        }
    }
    nameless.removeDuplicates();
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
}

void TestAccessible::pageTabPressSwitchesThePage_data()
{
    QTest::addColumn<int>("page");
    // Page 0 is tested last and starts from page 4; every other page starts from page 0.
    for (int page : {1, 2, 3, 4, 0})
        QTest::addRow("page %d", page) << page;
}

void TestAccessible::pageTabPressSwitchesThePage()
{
    QFETCH(int, page);
    // From another page than the one asked for.
    QVERIFY(m_sheet->SetActivePage(page == 0 ? 4 : 0));
    auto* tab = m_sheet->findChild<QWidget*>(QStringLiteral("navigationPage%1").arg(page));
    QVERIFY(tab != nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tab);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Another page is current, so the tab starts unselected and the press must select it.
    QVERIFY(!iface->state().selected);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_sheet->GetActiveIndex(), page);
    QVERIFY(iface->state().selected);
    // The page widget's own accessible name must equal the tab's.
    QCOMPARE(Name(m_sheet->GetPage(page)), iface->text(QAccessible::Name));
}

void TestAccessible::poemWindowReadsItsPoem()
{
    Poem poem;
    // The lines are separated by CR LF, which the accessible text below joins with plain LF.
    QVERIFY(FillPoemByCString(&poem, "First line\r\nSecond, longer line\r\nThird", "Evening Walk"));
    QVERIFY(SavePoem(poem));
    Settings()->PoemFile = "Evening Walk.xml";
    KRMainSettingDlg* page = m_sheet->GetMainSettingPage();
    page->ShowPoemWindow(false);
    CPoemDisplayDlg* window = page->GetPoemWindow();
    QVERIFY(window != nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(iface->role(), QAccessible::AlertMessage);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Evening Walk"));
    // In reading order, whichever way each column runs.
    QCOMPARE(WholeText(iface), QStringLiteral("First line\nSecond, longer line\nThird"));
    // Characters 6 up to 10 of First line are line.
    QCOMPARE(iface->textInterface()->text(6, 10), QStringLiteral("line"));
    // The window is not a preview, so closing it resets the count through OnPoemWindowClosed.
    page->ClosePoemWindow();
}

void TestAccessible::alertReadsItsTextAndTakesTheKeyboard()
{
    Owner owner;
    CountingAlert alert;
    platform::DesktopAlertInfo info;
    info.m_strText = QStringLiteral("Take a break!");
    info.m_strURL = QStringLiteral("Current Remaining Minutes:3");
    info.m_nURLCmdID = 101;
    // The alert is made with the default position and link command 101, the same command the main
    // page uses for its alert links.
    QVERIFY(alert.Create(&owner, info, platform::DesktopAlertWnd::kDefaultPos));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&alert);
    QCOMPARE(iface->role(), QAccessible::AlertMessage);
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    // The alert is named after the application's display name, not after its text.
    QCOMPARE(iface->text(QAccessible::Name), QGuiApplication::applicationDisplayName());
    QCOMPARE(WholeText(iface), QStringLiteral("Take a break!\nCurrent Remaining Minutes:3"));

    auto* link = alert.findChild<QPushButton*>(QStringLiteral("alertLink"));
    auto* close = alert.findChild<QPushButton*>(QStringLiteral("alertClose"));
    QVERIFY(link != nullptr && close != nullptr);
    QCOMPARE(Name(close), QStringLiteral("Close"));
    for (QPushButton* button : {link, close})
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
    // Return on the link counts one click without closing the alert; Enter on the close button
    // then closes it once, which the owner counts.
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(alert.clicks, 1);
    QCOMPARE(owner.closed, 0);
    QTest::keyClick(close, Qt::Key_Enter);
    QCOMPARE(owner.closed, 1);
}

void TestAccessible::chartIsATableOfTheWeek()
{
    WeekChartWidget chart;
    const QDate monday(2026, 12, 14);
    std::vector<HistoryDay> week(7);
    for (int i = 0; i < 7; ++i)
    {
        HistoryDay& day = week[static_cast<std::size_t>(i)];
        day.date = monday.addDays(i);
        // Row 2, for example, holds 12 taken, 2 closed early, 5 postponed, 19 reminders and 6120
        // seconds of natural breaks, shown as 102 minutes.
        day.completed = i + 10;
        day.closedEarly = i;
        day.postponed = 7 - i;
        day.reminders = day.completed + day.closedEarly + day.postponed;
        day.naturalBreakSeconds = 60 * (100 + i);
    }
    chart.SetWeek(week);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&chart);
    QCOMPARE(iface->role(), QAccessible::Table);
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->columnCount(), 5);
    // Seven rows by five columns give 35 children, numbered row by row, so row 3, column 2 is
    // child 17.
    QCOMPARE(iface->childCount(), 35);
    const QStringList headings{"Day", "Taken in full", "Closed early", "Postponed",
                               "Natural breaks (minutes)"};
    for (int column = 0; column < 5; ++column)
        QCOMPARE(table->columnDescription(column), headings[column]);
    const auto cell = [&](int row, int column)
    { return table->cellAt(row, column)->text(QAccessible::Name); };
    QCOMPARE(cell(0, 0), QStringLiteral("Monday, 14 December 2026"));
    QCOMPARE(cell(6, 0), QStringLiteral("Sunday, 20 December 2026"));
    for (int row = 0; row < 7; ++row)
    {
        QCOMPARE(cell(row, 1), QString::number(row + 10));
        QCOMPARE(cell(row, 2), QString::number(row));
        QCOMPARE(cell(row, 3), QString::number(7 - row));
        QCOMPARE(cell(row, 4), QString::number(100 + row));
        QAccessibleInterface* child = iface->child(row * 5 + 2);
        QCOMPARE(child, table->cellAt(row, 2));
        QCOMPARE(iface->indexOfChild(child), row * 5 + 2);
        QCOMPARE(child->tableCellInterface()->rowIndex(), row);
    }
    // Another week: the same cells read the new numbers.
    QAccessibleInterface* before = table->cellAt(3, 1);
    week[3].completed = 42;
    chart.SetWeek(week);
    QCOMPARE(table->cellAt(3, 1), before);
    QCOMPARE(cell(3, 1), QStringLiteral("42"));
    // An empty week afterwards removes every row, and the cell kept from before stops being valid.
    chart.SetWeek({});
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(table->cellAt(0, 0) == nullptr);
    QVERIFY(!before->isValid());
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
