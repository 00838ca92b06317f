#pragma once

#include <QSize>

class QWidget;

namespace platform
{
// What a control's text needs to show whole, in the control's own font and
// style; an invalid size for a control that shows no text of its own. A
// label that wraps needs its height at its width.
QSize TextNeed(const QWidget* control);

// Lets a form grow with its texts (see GrowForm): its directly placed
// controls grow to what their texts need, what stands right of or below them
// moves along, and the form grows with them. The first call takes the
// rectangles as drawn; each later call starts from those again, so a text
// that gets shorter gives the room back. A form laid out by a Qt layout is
// left to it: the layout already sizes everything from the same needs.
void FitFormToText(QWidget* form);
} // namespace platform
