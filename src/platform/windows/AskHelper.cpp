#include "platform/services/AskHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Windows has no sound server of libpulse's nor GNOME's settings to ask, and
// the helper that asks them is not built here: every question goes without
// an answer, which the reminder wiring tells in its log once.
namespace platform
{

std::string HelperBesideProgram()
{
    return QFile::encodeName(QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                      QStringLiteral("/kindrest-ask.exe")))
        .toStdString();
}

std::optional<std::string> AskHelper(const std::string&, const std::vector<std::string>&, int)
{
    return std::nullopt;
}

std::optional<bool> AskMicrophoneInUse(const std::string&, int, pid_t)
{
    return std::nullopt;
}

bool AskGnomeBannersOff(const std::string&, int)
{
    return false;
}

} // namespace platform
