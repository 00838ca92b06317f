/*
 * Makes the data folder decision once per process and caches it.
 */
#include "platform/files/ProgramPaths.h"

std::string GetDataDirectory()
{
    static const std::string directory = DataDirectoryFor(GetProgramDirectory());
    return directory;
}
