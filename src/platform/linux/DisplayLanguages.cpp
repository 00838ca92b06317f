#include "platform/services/DisplayLanguages.h"

#include <QLocale>

namespace platform
{

QStringList DisplayLanguages()
{
#if defined(_WIN32)
    // The toolkit asks the system for the user's preferred display languages.
    return QLocale::system().uiLanguages();
#else
    return {};
#endif
}

} // namespace platform
