// kindrest-ask: the program's helper for the questions whose libraries the
// program does not load itself (libpulse, GIO). It answers one question on
// its standard output and ends; it reads no settings, writes no log and
// takes no name on the bus. The questions are in AskWords.h.
#include "platform/services/AskWords.h"
#include "platform/services/GnomeBanners.h"
#include "platform/services/SoundServer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace
{

// A whole positive number, or none.
std::optional<long long> Number(const char* text)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value <= 0)
        return std::nullopt;
    return value;
}

int Answer(bool yes)
{
    std::puts(yes ? platform::ask::kYes : platform::ask::kNo);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], platform::ask::kMicrophone) == 0)
    {
        const std::optional<long long> program = Number(argv[2]);
        const std::optional<long long> timeoutMs = Number(argv[3]);
        if (program && timeoutMs && *timeoutMs <= 60000)
        {
            platform::SoundServer server;
            const std::optional<bool> inUse =
                server.IsMicrophoneInUse(*program, static_cast<int>(*timeoutMs));
            return inUse ? Answer(*inUse) : 1;
        }
    }
    else if (argc == 2 && std::strcmp(argv[1], platform::ask::kGnomeBannersOff) == 0)
        return Answer(platform::GnomeBannersOff());
    std::fputs("kindrest-ask: Kindrest's own helper, not for use by hand\n", stderr);
    return 2;
}
