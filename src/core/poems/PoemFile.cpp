#include "core/poems/PoemFile.h"

#include "core/poems/BuiltinPoems.h"
#include "core/poems/Poem.h"
#include "core/support/FileWrite.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"
#include "core/support/XmlRead.h"
#include "platform/files/ProgramPaths.h"

#include <tinyxml.h>

#include <cstdarg>

int GetLineAngle(int index)
{
    return index % 2 == 0 ? 90 : -90;
}

bool FillPoemByCString(Poem* poem, const std::string& text, const std::string& name)
{
    if (name.empty())
    {
        WriteLog("FillPoemByCString:Name is NULL");
        return false;
    }
    // In the system's multibyte encoding a CR or LF byte is never part of a
    // longer character, so a byte search finds only real line breaks.
    int index = 0;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t pair = text.find("\r\n", start);
        if (pair == std::string::npos)
        {
            poem->AddLine(PoemLine(text.substr(start).c_str(), GetLineAngle(index)));
            break;
        }
        if (pair > start)
        {
            poem->AddLine(PoemLine(text.substr(start, pair - start).c_str(), GetLineAngle(index)));
            ++index;
        }
        start = pair + 2;
    }
    poem->SetName(name);
    return true;
}

bool FillPoemByStrings(Poem* poem, const char* const* lines, int count)
{
    if (poem == nullptr)
        return false;
    for (int i = 0; i < count; ++i)
        poem->AddLine(PoemLine(lines[i], GetLineAngle(1)));
    return true;
}

bool FillDefaultPoem(Poem* poem)
{
    const bool filled = FillPoemByStrings(poem, DefaultPoemLines, kDefaultPoemLineCount);
    if (poem != nullptr)
    {
        poem->SetName(kDefaultPoemName);
        SavePoem(*poem);
    }
    return filled;
}

bool FillMissingPoem(Poem* poem)
{
    return FillPoemByStrings(poem, MissingPoemLines, kMissingPoemLineCount);
}

bool SavePoem(const Poem& poem, std::string* error)
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* root = new TiXmlElement("poem");
    for (int i = 0; i < poem.GetLineCount(); ++i)
    {
        const PoemLine* line = poem.GetLine(i);
        auto* element = new TiXmlElement("line");
        element->SetAttribute("angle", line->GetAngle());
        element->LinkEndChild(new TiXmlText(line->GetText().c_str()));
        root->LinkEndChild(element);
    }
    document.LinkEndChild(root);
    return SaveXmlDocument(document, poem.GetFilePath(), error);
}

bool ReadPoemDocument(Poem* poem, const TiXmlDocument& document)
{
    const TiXmlElement* root = document.FirstChildElement();
    if (root == nullptr)
        return false;

    // Everything before the first "line" is ignored; after it every element
    // counts, whatever its name.
    const TiXmlNode* first = root->FirstChild("line");
    const TiXmlElement* element = first != nullptr ? first->ToElement() : nullptr;
    // One line object is reused so that an element without text keeps the
    // angle of the nearest earlier line that had text.
    PoemLine line;
    for (; element != nullptr; element = element->NextSiblingElement())
    {
        const char* angle = element->Attribute("angle");
        line.Set(element->GetText(), angle != nullptr ? ParseLeadingInt(angle) : 0);
        poem->AddLine(line);
    }
    return true;
}

namespace
{
// Where a load's lines go: to the log at once, or held for later.
class LoadLog final
{
public:
    explicit LoadLog(std::vector<std::string>* held) : m_held(held) {}

    bool Holds() const { return m_held != nullptr; }

    void operator()(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
    {
        va_list args;
        va_start(args, format);
        if (m_held == nullptr)
            WriteLogV(format, args);
        // A line the log would drop as too long is dropped here too.
        else if (std::optional<std::string> line = FormatLogMessage(format, args))
            m_held->push_back(std::move(*line));
        va_end(args);
    }

private:
    std::vector<std::string>* m_held;
};

bool FillUnwrittenDefaultPoem(Poem* poem)
{
    poem->SetName(kDefaultPoemName);
    return FillPoemByStrings(poem, DefaultPoemLines, kDefaultPoemLineCount);
}

// LoadPoem's steps; a held log writes no file and reports incomplete where
// the load would have written one.
bool LoadPoemWith(Poem* poem, const std::string& fileName, LoadLog& log, bool& complete)
{
    const std::string path = GetDataDirectory() + fileName;
    TiXmlDocument document;
    std::string refusal;
    if (LoadXmlDocument(document, path, kPoemFileLimit, &refusal))
    {
        log("INFO: Load Poem %s Successfully", fileName.c_str());
        poem->SetNameFromFileName(fileName);
        return ReadPoemDocument(poem, document);
    }

    if (!refusal.empty())
        log("INFO: Poem file %s refused: %s", fileName.c_str(), refusal.c_str());
    // The message carries a line end of its own: the log shows an empty line after it.
    log("INFO: Failed to load Poem \"%s\"\n", fileName.c_str());
    if (fileName != kDefaultPoemFileName)
        return FillMissingPoem(poem);
    if (log.Holds())
    {
        // The default poem as it reads once written; the writing waits.
        complete = false;
        return FillUnwrittenDefaultPoem(poem);
    }

    // A hand-edited default poem with one slip is still the user's text.
    switch (KeepBackupCopy(path))
    {
    case BackupResult::NothingToKeep: break;
    case BackupResult::Kept:
        log("INFO: Poem file %s is damaged, kept a copy as %s.bak", fileName.c_str(),
            fileName.c_str());
        break;
    case BackupResult::Failed:
        log("INFO: Poem file %s is damaged and no copy could be kept; left it as it is",
            fileName.c_str());
        return FillUnwrittenDefaultPoem(poem);
    }
    return FillDefaultPoem(poem);
}
} // namespace

bool LoadPoem(Poem* poem, const std::string& fileName)
{
    LoadLog log(nullptr);
    bool complete = true;
    return LoadPoemWith(poem, fileName, log, complete);
}

PoemReadAhead ReadPoemAhead(Poem* poem, const std::string& fileName)
{
    PoemReadAhead reading;
    LoadLog log(&reading.logLines);
    LoadPoemWith(poem, fileName, log, reading.complete);
    return reading;
}
