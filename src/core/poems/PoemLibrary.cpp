#include "core/poems/PoemLibrary.h"

#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poems/PoemFileError.h"
#include "core/settings/ConfigManager.h"
#include "core/support/Helpers.h"
#include "core/support/XmlRead.h"
#include "platform/files/Files.h"
#include "platform/files/ProgramPaths.h"

#include <cctype>
#include <cerrno>

namespace
{
bool HasPoemRoot(const std::string& path)
{
    std::string root;
    return ReadXmlRootName(path, kPoemFileLimit, PoemLibrary::kListingPrefixBytes, root) &&
           root == "poem";
}

bool HasXmlExtension(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".xml";
}
} // namespace

std::vector<std::string> PoemLibrary::ListPoemFiles()
{
    std::vector<std::string> names;
    const std::string directory = GetDataDirectory();
    // In the order the file system yields, like a wildcard search; names that
    // start with a dot count too, as they do when a poem is added or loaded.
    for (const std::string& fileName : platform::ListDirectory(directory))
    {
        if (HasXmlExtension(fileName) && HasPoemRoot(directory + fileName))
            names.push_back(fileName);
    }
    return names;
}

bool PoemLibrary::IsPoemFile(const std::string& fileName)
{
    return HasPoemRoot(GetDataDirectory() + fileName);
}

PoemLibrary::AddPoemResult PoemLibrary::AddPoem(const std::string& name, const std::string& text,
                                                std::string* error)
{
    if (name.empty())
        return NoName;
    // The name becomes a file name in the program directory, never a path.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return InvalidName;

    Poem poem;
    poem.SetName(name);
    const std::string path = poem.GetFilePath();
    // A file, a folder or a link, dangling or not: never written over or through.
    if (platform::EntryExists(path))
        return AlreadyExists;

    FillPoemByCString(&poem, text, name);
    return SavePoem(poem, error) ? Added : WriteFailed;
}

void PoemLibrary::RemovePoemFile(const std::string& fileName)
{
    const std::string path = GetDataDirectory() + fileName;
    if (!platform::UnlinkFile(path))
        throw PoemFileError(errno, fileName);
}

std::string PoemLibrary::GetCurrentPoemFile()
{
    return ConfigManager::Instance()->GetHealthSetting()->PoemFile;
}

bool PoemLibrary::SetCurrentPoemFile(const std::string& fileName)
{
    ConfigManager* config = ConfigManager::Instance();
    config->GetHealthSetting()->PoemFile = fileName;
    return config->Save();
}
