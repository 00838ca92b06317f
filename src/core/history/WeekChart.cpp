/*
 * Turns a week of day sums into the chart's bar heights and the sentence of totals under it. Bars
 * finds each scale's highest value over the whole week first, then scales every day against it
 * through Scaled. Totals adds the days up, writes the minutes through Duration and adds the eye
 * breaks only when asked. Each text goes through tr in the WeekChart context, so the catalogues
 * hold it there.
 */
#include "core/history/WeekChart.h"

#include <QCoreApplication>

#include <algorithm>

namespace weekchart
{
namespace
{
// The texts' context in the catalogues.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(WeekChart)
};

// value of max in pixels of height, rounded; a non-zero value shows.
int Scaled(qint64 value, qint64 max, int height)
{
    if (value <= 0 || max <= 0 || height <= 0)
        return 0;
    // Adding max / 2 before the division rounds to the nearest pixel: value 1, max 3, height 100
    // gives (100 + 1) / 3 = 33, while value 1, max 1000 gives 0, which the clamp lifts to 1.
    const qint64 pixels = (value * height + max / 2) / max;
    return static_cast<int>(std::clamp<qint64>(pixels, 1, height));
}
} // namespace

QDate WeekStart(const QDate& day)
{
    // dayOfWeek is 1 for Monday through 7 for Sunday, so a Wednesday (3) goes back two days and a
    // Monday stays where it is.
    return day.addDays(1 - day.dayOfWeek());
}

std::vector<Bar> Bars(const std::vector<HistoryDay>& week, int plotHeight)
{
    qint64 maxBreaks = 0;
    qint64 maxMinutes = 0;
    for (const HistoryDay& day : week)
    {
        // The break scale is set by the tallest whole stack, not by any one kind of break, so only
        // that day's stack reaches plotHeight.
        maxBreaks = std::max(maxBreaks, day.completed + day.closedEarly + day.postponed);
        maxMinutes = std::max(maxMinutes, MinutesOf(day.naturalBreakSeconds));
    }
    std::vector<Bar> bars;
    for (const HistoryDay& day : week)
    {
        Bar bar;
        bar.date = day.date;
        // Each top of the stack is scaled from the sum below it, so the
        // whole stack stands where its total says.
        const int completed = Scaled(day.completed, maxBreaks, plotHeight);
        // Scaled never falls as its value grows, so each difference below is 0 or more: with 2
        // completed, 1 closed early and a max of 3 at 100 px, the heights are 67, then 100, giving
        // segments of 67 and 33.
        const int closed = Scaled(day.completed + day.closedEarly, maxBreaks, plotHeight);
        const int all =
            Scaled(day.completed + day.closedEarly + day.postponed, maxBreaks, plotHeight);
        bar.completed = completed;
        bar.closedEarly = closed - completed;
        bar.postponed = all - closed;
        // Minutes are scaled against maxMinutes alone, so a day with few breaks can still show a
        // full natural-break bar.
        bar.naturalBreak = Scaled(MinutesOf(day.naturalBreakSeconds), maxMinutes, plotHeight);
        bars.push_back(bar);
    }
    return bars;
}

bool IsEmpty(const std::vector<HistoryDay>& week)
{
    // A week with no days at all also counts as empty.
    return std::all_of(week.begin(), week.end(),
                       [](const HistoryDay& day) { return day.IsEmpty(); });
}

QString Duration(qint64 minutes)
{
    QString text;
    // 45 gives "45 min", 120 gives "2 h" and 190 gives "3 h 10 min".
    if (minutes < 60)
        text = Text::tr("%1 min").arg(minutes);
    else if (minutes % 60 == 0)
        text = Text::tr("%1 h").arg(minutes / 60);
    else
        text = Text::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
    // Every space is replaced, including any that a translation adds.
    return text.replace(QLatin1Char(' '), QChar::Nbsp);
}

QString Totals(const std::vector<HistoryDay>& week, bool thisWeek, bool eyeBreaksOn)
{
    HistoryDay sum;
    for (const HistoryDay& day : week)
    {
        sum.completed += day.completed;
        sum.closedEarly += day.closedEarly;
        sum.postponed += day.postponed;
        sum.naturalBreakSeconds += day.naturalBreakSeconds;
        sum.eyeBreaks += day.eyeBreaks;
        sum.eyeBreaksClosedEarly += day.eyeBreaksClosedEarly;
    }
    // Only exactly one break takes the singular; zero reads "0 breaks taken".
    const QString taken = sum.completed == 1 ? Text::tr("1 break taken")
                                             : Text::tr("%1 breaks taken").arg(sum.completed);
    const QString totals =
        (thisWeek
                ? Text::tr(
                      "This week: %1, %2 closed early, %3 postponed; %4 away from the computer")
                : Text::tr(
                      "That week: %1, %2 closed early, %3 postponed; %4 away from the computer"))
        .arg(taken)
        .arg(sum.closedEarly)
        .arg(sum.postponed)
        .arg(Duration(MinutesOf(sum.naturalBreakSeconds)));
    // The eye breaks are left out only when they are off and the week has none; while they are on,
    // a week with zero still shows them.
    if (!eyeBreaksOn && sum.eyeBreaks == 0)
        return totals;
    // One pass each: the sentence before is never read for placeholders.
    const QString closed = QString::number(sum.eyeBreaksClosedEarly);
    //: %1 is the week's sentence of the reminders, before the eye breaks
    return sum.eyeBreaks == 1 ? Text::tr("%1; 1 eye break, %2 closed early").arg(totals, closed)
                              : Text::tr("%1; %2 eye breaks, %3 closed early")
                                    .arg(totals, QString::number(sum.eyeBreaks), closed);
}
} // namespace weekchart
