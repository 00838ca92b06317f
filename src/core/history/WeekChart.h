#pragma once

#include "core/history/HistoryEvent.h"

#include <QString>

#include <vector>

// The arithmetic of the Statistics page's picture, without a widget: which
// week, how tall each bar, and the sentence under it.
namespace weekchart
{
// The first day of the week holding `day` (Monday).
QDate WeekStart(const QDate& day);

// One day's bars in pixels: the breaks stacked (taken in full at the bottom,
// then closed early, then postponed) on one scale, the natural-break minutes
// beside them on a scale of their own. Each scale's highest day fills the
// plot's height; every other is in proportion, a non-zero one at least 1 px.
struct Bar
{
    QDate date;
    int completed = 0;
    int closedEarly = 0;
    int postponed = 0;
    int naturalBreak = 0;
};
std::vector<Bar> Bars(const std::vector<HistoryDay>& week, int plotHeight);

// Whether the week holds nothing to draw.
bool IsEmpty(const std::vector<HistoryDay>& week);

// "3 h 10 min", "45 min", with no-break spaces so that it never wraps apart.
QString Duration(qint64 minutes);
// "This week: 23 breaks taken, 5 closed early, 4 postponed; 3 h 10 min away
// from the computer"; "That week: ..." for one before it. The eye breaks
// follow ("; 40 eye breaks, 3 closed early") while they are on or when the
// week has any.
QString Totals(const std::vector<HistoryDay>& week, bool thisWeek = true,
               bool eyeBreaksOn = false);
} // namespace weekchart
