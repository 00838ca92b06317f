#include "platform/controls/FormGrowth.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <utility>

namespace platform
{
namespace
{
// A grown control first takes the room to its neighbour, down to this.
constexpr int kLeastGap = 6;

int Gap(int drawn)
{
    return std::min(drawn, kLeastGap);
}

// One axis of a rectangle: where it starts and how long it is.
struct Span
{
    int start;
    int length;
    int end() const { return start + length; }
};

bool Overlap(int a0, int a1, int b0, int b1)
{
    return a0 < b1 && b0 < a1;
}

// Solves one axis. `form`: the items as drawn on this axis; `lengths`: what
// each needs at least; `after(a, b)`: b stands after a (right of it, or below
// it) and keeps its distance when a grows or moves; `inside(a, b)`: a frames b.
std::vector<Span> Solve(const std::vector<Span>& form, const std::vector<int>& lengths,
                        const std::function<bool(std::size_t, std::size_t)>& after,
                        const std::function<bool(std::size_t, std::size_t)>& inside)
{
    const std::size_t n = form.size();
    std::vector<Span> span = form;
    // Every rule only pushes forward, and the relations come from rectangles
    // that do not overlap, so this settles; the bound guards against a form
    // whose items overlap in circles.
    for (std::size_t round = 0; round <= n + 1; ++round)
    {
        bool changed = false;
        for (std::size_t i = 0; i < n; ++i)
        {
            int start = form[i].start;
            for (std::size_t j = 0; j < n; ++j)
            {
                if (j == i)
                    continue;
                if (inside(j, i))
                    start = std::max(start, span[j].start + form[i].start - form[j].start);
                else if (!inside(i, j) && after(j, i))
                    start = std::max(start, span[j].end() + Gap(form[i].start - form[j].end()));
            }
            // What it frames moves with it; it widens where that grows.
            int end = start + lengths[i];
            for (std::size_t j = 0; j < n; ++j)
                if (j != i && inside(i, j))
                    end = std::max(end, span[j].end() + Gap(form[i].end() - form[j].end()));
            if (start != span[i].start || end - start != span[i].length)
            {
                span[i] = {start, end - start};
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    return span;
}
} // namespace

FormGeometry GrowForm(const std::vector<FormItem>& items, const QSize& window)
{
    const std::size_t n = items.size();
    auto inside = [&](std::size_t a, std::size_t b)
    { return items[a].container && a != b && items[a].rect.contains(items[b].rect); };
    auto rightOf = [&](std::size_t a, std::size_t b)
    {
        const QRect& ra = items[a].rect;
        const QRect& rb = items[b].rect;
        return ra.x() + ra.width() <= rb.x() &&
               Overlap(ra.y(), ra.y() + ra.height(), rb.y(), rb.y() + rb.height());
    };
    auto below = [&](std::size_t a, std::size_t b)
    {
        const QRect& ra = items[a].rect;
        const QRect& rb = items[b].rect;
        return ra.y() + ra.height() <= rb.y() &&
               Overlap(ra.x(), ra.x() + ra.width(), rb.x(), rb.x() + rb.width());
    };

    std::vector<Span> formX(n), formY(n);
    std::vector<int> widths(n), heights(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        const QRect& r = items[i].rect;
        formX[i] = {r.x(), r.width()};
        formY[i] = {r.y(), r.height()};
        widths[i] = std::max(r.width(), items[i].needed.width());
        heights[i] = std::max(r.height(), items[i].needed.height());
    }
    // Each axis is solved on its own, so two items apart only diagonally as
    // drawn can meet once one grows both ways: the one after is then kept
    // after along the axis where that moves it least, and the axes solved
    // again.
    std::set<std::pair<std::size_t, std::size_t>> keptRight, keptBelow;
    std::vector<Span> xs, ys;
    for (std::size_t pass = 0; pass <= n; ++pass)
    {
        xs = Solve(
            formX, widths,
            [&](std::size_t a, std::size_t b) {
                return rightOf(a, b) || keptRight.count({a, b}) > 0;
            },
            inside);
        ys = Solve(
            formY, heights,
            [&](std::size_t a, std::size_t b) {
                return below(a, b) || keptBelow.count({a, b}) > 0;
            },
            inside);
        bool kept = false;
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = 0; b < n; ++b)
            {
                const QRect& ra = items[a].rect;
                const QRect& rb = items[b].rect;
                const bool apartInX = ra.x() + ra.width() <= rb.x();
                const bool apartInY = ra.y() + ra.height() <= rb.y();
                if (a == b || inside(a, b) || inside(b, a) || (!apartInX && !apartInY) ||
                    !Overlap(xs[a].start, xs[a].end(), xs[b].start, xs[b].end()) ||
                    !Overlap(ys[a].start, ys[a].end(), ys[b].start, ys[b].end()))
                    continue;
                const int pushX = apartInX ? xs[a].end() - xs[b].start : INT_MAX;
                const int pushY = apartInY ? ys[a].end() - ys[b].start : INT_MAX;
                (pushX <= pushY ? keptRight : keptBelow).insert({a, b});
                kept = true;
            }
        if (!kept)
            break;
    }

    FormGeometry result;
    result.window = window;
    int formRight = 0, formBottom = 0, right = 0, bottom = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        result.rects.emplace_back(xs[i].start, ys[i].start, xs[i].length, ys[i].length);
        formRight = std::max(formRight, formX[i].end());
        formBottom = std::max(formBottom, formY[i].end());
        right = std::max(right, xs[i].end());
        bottom = std::max(bottom, ys[i].end());
    }
    // The window keeps a margin beyond the farthest item.
    result.window.setWidth(std::max(window.width(), right + Gap(window.width() - formRight)));
    result.window.setHeight(std::max(window.height(), bottom + Gap(window.height() - formBottom)));
    return result;
}
} // namespace platform
