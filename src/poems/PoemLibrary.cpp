/*
 * Keeps poems as XML files in the program directory: it lists and checks files whose root element
 * is poem, adds a poem only where nothing exists at its path, deletes poem files, and reads and
 * saves which file the health setting names as current. Listing follows the file system's order.
 */
#include "poems/PoemLibrary.h"

#include "poems/Poem.h"
#include "poems/PoemFile.h"
#include "poems/PoemFileError.h"
#include "settings/ConfigManager.h"
#include "support/FileWrite.h"
#include "support/Helpers.h"

#include <QDirIterator>
#include <QFile>

#include <tinyxml.h>

#include <cerrno>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#define unlink _unlink
#else
#include <unistd.h>
#endif

namespace
{
// False for a file that does not load or whose first element is not named exactly poem, compared
// case-sensitively.
bool HasPoemRoot(const std::string& path)
{
    TiXmlDocument document;
    if (!LoadXmlDocument(document, path))
        return false;
    const TiXmlElement* root = document.FirstChildElement();
    return root != nullptr && root->ValueStr() == "poem";
}
} // namespace

std::vector<std::string> PoemLibrary::ListPoemFiles()
{
    std::vector<std::string> names;
    const std::string directory = GetProgramDirectory();
    // QDirIterator keeps the order the file system yields, like a wildcard search.
    QDirIterator it(QFile::decodeName(directory.c_str()), QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext())
    {
        it.next();
        const QString name = it.fileName();
        // Only names ending in .xml, in any case, are loaded; .xml files that are not poems are
        // left out of the list.
        if (!name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            continue;
        const std::string fileName = QFile::encodeName(name).toStdString();
        if (HasPoemRoot(directory + fileName))
            names.push_back(fileName);
    }
    return names;
}

bool PoemLibrary::IsPoemFile(const std::string& fileName)
{
    return HasPoemRoot(GetProgramDirectory() + fileName);
}

PoemLibrary::AddPoemResult PoemLibrary::AddPoem(const std::string& name, const std::string& text,
                                                std::string* error)
{
    if (name.empty())
        return NoName;
    // The name becomes a file name in the program directory, never a path.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return InvalidName;

    // The Poem's name decides its file path, which is checked before any text is parsed or
    // written.
    Poem poem;
    poem.SetName(name);
    const std::string path = poem.GetFilePath();
    struct stat info
    {
    };
    if (stat(path.c_str(), &info) == 0)
        return AlreadyExists; // a file or a folder: never overwritten

    // error is handed on to SavePoem, and a failed save is told as WriteFailed.
    FillPoemByCString(&poem, text, name);
    return SavePoem(poem, error) ? Added : WriteFailed;
}

void PoemLibrary::RemovePoemFile(const std::string& fileName)
{
    const std::string path = GetProgramDirectory() + fileName;
    // A failed delete throws with errno and the file name rather than returning false.
    if (unlink(path.c_str()) != 0)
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
    // The setting is changed in memory before the save, so it stays changed even when Save returns
    // false.
    return config->Save();
}
