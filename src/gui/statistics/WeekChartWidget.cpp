/*
 * Draws a week of HistoryDay entries as paired bars under a wrapping legend, and keeps the
 * accessible table in step. SetWeek stores the days, schedules a repaint and sends a model reset
 * so screen readers reread the cells. The layout runs from the top: the legend, then the plot,
 * whose height PlotHeight gives once margins, day labels and LegendHeight are taken off, then the
 * baseline with the day labels under it. weekchart::Bars scales the day's numbers to that plot
 * height, and LegendHeight and paintEvent wrap the legend by the same rule, so the space counted
 * matches the space drawn.
 */
#include "gui/statistics/WeekChartWidget.h"

#include "core/history/WeekChart.h"
#include "gui/statistics/WeekChartAccessible.h"

#include <QAccessible>
#include <QLocale>
#include <QPainter>

namespace
{
constexpr int kMargin = 8;
constexpr int kLabelHeight = 20;
constexpr int kLegendRow = 22;
constexpr int kSwatch = 10;

struct LegendEntry
{
    QColor colour;
    QString label;
};
} // namespace

WeekChartWidget::WeekChartWidget(QWidget* parent) : QWidget(parent)
{
    // The chart's accessible interface can be asked for as soon as the widget exists, so the
    // factory goes in first; later calls do nothing more.
    WeekChartAccessible::Install();
    setObjectName(QStringLiteral("weekChart"));
    setMinimumHeight(180);
}

void WeekChartWidget::SetWeek(const std::vector<HistoryDay>& week)
{
    m_week = week;
    update();
    // A screen reader reads the table afresh.
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

int WeekChartWidget::LegendHeight() const
{
    // The legend wraps where the page is narrow.
    const QFontMetrics metrics(font());
    int rows = 1;
    int x = kMargin;
    for (const QString& label : LegendLabels())
    {
        const int needed = kSwatch + 4 + metrics.horizontalAdvance(label);
        // A label wraps only when it is not first on its row and would pass the right margin, so
        // one over-long label still takes a row of its own. For example, at width 200, with x at
        // 150 and 60 px needed, 210 > 192, so a second row starts.
        if (x > kMargin && x + needed > width() - kMargin)
        {
            ++rows;
            x = kMargin;
        }
        // The 14 px gap after each entry is the same one paintEvent uses, with the same needed
        // width.
        x += needed + 14;
    }
    // Rows grow with the font once the text is taller than 18 px, when height + 4 passes 22.
    return rows * std::max(kLegendRow, metrics.height() + 4);
}

QStringList WeekChartWidget::LegendLabels()
{
    //: The chart's legend: how the day's reminders ended
    return {tr("Taken in full"), tr("Closed early"), tr("Postponed"),
            tr("Natural breaks (minutes)")};
}

WeekChartWidget::Colours WeekChartWidget::ColoursOf(const QPalette& palette)
{
    // Taken in full is the palette's own highlight; closed early a lighter
    // shade of it, postponed the palette's mid tone, natural breaks the
    // highlight turned to another hue: all follow a dark theme too.
    const QColor highlight = palette.color(QPalette::Highlight);
    // Turns the highlight's hue by 300 degrees (210 becomes 150) and raises saturation to at least
    // 120. hsvHue is -1 for a grey highlight, which max(0, …) turns into hue 0.
    const QColor natural =
        QColor::fromHsv((std::max(0, highlight.hsvHue()) + 300) % 360,
                        std::max(highlight.hsvSaturation(), 120), highlight.value());
    return {highlight, highlight.lighter(160), palette.color(QPalette::Mid), natural};
}

int WeekChartWidget::PlotHeight() const
{
    // Clamped at 0, so a widget too short for a plot makes paintEvent draw nothing.
    return std::max(0, height() - 2 * kMargin - kLabelHeight - LegendHeight());
}

QSize WeekChartWidget::sizeHint() const
{
    return {420, 220};
}

void WeekChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPalette& pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    const Colours colour = ColoursOf(pal);
    const QColor& completed = colour.completed;
    const QColor& closedEarly = colour.closedEarly;
    const QColor& postponed = colour.postponed;
    const QColor& natural = colour.naturalBreak;

    const int plot = PlotHeight();
    const int legendHeight = LegendHeight();
    const int baseline = kMargin + legendHeight + plot;
    const int days = static_cast<int>(m_week.size());
    // Returns before the division by days below. With an empty week or no plot room, not even the
    // legend is drawn.
    if (days == 0 || plot <= 0)
        return;
    // Each day gets an equal slot, and each bar is a third of it but at least 3 px. For example,
    // 404 px over 7 days gives 57 px slots and 19 px bars.
    const int slot = (width() - 2 * kMargin) / days;
    const int barWidth = std::max(3, slot / 3);
    const std::vector<weekchart::Bar> bars = weekchart::Bars(m_week, plot);

    // The legend along the top, wrapped as LegendHeight counts it.
    const QStringList labels = LegendLabels();
    const QColor colours[] = {completed, closedEarly, postponed, natural};
    const QFontMetrics metrics(font());
    const int row = std::max(kLegendRow, metrics.height() + 4);
    int x = kMargin;
    int y = kMargin;
    for (int i = 0; i < labels.size(); ++i)
    {
        const int needed = kSwatch + 4 + metrics.horizontalAdvance(labels[i]);
        if (x > kMargin && x + needed > width() - kMargin)
        {
            x = kMargin;
            y += row;
        }
        painter.fillRect(QRect(x, y + (row - kSwatch) / 2, kSwatch, kSwatch), colours[i]);
        painter.setPen(text);
        painter.drawText(QRect(x + kSwatch + 4, y, needed, row), Qt::AlignLeft | Qt::AlignVCenter,
                         labels[i]);
        x += needed + 14;
    }

    painter.setPen(text);
    painter.drawLine(kMargin, baseline, width() - kMargin, baseline);
    for (int i = 0; i < days; ++i)
    {
        const weekchart::Bar& bar = bars[static_cast<std::size_t>(i)];
        // The stack and the natural-break bar, 2 px apart, are centred in the slot: with a 57 px
        // slot and 19 px bars, the left bar starts (57 − 38 − 2) / 2 = 8 px in.
        const int left = kMargin + i * slot + (slot - 2 * barWidth - 2) / 2;
        int top = baseline;
        for (const auto& [height, colour] :
             {std::pair{bar.completed, completed}, std::pair{bar.closedEarly, closedEarly},
              std::pair{bar.postponed, postponed}})
        {
            // Segments stack upward from the baseline in the order completed, closed early,
            // postponed; each top is the previous top minus the segment's height.
            top -= height;
            painter.fillRect(QRect(left, top, barWidth, height), colour);
        }
        painter.fillRect(
            QRect(left + barWidth + 2, baseline - bar.naturalBreak, barWidth, bar.naturalBreak),
            natural);
        painter.setPen(text);
        // Day labels span the whole slot under the baseline and use the locale's short weekday
        // name.
        painter.drawText(QRect(kMargin + i * slot, baseline + 2, slot, kLabelHeight),
                         Qt::AlignCenter,
                         QLocale().dayName(bar.date.dayOfWeek(), QLocale::ShortFormat));
    }
}
