/*
 * Plans one window per monitor for a break. The main monitor always gets the poem, where it has a
 * usable area; any other gets a poem, a dark veil or nothing according to the monitor choice. A
 * monitor whose geometry repeats one already placed, or whose area is empty, gets nothing. Each
 * poem window gets a key of its layout and device size, so a window composed like an earlier one
 * reuses that window's picture rather than drawing its own.
 */
#include "core/poemwindow/MonitorPlan.h"

#include "core/settings/BreakRules.h"

#include <cmath>

namespace
{
bool SameEdges(const WorkAreaEdges& a, const WorkAreaEdges& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Empty(const WorkAreaEdges& edges)
{
    // Zero or negative width or height.
    return edges.right <= edges.left || edges.bottom <= edges.top;
}

int DevicePixels(int logical, float scale)
{
    // Rounded up: width 101 at scale 1.5 is 151.5 device pixels, so 152.
    return static_cast<int>(std::ceil(static_cast<double>(logical) * scale));
}
} // namespace

PictureKey PictureKeyOf(const PoemWindowLayout& layout, float scale)
{
    // A negative, zero or NaN scale counts as 1.
    if (!(scale > 0.0f))
        scale = 1.0f;
    PictureKey key;
    key.width = layout.width;
    key.height = layout.height;
    key.sideMargins = layout.sideMargins;
    key.endMargins = layout.endMargins;
    key.deviceWidth = DevicePixels(layout.width, scale);
    key.deviceHeight = DevicePixels(layout.height, scale);
    return key;
}

std::vector<MonitorWindowPlan> PlanMonitorWindows(const std::vector<MonitorArea>& monitors,
                                                  int main, int monitorChoice, float fontSize,
                                                  int lineCount, const MeasuredBox& widest,
                                                  bool programPlacesWindows)
{
    // Plans are indexed like monitors; with an out-of-range main every plan is returned as it was
    // built.
    std::vector<MonitorWindowPlan> plans(monitors.size());
    const int count = static_cast<int>(monitors.size());
    if (main < 0 || main >= count)
        return plans;

    // The main monitor first: a mirror of it shows nothing of its own.
    std::vector<int> order{main};
    for (int i = 0; i < count; ++i)
        if (i != main)
            order.push_back(i);

    std::vector<int> placed;
    for (const int i : order)
    {
        const MonitorArea& monitor = monitors[static_cast<std::size_t>(i)];
        MonitorWindowPlan& plan = plans[static_cast<std::size_t>(i)];
        bool mirror = false;
        // Only monitors already placed are compared, and the main one is placed first, so a
        // monitor that repeats the main one's geometry is the one skipped.
        for (const int other : placed)
            mirror = mirror || SameEdges(monitors[static_cast<std::size_t>(other)].geometry,
                                         monitor.geometry);
        // A skipped monitor stays out of placed, so it never makes a later monitor a mirror.
        if (mirror || Empty(monitor.geometry) || Empty(monitor.work))
            continue;
        placed.push_back(i);

        // The scale is set for every placed monitor, even one that ends up with no window.
        plan.scale = monitor.scale > 0.0f ? monitor.scale : 1.0f;
        // Other monitors get the poem only under kEveryMonitor, and only when the program places
        // the windows itself.
        const bool poem =
            i == main || (monitorChoice == BreakRules::kEveryMonitor && programPlacesWindows);
        // Without a poem, only kDimOthers gives a window: the veil.
        if (!poem && monitorChoice != BreakRules::kDimOthers)
            continue;
        if (!poem)
        {
            plan.kind = MonitorWindowKind::Veil;
            // The veil covers the monitor's whole geometry, while the poem is laid out within its
            // work area.
            plan.layout.x = monitor.geometry.left;
            plan.layout.y = monitor.geometry.top;
            plan.layout.width = monitor.geometry.right - monitor.geometry.left;
            plan.layout.height = monitor.geometry.bottom - monitor.geometry.top;
            continue;
        }
        plan.kind = MonitorWindowKind::Poem;
        plan.layout = ComputePoemLayout(monitor.work, fontSize, lineCount, widest);
        plan.picture = PictureKeyOf(plan.layout, plan.scale);
    }

    // The main window is composed first; each other takes the picture of the
    // first one before it (in that order) that is composed alike.
    for (std::size_t k = 1; k < order.size(); ++k)
    {
        // order[0] is the main monitor, which never shares, so the search starts at 1.
        MonitorWindowPlan& plan = plans[static_cast<std::size_t>(order[k])];
        if (plan.kind != MonitorWindowKind::Poem)
            continue;
        // Only earlier windows with their own picture qualify, so a sharer always points at a
        // window that composes, never at another sharer: if monitors 1 and 2 both match main 0,
        // each points at 0.
        for (std::size_t j = 0; j < k && plan.sharesPictureWith < 0; ++j)
        {
            const MonitorWindowPlan& earlier = plans[static_cast<std::size_t>(order[j])];
            if (earlier.kind == MonitorWindowKind::Poem && earlier.sharesPictureWith < 0 &&
                earlier.picture == plan.picture)
                plan.sharesPictureWith = order[j];
        }
    }
    return plans;
}

std::uint32_t VeilColor(std::uint32_t background)
{
    // Each 8-bit channel is divided by 5, rounding down, and the top byte is always set to 0xFF:
    // white 0xFFFFFF gives 0xFF333333.
    const auto channel = [background](int shift)
    { return (((background >> shift) & 0xFFu) / 5u) << shift; };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}
