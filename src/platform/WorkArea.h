#pragma once

#include <QRect>

namespace platform
{

// The primary screen without panels and taskbars, in screen coordinates.
QRect GetWorkArea();

} // namespace platform
