#include "gui/statistics/WeekChartWidget.h"

#include "core/history/WeekChart.h"

#include <QLocale>
#include <QPainter>

namespace
{
constexpr int kMargin = 8;
constexpr int kLabelHeight = 20;
constexpr int kLegendHeight = 22;
} // namespace

WeekChartWidget::WeekChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("weekChart"));
    setMinimumHeight(180);
}

void WeekChartWidget::SetWeek(const std::vector<HistoryDay>& week)
{
    m_week = week;
    update();
}

int WeekChartWidget::PlotHeight() const
{
    return std::max(0, height() - 2 * kMargin - kLabelHeight - kLegendHeight);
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
    // Taken in full is the palette's own highlight; the others are lighter
    // or darker shades of it, so they follow a dark theme too.
    const QColor completed = pal.color(QPalette::Highlight);
    const QColor closedEarly = completed.lighter(150);
    const QColor postponed = pal.color(QPalette::Mid);
    const QColor natural = pal.color(QPalette::Link);

    const int plot = PlotHeight();
    const int baseline = kMargin + kLegendHeight + plot;
    const int days = static_cast<int>(m_week.size());
    if (days == 0 || plot <= 0)
        return;
    const int slot = (width() - 2 * kMargin) / days;
    const int barWidth = std::max(3, slot / 3);
    const std::vector<weekchart::Bar> bars = weekchart::Bars(m_week, plot);

    // The legend along the top.
    const struct
    {
        QColor colour;
        QString label;
    } legend[] = {{completed, tr("Taken in full")},
                  {closedEarly, tr("Closed early")},
                  {postponed, tr("Postponed")},
                  {natural, tr("Natural breaks (minutes)")}};
    int x = kMargin;
    const QFontMetrics metrics(font());
    for (const auto& entry : legend)
    {
        painter.fillRect(QRect(x, kMargin + 4, 10, 10), entry.colour);
        painter.setPen(text);
        painter.drawText(QPoint(x + 14, kMargin + 13), entry.label);
        x += 14 + metrics.horizontalAdvance(entry.label) + 14;
    }

    painter.setPen(text);
    painter.drawLine(kMargin, baseline, width() - kMargin, baseline);
    for (int i = 0; i < days; ++i)
    {
        const weekchart::Bar& bar = bars[static_cast<std::size_t>(i)];
        const int left = kMargin + i * slot + (slot - 2 * barWidth - 2) / 2;
        int top = baseline;
        for (const auto& [height, colour] :
             {std::pair{bar.completed, completed}, std::pair{bar.closedEarly, closedEarly},
              std::pair{bar.postponed, postponed}})
        {
            top -= height;
            painter.fillRect(QRect(left, top, barWidth, height), colour);
        }
        painter.fillRect(
            QRect(left + barWidth + 2, baseline - bar.naturalBreak, barWidth, bar.naturalBreak),
            natural);
        painter.setPen(text);
        painter.drawText(QRect(kMargin + i * slot, baseline + 2, slot, kLabelHeight),
                         Qt::AlignCenter,
                         QLocale().dayName(bar.date.dayOfWeek(), QLocale::ShortFormat));
    }
}
