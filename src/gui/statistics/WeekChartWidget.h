#pragma once

#include "core/history/HistoryEvent.h"

#include <QStringList>
#include <QWidget>

#include <vector>

// One week of the break history as bars, drawn with QPainter in the
// palette's colours: per day the breaks stacked (taken in full, closed
// early, postponed) beside the minutes of natural breaks. The heights come
// from weekchart::Bars; this only draws them.
class WeekChartWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit WeekChartWidget(QWidget* parent = nullptr);

    void SetWeek(const std::vector<HistoryDay>& week);
    const std::vector<HistoryDay>& Week() const { return m_week; }
    // Where the bars stand: the plot's height in pixels.
    int PlotHeight() const;
    // The legend's words, one per kind of bar.
    static QStringList LegendLabels();
    // The colour of each kind of bar, from the palette.
    struct Colours
    {
        QColor completed;
        QColor closedEarly;
        QColor postponed;
        QColor naturalBreak;
    };
    static Colours ColoursOf(const QPalette& palette);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int LegendHeight() const;

    std::vector<HistoryDay> m_week;
};
