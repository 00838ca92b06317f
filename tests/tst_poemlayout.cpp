/*
 * Qt Test cases that pin the window geometry and picture plans for the poem reminder, using the
 * free functions from PoemLayout and MonitorPlan. Each data function fills a table of rows, and
 * its test fetches one row at a time, calls the function under test and compares the result.
 * Monitor plans are turned into one text line per monitor by Describe, so a whole multi-monitor
 * plan can be checked with a single string. Every case uses a 24-pixel font, and the monitor cases
 * use four lines.
 */
#include "core/poemwindow/MonitorPlan.h"
#include "core/poemwindow/PoemLayout.h"
#include "core/settings/BreakRules.h"

#include <QtTest>

// These types are declared as metatypes so QTest can store them in data columns and QFETCH can
// read them back.
Q_DECLARE_METATYPE(WorkAreaEdges)
Q_DECLARE_METATYPE(MeasuredBox)
Q_DECLARE_METATYPE(std::vector<MonitorArea>)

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
    void monitors_data();
    void monitors();
    void monitorsPlacedByTheDesktop_data();
    void monitorsPlacedByTheDesktop();
    void veilColor_data();
    void veilColor();
};

// The expected widths fit 100 plus 30 per line: 220 for 4 lines, 100 for none and 1900 for 60.
void TestPoemLayout::layout_data()
{
    QTest::addColumn<WorkAreaEdges>("area");
    QTest::addColumn<int>("lines");
    QTest::addColumn<float>("widest");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("sideMargins");
    QTest::addColumn<bool>("endMargins");

    // The poem is centred in this 1920x1040 work area: x = (1920 - 220) / 2 = 850 and y = (1040 -
    // 248) / 2 = 396.
    const WorkAreaEdges fullHd{0, 0, 1920, 1040};
    QTest::newRow("four lines") << fullHd << 4 << 200.4f << QRect(850, 396, 220, 248) << true
                                << true;
    // Centred in the work area, beside a panel on the left or under one at the top.
    QTest::newRow("taskbar on the left") << WorkAreaEdges{60, 0, 1920, 1080} << 4 << 200.4f
                                         << QRect(880, 416, 220, 248) << true << true;
    // The work area runs from 32 to 1080, so it is 1048 tall and y = 32 + (1048 - 248) / 2 = 432;
    // in the row above, x = 60 + (1860 - 220) / 2 = 880.
    QTest::newRow("top bar") << WorkAreaEdges{0, 32, 1920, 1080} << 4 << 200.4f
                             << QRect(850, 432, 220, 248) << true << true;
    // With no lines only the side margins give width, and the window loses its end margins and
    // spans the full work-area height from the top.
    QTest::newRow("no lines") << fullHd << 0 << 0.0f << QRect(910, 0, 100, 1040) << true << false;
    // A widest line narrower than the 24 font drops the end margins; one exactly 24 wide gives a
    // window 24 + 2 * 24 = 72 tall at y = (1040 - 72) / 2 = 484.
    QTest::newRow("widest shorter than the font")
        << fullHd << 4 << 23.9f << QRect(850, 0, 220, 1040) << true << false;
    QTest::newRow("widest exactly the font")
        << fullHd << 4 << 24.0f << QRect(850, 484, 220, 72) << true << true;
    // 992 is past the boundary, so the window takes the full 1040 height at y 0 without end
    // margins; 991.5 still keeps them, with a height of 1039.
    QTest::newRow("too tall") << fullHd << 4 << 992.0f << QRect(850, 0, 220, 1040) << true << false;
    QTest::newRow("just fits") << fullHd << 4 << 991.5f << QRect(850, 0, 220, 1039) << true << true;
    // 61 lines would need 100 + 61 * 30 = 1930 > 1920, so the window spans the whole width at x 0
    // without side margins; 60 lines need 1900 and sit at x 10.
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

    // Only X and Width of the measured box are set; the font size of 24 is passed separately.
    MeasuredBox box;
    box.X = 17.0f;
    box.Width = widest;
    const PoemWindowLayout layout = ComputePoemLayout(area, 24.0f, lines, box);
    QCOMPARE(QRect(layout.x, layout.y, layout.width, layout.height), window);
    QCOMPARE(layout.sideMargins, sideMargins);
    QCOMPARE(layout.endMargins, endMargins);
}

// The expected lengths are 121, 201, 201 and 1: 120.5 and 200.4 go up to whole pixels, and a zero
// width still counts as 1.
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

    // An empty list gives a widest line of width 0.
    QCOMPARE(PickWidestLine({}).widest.Width, 0.0f);
}

// The rects hold the four edges, so right and bottom are the last pixel, not a size.
void TestPoemLayout::fitImage_data()
{
    QTest::addColumn<QRect>("box"); // left, top, right, bottom as x, y, width, height
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("fitted");

    // A 220 x 248 window draws into the box (0, 0)-(219, 247).
    QTest::newRow("wider photo") << QRect(0, 0, 219, 247) << QSize(1024, 768)
                                 << QRect(0, 41, 219, 205);
    // For the taller photo the width is 247 * 300 / 1000 = 74.1, which becomes 74; left is (219 -
    // 74) / 2 = 72.5, taken as 72, so right is 146. For the wider one the height is 219 * 768 /
    // 1024 = 164.25, which becomes 164, starting at top 41.
    QTest::newRow("taller photo") << QRect(0, 0, 219, 247) << QSize(300, 1000)
                                  << QRect(72, 0, 146, 247);
    QTest::newRow("same proportions")
        << QRect(0, 0, 200, 100) << QSize(400, 200) << QRect(0, 0, 200, 100);
    // 200 * 200 / 402 = 99.5 becomes 99, so the fitted side is taken down to a whole pixel;
    // likewise 398 gives a width of 199.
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

    // The QRect's x, y, width and height carry the left, top, right and bottom edges, and
    // FitImageRect rewrites the box in place.
    PixelBox edges{box.x(), box.y(), box.width(), box.height()};
    FitImageRect(edges, image.width(), image.height());
    QCOMPARE(QRect(edges.left, edges.top, edges.right, edges.bottom), fitted);
}

// The expected sizes are the smallest of 1/2, 1/4 and 1/8 of the image that still covers the drawn
// size in both directions, or the whole image when no reduced size would.
void TestPoemLayout::decodeSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<QSize>("decoded");

    QTest::newRow("camera photo on a full-HD screen: 1/2")
        << QSize(6000, 4000) << QSize(1919, 1079) << QSize(3000, 2000);
    // A quarter of 4000 is 1000, below 1001, so the half size is needed.
    QTest::newRow("one pixel short of 1/4 in height: 1/2")
        << QSize(6000, 4000) << QSize(1500, 1001) << QSize(3000, 2000);
    QTest::newRow("exactly 1/4") << QSize(6000, 4000) << QSize(1500, 1000) << QSize(1500, 1000);
    // Even a 10x10 drawing gets 1/8 (750x500) and nothing smaller.
    QTest::newRow("never below 1/8") << QSize(6000, 4000) << QSize(10, 10) << QSize(750, 500);
    // 6001 / 8 = 750.125 becomes 751 and 3999 / 8 = 499.875 becomes 500, so each side is rounded
    // up.
    QTest::newRow("odd sizes round up") << QSize(6001, 3999) << QSize(751, 500) << QSize(751, 500);
    // An image smaller than the drawn size is decoded at its own size.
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

// For a 220x248 window, the side margins are 50 on each side (left 50, right 170) and the end
// margins are 24 (top 24, bottom 224); without them, right and bottom are the last pixel, 219 and
// 247.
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

// With left at 50 and a font of 24, the expected positions start at 50 and then come in equal
// pairs, 60 apart.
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
    // Zero lines give an empty vector.
    QTest::newRow("no lines") << 1000.0f << 0 << QList<float>{};
}

void TestPoemLayout::columns()
{
    QFETCH(float, right);
    QFETCH(int, lines);
    QFETCH(QList<float>, xs);

    // Only left and right are set; ColumnPositions is checked only against these two edges.
    TextArea area;
    area.left = 50.0f;
    area.right = right;
    const std::vector<float> positions = ColumnPositions(area, 24.0f, lines);
    QCOMPARE(QList<float>(positions.begin(), positions.end()), xs);
}

namespace
{
// One line per monitor: "poem x,y wxh margins picture WxH [shares N]",
// "veil x,y wxh" or "none".
QString Describe(const std::vector<MonitorWindowPlan>& plans)
{
    // Each plan gives one entry, and the entries are joined with "; ", so an empty plan list gives
    // an empty string, as the "no monitors" row expects.
    QStringList lines;
    for (const MonitorWindowPlan& plan : plans)
    {
        const PoemWindowLayout& l = plan.layout;
        const QString place =
            QStringLiteral("%1,%2 %3x%4").arg(l.x).arg(l.y).arg(l.width).arg(l.height);
        // The place text is built from the layout for veils as well, which shows that a veil's
        // layout holds the rect it covers.
        switch (plan.kind)
        {
        case MonitorWindowKind::None: lines << QStringLiteral("none"); break;
        case MonitorWindowKind::Veil: lines << QStringLiteral("veil ") + place; break;
        case MonitorWindowKind::Poem:
            lines << QStringLiteral("poem %1 %2%3 picture %4x%5%6")
                         .arg(place)
                         .arg(l.sideMargins ? QStringLiteral("s") : QStringLiteral("-"))
                         .arg(l.endMargins ? QStringLiteral("e") : QStringLiteral("-"))
                         .arg(plan.picture.deviceWidth)
                         .arg(plan.picture.deviceHeight)
                         .arg(plan.sharesPictureWith >= 0
                                  ? QStringLiteral(" shares %1").arg(plan.sharesPictureWith)
                                  : QString());
            break;
        }
    }
    return lines.join(QStringLiteral("; "));
}

// Both rects are left, top, right, bottom; the panel is cut only from the bottom of the work area,
// and the scale defaults to 1.
MonitorArea Monitor(int x, int y, int width, int height, float scale = 1.0f, int panel = 0)
{
    return {{x, y, x + width, y + height}, {x, y, x + width, y + height - panel}, scale};
}
} // namespace

void TestPoemLayout::monitors_data()
{
    QTest::addColumn<std::vector<MonitorArea>>("monitors");
    QTest::addColumn<int>("main");
    QTest::addColumn<int>("choice");
    QTest::addColumn<float>("widest");
    QTest::addColumn<QString>("plan");

    // These BreakRules choices decide which monitors get a poem, a veil or nothing.
    const int pointer = BreakRules::kPointerMonitor;
    const int every = BreakRules::kEveryMonitor;
    const int dim = BreakRules::kDimOthers;
    // On each 960x1080 monitor the poem sits at x (960 - 220) / 2 = 370 and y (1080 - 248) / 2 =
    // 416.
    const std::vector<MonitorArea> two{Monitor(0, 0, 960, 1080), Monitor(960, 0, 960, 1080)};
    const QString first = QStringLiteral("poem 370,416 220x248 se picture 220x248");

    QTest::newRow("the pointer's monitor alone")
        << two << 0 << pointer << 200.4f << first + QStringLiteral("; none");
    QTest::newRow("every monitor: equal ones share one picture")
        << two << 0 << every << 200.4f
        << first + QStringLiteral("; poem 1330,416 220x248 se picture 220x248 shares 0");
    QTest::newRow("every monitor, the pointer on the second: the first takes its picture")
        << two << 1 << every << 200.4f
        << QStringLiteral("poem 370,416 220x248 se picture 220x248 shares 1; "
                          "poem 1330,416 220x248 se picture 220x248");
    // The veil covers the full monitor rect, not its work area.
    QTest::newRow("the others dimmed: the whole monitor, panels and all")
        << two << 0 << dim << 200.4f << first + QStringLiteral("; veil 960,0 960x1080");
    QTest::newRow("the others dimmed, the pointer on the second")
        << two << 1 << dim << 200.4f
        << QStringLiteral("veil 0,0 960x1080; poem 1330,416 220x248 se picture 220x248");

    // The third monitor's work area is 720 - 24 = 696 tall, so its poem sits at x 1920 + (1280 -
    // 220) / 2 = 2450 and y (696 - 248) / 2 = 224; its window matches in size, so it shares
    // monitor 0's picture although the monitors differ.
    const std::vector<MonitorArea> three{Monitor(0, 0, 960, 1080), Monitor(960, 0, 960, 1080),
                                         Monitor(1920, 0, 1280, 720, 1.0f, 24)};
    QTest::newRow("three of two sizes, a panel on the third")
        << three << 0 << every << 200.4f
        << first + QStringLiteral("; poem 1330,416 220x248 se picture 220x248 shares 0; "
                                  "poem 2450,224 220x248 se picture 220x248 shares 0");
    // A widest line of 680 gives a height of 728, at y (1080 - 728) / 2 = 176 on the tall
    // monitors; 728 exceeds 696, so the third monitor fills its work area from the top without end
    // margins.
    QTest::newRow("three, the third too low for the end margins")
        << three << 0 << every << 680.0f
        << QStringLiteral("poem 370,176 220x728 se picture 220x728; "
                          "poem 1330,176 220x728 se picture 220x728 shares 0; "
                          "poem 2450,0 220x696 s- picture 220x696");
    QTest::newRow("three dimmed") << three << 2 << dim << 200.4f
                                  << QStringLiteral("veil 0,0 960x1080; veil 960,0 960x1080; "
                                                    "poem 2450,224 220x248 se picture 220x248");

    // The 2x monitor is 960x540 in logical units, so its y is (540 - 248) / 2 = 146, and its
    // picture is 440x496 device pixels, which is why it is not shared.
    const std::vector<MonitorArea> mixed{Monitor(0, 0, 960, 1080), Monitor(960, 0, 960, 540, 2.0f)};
    QTest::newRow("a 2x monitor: twice the pixels, its own picture")
        << mixed << 0 << every << 200.4f
        << first + QStringLiteral("; poem 1330,146 220x248 se picture 440x496");
    // A widest line of 201.4 gives a height of 249 at y (1080 - 249) / 2 = 415.5, placed at 415;
    // the picture is 220 * 1.5 = 330 by 249 * 1.5 = 373.5, which rounds up to 374.
    const std::vector<MonitorArea> fractional{Monitor(0, 0, 960, 1080, 1.5f)};
    QTest::newRow("1.5x: a half pixel rounds up, never short")
        << fractional << 0 << every << 201.4f
        << QStringLiteral("poem 370,415 220x249 se picture 330x374");
    const std::vector<MonitorArea> unscaled{Monitor(0, 0, 960, 1080, 0.0f)};
    // A scale of 0 yields exactly the plan of a 1x monitor.
    QTest::newRow("a scale of 0 counts as 1") << unscaled << 0 << every << 200.4f << first;

    // A monitor exactly as wide as the poem: the same size without side margins.
    const std::vector<MonitorArea> narrow{Monitor(0, 0, 960, 1080), Monitor(960, 0, 220, 1080)};
    // The 220-wide monitor holds the poem at x 960 with end margins only, and the differing
    // margins keep it from sharing a picture.
    QTest::newRow("equal size, other margins: composed apart")
        << narrow << 0 << every << 200.4f
        << first + QStringLiteral("; poem 960,416 220x248 -e picture 220x248");

    // The first two entries have identical rects, as mirrored outputs report.
    const std::vector<MonitorArea> mirrored{Monitor(0, 0, 960, 1080), Monitor(0, 0, 960, 1080),
                                            Monitor(960, 0, 960, 1080)};
    // With main at index 1, its duplicate at index 0 gets nothing, and monitor 2 reuses the main
    // monitor's picture.
    QTest::newRow("mirrored outputs: one window, never two stacked")
        << mirrored << 1 << every << 200.4f
        << QStringLiteral("none; poem 370,416 220x248 se picture 220x248; "
                          "poem 1330,416 220x248 se picture 220x248 shares 1");
    // With main at index 0, its duplicate is left empty rather than veiled over the poem, while
    // the real second monitor is veiled.
    QTest::newRow("mirrored outputs dimmed: the poem is not veiled")
        << mirrored << 0 << dim << 200.4f << first + QStringLiteral("; none; veil 960,0 960x1080");

    // The monitor spans -200 to 880 and its work area starts at -170, so it is 1050 tall and y =
    // -170 + (1050 - 248) / 2 = 231.
    const std::vector<MonitorArea> offset{Monitor(0, 0, 960, 1080),
                                          {{960, -200, 1920, 880}, {960, -170, 1920, 880}, 1.0f}};
    QTest::newRow("above the first, a panel at its top")
        << offset << 0 << every << 200.4f
        << first + QStringLiteral("; poem 1330,231 220x248 se picture 220x248 shares 0");

    // A zero-size monitor gets no window.
    const std::vector<MonitorArea> empty{Monitor(0, 0, 960, 1080), Monitor(960, 0, 0, 0)};
    QTest::newRow("a monitor of no size")
        << empty << 0 << every << 200.4f << first + QStringLiteral("; none");
    // A main index outside the list leaves every monitor with nothing.
    QTest::newRow("no main monitor: nothing")
        << two << -1 << every << 200.4f << QStringLiteral("none; none");
    QTest::newRow("main past the last: nothing")
        << two << 2 << every << 200.4f << QStringLiteral("none; none");
    QTest::newRow("no monitors") << std::vector<MonitorArea>{} << 0 << every << 200.4f << QString();
}

void TestPoemLayout::monitors()
{
    QFETCH(std::vector<MonitorArea>, monitors);
    QFETCH(int, main);
    QFETCH(int, choice);
    QFETCH(float, widest);
    QFETCH(QString, plan);

    // The box's height of 27 is set but plays no visible part; the poem has 4 lines in a font of
    // 24.
    const MeasuredBox box{0.0f, 0.0f, widest, 27.0f};
    QCOMPARE(Describe(PlanMonitorWindows(monitors, main, choice, 24.0f, 4, box)), plan);
}

void TestPoemLayout::monitorsPlacedByTheDesktop_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("plan");

    // This matches the first monitor's line in the monitors test.
    const QString first = QStringLiteral("poem 370,416 220x248 se picture 220x248");
    // Poem windows of their own would all land where the compositor puts new windows.
    QTest::newRow("every monitor: the reminder's own window alone")
        << int(BreakRules::kEveryMonitor) << first + QStringLiteral("; none");
    QTest::newRow("the others dimmed: veils still")
        << int(BreakRules::kDimOthers) << first + QStringLiteral("; veil 960,0 960x1080");
}

void TestPoemLayout::monitorsPlacedByTheDesktop()
{
    QFETCH(int, choice);
    QFETCH(QString, plan);

    const std::vector<MonitorArea> two{Monitor(0, 0, 960, 1080), Monitor(960, 0, 960, 1080)};
    const MeasuredBox box{0.0f, 0.0f, 200.4f, 27.0f};
    // The trailing false is the only change from the monitors test, and it drops the extra poem
    // windows while keeping the veils.
    QCOMPARE(Describe(PlanMonitorWindows(two, 0, choice, 24.0f, 4, box, false)), plan);
}

// In the expected colours each channel is divided by 5 (0xFF to 0x33, 0xF0 to 0x30, 0xA0 to 0x20,
// 0x05 to 0x01), and alpha is always set to 0xFF.
void TestPoemLayout::veilColor_data()
{
    QTest::addColumn<uint>("background");
    QTest::addColumn<uint>("veil");

    QTest::newRow("white") << 0xFFFFFFFFu << 0xFF333333u;
    QTest::newRow("each channel apart") << 0xFFF0A005u << 0xFF302001u;
    QTest::newRow("black stays black") << 0xFF000000u << 0xFF000000u;
    QTest::newRow("always opaque") << 0x00FFFFFFu << 0xFF333333u;
}

void TestPoemLayout::veilColor()
{
    QFETCH(uint, background);
    QFETCH(uint, veil);
    QCOMPARE(uint(VeilColor(background)), veil);
}

// The tests need no GUI application; including the moc output builds the Q_OBJECT class declared
// in this .cpp.
QTEST_GUILESS_MAIN(TestPoemLayout)
#include "tst_poemlayout.moc"
