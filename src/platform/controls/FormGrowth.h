#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Forms keep the rectangles they were drawn with, and grow only where a text
// needs more room: the control grows to its text, what stands to its right or
// below moves along, boxes around it widen, and the window grows with them.
namespace platform
{
struct FormItem
{
    QRect rect;     // where the form puts it
    QSize needed;   // what its text needs (empty: never grows)
    bool container; // a frame around other items (a group box)
};

struct FormGeometry
{
    std::vector<QRect> rects; // one an item, in the items' order
    QSize window;
};

// With nothing needing more room, everything stays exactly where it was.
FormGeometry GrowForm(const std::vector<FormItem>& items, const QSize& window);
} // namespace platform
