#pragma once

#include <QIcon>
#include <QString>

namespace platform
{

// An icon of the resources, named without its file suffix
// (":/icons/menu-open"). Linux draws the SVG itself; a system whose toolkit
// has no SVG reader gets the same picture pre-rendered at the sizes it asks
// for, in one multi-size icon file.
QIcon ResourceIcon(const QString& path);

} // namespace platform
