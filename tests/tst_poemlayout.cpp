#include "core/poemwindow/PoemLayout.h"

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
    void fitImage_data();
    void fitImage();
    void decodeSize_data();
    void decodeSize();
    void textMargins_data();
    void textMargins();
    void columns_data();
    void columns();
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
    // Centred in the work area, beside a panel on the left or under one at the top.
    QTest::newRow("taskbar on the left") << WorkAreaEdges{60, 0, 1920, 1080} << 4 << 200.4f
                                         << QRect(880, 416, 220, 248) << true << true;
    QTest::newRow("top bar") << WorkAreaEdges{0, 32, 1920, 1080} << 4 << 200.4f
                             << QRect(850, 432, 220, 248) << true << true;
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

void TestPoemLayout::fitImage_data()
{
    QTest::addColumn<QRect>("box"); // left, top, right, bottom as x, y, width, height
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("fitted");

    // A 220 x 248 window draws into the box (0, 0)-(219, 247).
    QTest::newRow("wider photo") << QRect(0, 0, 219, 247) << QSize(1024, 768)
                                 << QRect(0, 41, 219, 205);
    QTest::newRow("taller photo") << QRect(0, 0, 219, 247) << QSize(300, 1000)
                                  << QRect(72, 0, 146, 247);
    QTest::newRow("same proportions")
        << QRect(0, 0, 200, 100) << QSize(400, 200) << QRect(0, 0, 200, 100);
    QTest::newRow("a little wider")
        << QRect(0, 0, 200, 100) << QSize(402, 200) << QRect(0, 0, 200, 99);
    QTest::newRow("a little taller")
        << QRect(0, 0, 200, 100) << QSize(398, 200) << QRect(0, 0, 199, 100);
}

void TestPoemLayout::fitImage()
{
    QFETCH(QRect, box);
    QFETCH(QSize, image);
    QFETCH(QRect, fitted);

    PixelBox edges{box.x(), box.y(), box.width(), box.height()};
    FitImageRect(edges, image.width(), image.height());
    QCOMPARE(QRect(edges.left, edges.top, edges.right, edges.bottom), fitted);
}

void TestPoemLayout::decodeSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<QSize>("decoded");

    QTest::newRow("camera photo on a full-HD screen: 1/2")
        << QSize(6000, 4000) << QSize(1919, 1079) << QSize(3000, 2000);
    QTest::newRow("one pixel short of 1/4 in height: 1/2")
        << QSize(6000, 4000) << QSize(1500, 1001) << QSize(3000, 2000);
    QTest::newRow("exactly 1/4") << QSize(6000, 4000) << QSize(1500, 1000) << QSize(1500, 1000);
    QTest::newRow("never below 1/8") << QSize(6000, 4000) << QSize(10, 10) << QSize(750, 500);
    QTest::newRow("odd sizes round up") << QSize(6001, 3999) << QSize(751, 500) << QSize(751, 500);
    QTest::newRow("smaller than drawn: whole")
        << QSize(800, 600) << QSize(1919, 1079) << QSize(800, 600);
}

void TestPoemLayout::decodeSize()
{
    QFETCH(QSize, image);
    QFETCH(QSize, drawn);
    QFETCH(QSize, decoded);
    const DecodeSize size =
        CoveringDecodeSize(image.width(), image.height(), drawn.width(), drawn.height());
    QCOMPARE(QSize(size.width, size.height), decoded);
}

void TestPoemLayout::textMargins_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("end");
    QTest::addColumn<QRectF>("area"); // left, top, right, bottom

    QTest::newRow("both") << true << true << QRectF(50, 24, 170, 224);
    QTest::newRow("side only") << true << false << QRectF(50, 0, 170, 247);
    QTest::newRow("end only") << false << true << QRectF(0, 24, 219, 224);
    QTest::newRow("none") << false << false << QRectF(0, 0, 219, 247);
}

void TestPoemLayout::textMargins()
{
    QFETCH(bool, side);
    QFETCH(bool, end);
    QFETCH(QRectF, area);

    const TextArea text = GetTextMargins(220, 248, side, end);
    QCOMPARE(QRectF(text.left, text.top, text.right, text.bottom), area);
}

void TestPoemLayout::columns_data()
{
    QTest::addColumn<float>("right");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<float>>("xs");

    QTest::newRow("six lines") << 1000.0f << 6 << QList<float>{50, 110, 110, 170, 170, 230};
    // Line 3 starts at 146, beyond 145: drawing stops there.
    QTest::newRow("stops past right") << 145.0f << 6 << QList<float>{50, 110, 110};
    // An odd line is tested before its own step, so it may stand f beyond right.
    QTest::newRow("odd line past right") << 100.0f << 6 << QList<float>{50, 110};
    QTest::newRow("no lines") << 1000.0f << 0 << QList<float>{};
}

void TestPoemLayout::columns()
{
    QFETCH(float, right);
    QFETCH(int, lines);
    QFETCH(QList<float>, xs);

    TextArea area;
    area.left = 50.0f;
    area.right = right;
    const std::vector<float> positions = ColumnPositions(area, 24.0f, lines);
    QCOMPARE(QList<float>(positions.begin(), positions.end()), xs);
}

QTEST_GUILESS_MAIN(TestPoemLayout)
#include "tst_poemlayout.moc"
