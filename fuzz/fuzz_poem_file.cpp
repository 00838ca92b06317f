// Feeds arbitrary bytes to the poem readers through a real file in the
// program directory: the load a reminder makes, with its fallbacks, and the
// listing the poem editor makes.
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poems/PoemLibrary.h"
#include "core/support/FileWrite.h"
#include "core/support/Helpers.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = GetProgramDirectory() + "fuzzed.xml";
    if (!WriteFileAtomically(path, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    Poem poem;
    LoadPoem(&poem, "fuzzed.xml");
    for (int i = 0; i < poem.GetLineCount(); ++i)
        poem.GetLine(i)->GetWideText();
    PoemLibrary::ListPoemFiles();
    return 0;
}
