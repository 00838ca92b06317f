#include "platform/services/DisplayLanguages.h"

namespace platform
{

// Linux keeps no display languages apart from the environment's locale.
QStringList DisplayLanguages()
{
    return {};
}

} // namespace platform
