#pragma once

#include <QStringList>

namespace platform
{

// The languages the user chose for the system's own texts, most wanted
// first ("de-DE"), where the system keeps them apart from the environment:
// Windows' display languages. Empty on Linux, whose locale is the
// environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) alone.
QStringList DisplayLanguages();

} // namespace platform
