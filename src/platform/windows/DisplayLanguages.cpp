#include "platform/services/DisplayLanguages.h"

#include <QLocale>

namespace platform
{

QStringList DisplayLanguages()
{
    // The toolkit asks the system for the user's preferred display languages.
    return QLocale::system().uiLanguages();
}

} // namespace platform
