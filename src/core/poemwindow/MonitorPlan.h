#pragma once

#include "core/poemwindow/PoemLayout.h"

#include <cstdint>
#include <vector>

// Which window each monitor gets while a reminder shows, and where: the
// reminder's own monitor its poem window, the others a poem window of their
// own, a dim veil or nothing, by the break rule. Pure arithmetic, so every
// desk (two monitors, three, mirrored, mixed scales) is tested without one.

// One monitor in the desktop's logical pixels; scale is how many device
// pixels one of them takes (2 on a monitor set to 200 %).
struct MonitorArea
{
    WorkAreaEdges geometry;
    WorkAreaEdges work;
    float scale = 1.0f;
};

enum class MonitorWindowKind
{
    None,
    Poem,
    Veil,
};

// What a window's picture is composed for: two windows with equal keys show
// the same picture, so it is composed once.
struct PictureKey
{
    int width = 0; // logical pixels
    int height = 0;
    bool sideMargins = false;
    bool endMargins = false;
    int deviceWidth = 0; // the picture's own pixels
    int deviceHeight = 0;

    bool operator==(const PictureKey& other) const
    {
        return width == other.width && height == other.height && sideMargins == other.sideMargins &&
               endMargins == other.endMargins && deviceWidth == other.deviceWidth &&
               deviceHeight == other.deviceHeight;
    }
    bool operator!=(const PictureKey& other) const { return !(*this == other); }
};

struct MonitorWindowPlan
{
    MonitorWindowKind kind = MonitorWindowKind::None;
    // A poem window as the reminder's arithmetic places it in the monitor's
    // work area; a veil covers the whole monitor.
    PoemWindowLayout layout;
    float scale = 1.0f;
    PictureKey picture; // poem windows only
    // The monitor whose window composes the same picture (the main one's
    // first, then the others in their order), or -1: compose anew.
    int sharesPictureWith = -1;
};

// The device pixels of a picture that covers width x height logical pixels
// at that scale (never less; a scale of 0 or less counts as 1).
PictureKey PictureKeyOf(const PoemWindowLayout& layout, float scale);

// One plan per monitor, in their order. main is the monitor of the
// reminder's own window (the pointer's or the primary one); monitors is a
// BreakRules::Monitors value. A monitor that shows exactly what an earlier
// one or the main one shows (mirrored outputs) gets nothing, so windows
// never stack; so does one of no size. Where the desktop places windows
// itself (native Wayland) and lets a program choose only the monitor of a
// full-screen window, other monitors get no poem window, which would land
// on top of the first, but veils still, full screen.
std::vector<MonitorWindowPlan> PlanMonitorWindows(const std::vector<MonitorArea>& monitors,
                                                  int main, int monitorChoice, float fontSize,
                                                  int lineCount, const MeasuredBox& widest,
                                                  bool programPlacesWindows = true);

// The veil's colour: the poem's background colour at a fifth of its
// brightness, opaque, so a white poem does not light up the other monitors.
std::uint32_t VeilColor(std::uint32_t background);
