#include "core/settings/BreakRules.h"

#include "core/support/FileWrite.h"
#include "core/support/Helpers.h"
#include "core/support/ProgramPaths.h"
#include "core/support/LogFile.h"

#include <tinyxml.h>

#include <algorithm>

namespace
{
// The value attribute of a child element, when both are there.
const char* ChildValue(const TiXmlElement* root, const char* name)
{
    const TiXmlElement* element = root != nullptr ? root->FirstChildElement(name) : nullptr;
    return element != nullptr ? element->Attribute("value") : nullptr;
}

void AddValue(TiXmlElement* root, const char* name, int value)
{
    auto* element = new TiXmlElement(name);
    element->SetAttribute("value", value);
    root->LinkEndChild(element);
}
} // namespace

void BreakRules::SetNaturalBreakMinutes(int minutes)
{
    naturalBreakMinutes = std::clamp(minutes, 0, kMaxNaturalBreak);
}

std::string BreakRules::FilePath()
{
    return GetDataDirectory() + kFileName;
}

bool BreakRules::Load()
{
    const std::string path = FilePath();
    TiXmlDocument document;
    std::string refusal;
    BackupResult backup = BackupResult::NothingToKeep;
    if (!LoadXmlOrKeepBackup(document, path, kSettingsFileLimit, refusal, backup))
    {
        if (!refusal.empty())
            WriteLog("Rules file %s refused: %s", kFileName, refusal.c_str());
        if (backup == BackupResult::Failed)
        {
            WriteLog("Rules file %s is damaged and no copy could be kept; left it as it is",
                     kFileName);
            return false;
        }
        if (backup == BackupResult::Kept)
            WriteLog("Rules file %s is damaged, kept a copy as %s.bak", kFileName, kFileName);
        *this = BreakRules();
        return Save();
    }
    // What the file leaves out keeps its default.
    *this = BreakRules();
    const TiXmlElement* root = document.RootElement();
    if (const char* value = ChildValue(root, "NaturalBreak"))
        SetNaturalBreakMinutes(ParseLeadingInt(value));
    if (const char* value = ChildValue(root, "HoldForFullScreen"))
        holdForFullScreen = ParseLeadingInt(value) != 0;
    if (const char* value = ChildValue(root, "FollowPointer"))
        followPointer = ParseLeadingInt(value) != 0;
    return true;
}

bool BreakRules::Save() const
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* root = new TiXmlElement("BreakRules");
    document.LinkEndChild(root);
    AddValue(root, "NaturalBreak", naturalBreakMinutes);
    AddValue(root, "HoldForFullScreen", holdForFullScreen ? 1 : 0);
    AddValue(root, "FollowPointer", followPointer ? 1 : 0);
    return SaveXmlDocument(document, FilePath());
}
