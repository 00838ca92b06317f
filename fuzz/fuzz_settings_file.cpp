// Feeds arbitrary bytes to the settings-file reader. Parsing goes through a
// file as at start-up; the rewrite that follows a parse failure is left out,
// since it only prints the record.
#include "settings/ConfigManager.h"
#include "support/FileWrite.h"

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ConfigManager config;
    static const std::string path = config.GetConfigFilePath();
    if (!WriteFileAtomically(path, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    TiXmlDocument document(path.c_str());
    if (document.LoadFile())
        config.ReadDocument(document);
    return 0;
}
