// Feeds arbitrary bytes to the settings load as start-up makes it: read and
// applied when sound, otherwise kept as a backup and replaced by the defaults.
#include "core/settings/ConfigManager.h"
#include "core/support/FileWrite.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ConfigManager config;
    const std::string path = config.GetConfigFilePath();
    if (!WriteFileAtomically(path, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    config.Load();
    return 0;
}
