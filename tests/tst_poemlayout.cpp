#include "poemwindow/PoemLayout.h"

#include <QtTest>

Q_DECLARE_METATYPE(WorkAreaEdges)
Q_DECLARE_METATYPE(MeasuredBox)

class TestPoemLayout : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void widestLine();
};

void TestPoemLayout::layout_data()
{
    QTest::addColumn<WorkAreaEdges>("area");
    QTest::addColumn<int>("lines");
    QTest::addColumn<float>("widest");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("sideMargins");
    QTest::addColumn<bool>("endMargins");

    const WorkAreaEdges fullHd{0, 0, 1920, 1040};
    QTest::newRow("four lines") << fullHd << 4 << 200.4f << QRect(850, 396, 220, 248) << true
                                << true;
    // The work area's own left edge is not added.
    QTest::newRow("taskbar on the left") << WorkAreaEdges{60, 0, 1920, 1080} << 4 << 200.4f
                                         << QRect(820, 416, 220, 248) << true << true;
    QTest::newRow("no lines") << fullHd << 0 << 0.0f << QRect(910, 0, 100, 1040) << true << false;
    QTest::newRow("widest shorter than the font")
        << fullHd << 4 << 23.9f << QRect(850, 0, 220, 1040) << true << false;
    QTest::newRow("widest exactly the font")
        << fullHd << 4 << 24.0f << QRect(850, 484, 220, 72) << true << true;
    QTest::newRow("too tall") << fullHd << 4 << 992.0f << QRect(850, 0, 220, 1040) << true << false;
    QTest::newRow("just fits") << fullHd << 4 << 991.5f << QRect(850, 0, 220, 1039) << true << true;
    QTest::newRow("too many lines")
        << fullHd << 61 << 200.4f << QRect(0, 396, 1920, 248) << false << true;
    QTest::newRow("widest line of lines filling the width")
        << fullHd << 60 << 200.4f << QRect(10, 396, 1900, 248) << true << true;
}

void TestPoemLayout::layout()
{
    QFETCH(WorkAreaEdges, area);
    QFETCH(int, lines);
    QFETCH(float, widest);
    QFETCH(QRect, window);
    QFETCH(bool, sideMargins);
    QFETCH(bool, endMargins);

    MeasuredBox box;
    box.X = 17.0f;
    box.Width = widest;
    const PoemWindowLayout layout = ComputePoemLayout(area, 24.0f, lines, box);
    QCOMPARE(QRect(layout.x, layout.y, layout.width, layout.height), window);
    QCOMPARE(layout.sideMargins, sideMargins);
    QCOMPARE(layout.endMargins, endMargins);
}

void TestPoemLayout::widestLine()
{
    const std::vector<MeasuredBox> boxes = {
        {0.0f, 0.0f, 120.5f, 28.0f},
        {5.0f, 0.0f, 200.4f, 28.0f},
        {9.0f, 0.0f, 200.4f, 28.0f}, // as wide: the first of the two stays
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    const LineWidths widths = PickWidestLine(boxes);
    QCOMPARE(widths.layoutLengths, (std::vector<int>{121, 201, 201, 1}));
    QCOMPARE(widths.widest.X, 5.0f);
    QCOMPARE(widths.widest.Width, 200.4f);

    QCOMPARE(PickWidestLine({}).widest.Width, 0.0f);
}

QTEST_GUILESS_MAIN(TestPoemLayout)
#include "tst_poemlayout.moc"
