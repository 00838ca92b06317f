#include "platform/services/AskHelper.h"

#include "platform/windows/CapabilityStore.h"

// Windows has no sound server of libpulse's nor GNOME's settings, and needs
// no helper to keep their libraries out of the program: the microphone in
// use is read from the capability access store here, and the other
// questions have no answer.
namespace platform
{

std::string HelperBesideProgram()
{
    return {};
}

std::optional<std::string> AskHelper(const std::string&, const std::vector<std::string>&, int)
{
    return std::nullopt;
}

std::optional<bool> AskMicrophoneInUse(const std::string&, int timeoutMs, pid_t)
{
    CapabilityLook look;
    look.timeoutMs = timeoutMs;
    return IsCapabilityInUse(L"microphone", look);
}

bool AskGnomeBannersOff(const std::string&, int)
{
    return false;
}

} // namespace platform
