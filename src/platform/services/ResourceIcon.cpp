#include "platform/services/ResourceIcon.h"

namespace platform
{

QIcon ResourceIcon(const QString& path)
{
    // The build puts each icon into the resources in the one form this
    // system reads (KINDREST_ICON_SUFFIX: ".svg" or ".ico").
    return QIcon(path + QStringLiteral(KINDREST_ICON_SUFFIX));
}

} // namespace platform
