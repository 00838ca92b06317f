// The eye break's windows, offscreen: they appear without the keyboard, end
// by themselves, and a click or Escape ends them early unless the gate says no.
#include "core/settings/BreakRules.h"
#include "gui/poemwindow/EyeBreakWindows.h"

#include <QSignalSpy>
#include <QtTest>

class TestEyeBreakWindow final : public QObject
{
    Q_OBJECT

private slots:
    void earlyEnd_data();
    void earlyEnd();
    void endsByItself();
};

void TestEyeBreakWindow::earlyEnd_data()
{
    QTest::addColumn<bool>("escape"); // else a click
    QTest::addColumn<bool>("allowed");

    QTest::newRow("click") << false << true;
    QTest::newRow("Escape") << true << true;
    QTest::newRow("click, no skips left") << false << false;
    QTest::newRow("Escape, no skips left") << true << false;
}

void TestEyeBreakWindow::earlyEnd()
{
    QFETCH(bool, escape);
    QFETCH(bool, allowed);

    EyeBreakWindows windows;
    int asked = 0;
    windows.SetCloseGate(
        [&](qint64 elapsedMs, qint64 lifeMs)
        {
            ++asked;
            [&] { QCOMPARE(lifeMs, 20000); QVERIFY(elapsedMs < lifeMs); }();
            return allowed;
        });
    QSignalSpy ended(&windows, &EyeBreakWindows::ended);
    windows.Show(20, PoemLook{}, false, BreakRules::kPointerMonitor, QString());
    QCOMPARE(windows.GetWindows().size(), std::size_t(1));
    EyeBreakWindow* window = windows.GetWindows().front().get();
    QVERIFY(window->isVisible());
    // What the user types goes on into their own window.
    QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(window->SecondsText(), QStringLiteral("Seconds left: 20"));
    if (escape)
        QTest::keyClick(window, Qt::Key_Escape);
    else
        QTest::mouseClick(window, Qt::LeftButton);
    QCOMPARE(asked, 1);
    if (allowed)
    {
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), true); // closed early
        QVERIFY(!windows.IsShowing());
    }
    else
    {
        QVERIFY(ended.isEmpty());
        QVERIFY(window->isVisible());
        QCOMPARE(window->GetNote(), EyeBreakWindows::RefusedNote());
    }
}

void TestEyeBreakWindow::endsByItself()
{
    EyeBreakWindows windows;
    QSignalSpy ended(&windows, &EyeBreakWindows::ended);
    windows.Show(1, PoemLook{}, false, BreakRules::kEveryMonitor, QString());
    QVERIFY(windows.IsShowing());
    QVERIFY(ended.wait(5000));
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QVERIFY(!windows.IsShowing());
    // Dropped for a poem reminder: gone without an end of its own.
    windows.Show(20, PoemLook{}, false, BreakRules::kPointerMonitor, QString());
    windows.Drop();
    QVERIFY(!windows.IsShowing());
    QCOMPARE(ended.size(), 1);
}

QTEST_MAIN(TestEyeBreakWindow)
#include "tst_eyebreakwindow.moc"
