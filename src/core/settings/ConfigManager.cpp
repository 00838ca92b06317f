#include "core/settings/ConfigManager.h"

#include "core/settings/SettingsFile.h"
#include "core/support/FileWrite.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"
#include "core/support/ProgramPaths.h"
#include "core/system/Files.h"

#include <tinyxml.h>

namespace
{
ConfigManager* g_pConfigManager = nullptr;

// The first child node of that name, when it is an element.
const TiXmlElement* ChildElement(const TiXmlNode* parent, const char* name)
{
    if (parent == nullptr)
        return nullptr;
    const TiXmlNode* node = parent->FirstChild(name);
    return node != nullptr ? node->ToElement() : nullptr;
}

template <typename Setter> void ReadValue(const TiXmlElement* element, Setter set)
{
    if (element == nullptr)
        return;
    if (const char* value = element->Attribute("value"))
        set(ParseLeadingInt(value));
}

const char* FirstText(const TiXmlElement* element)
{
    if (element == nullptr || element->FirstChild() == nullptr)
        return nullptr;
    const TiXmlText* text = element->FirstChild()->ToText();
    return text != nullptr ? text->Value() : nullptr;
}

TiXmlElement* AddValueElement(TiXmlElement* parent, const char* name, int value)
{
    auto* element = new TiXmlElement(name);
    element->SetAttribute("value", value);
    parent->LinkEndChild(element);
    return element;
}

void AddTextElement(TiXmlElement* parent, const char* name, const std::string& text)
{
    auto* element = new TiXmlElement(name);
    element->LinkEndChild(new TiXmlText(text.c_str()));
    parent->LinkEndChild(element);
}

} // namespace

ConfigManager::ConfigManager() : FileName(kFileName)
{
    m_healthSetting.SetDefaults();
}

ConfigManager* ConfigManager::Instance()
{
    ConfigManager* config = g_pConfigManager;
    if (config != nullptr && !config->m_bLoaded)
    {
        config->m_bLoaded = true;
        config->Load();
    }
    return config;
}

void ConfigManager::SetInstance(ConfigManager* owner)
{
    g_pConfigManager = owner;
}

std::string ConfigManager::GetConfigFilePath() const
{
    return GetDataDirectory() + FileName;
}

bool ConfigManager::Save()
{
    HealthSetting& setting = m_healthSetting;
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));

    auto* root = new TiXmlElement("HealthSetting");
    root->SetAttribute("Version", setting.Version.c_str());
    root->SetAttribute("Author", setting.Author.c_str());
    document.LinkEndChild(root);

    AddTextElement(root, "MainSetting_Info", setting.Info);
    AddValueElement(root, "AutoStartup", setting.IsAutoStartup());
    AddValueElement(root, "ReminderInterval", setting.GetReminderInterval());
    AddValueElement(root, "ReminderWindowLife", setting.GetReminderWindowLife());

    auto* mode = new TiXmlElement("ReminderMode");
    root->LinkEndChild(mode);
    if (setting.PoemFile.empty())
        setting.PoemFile = kDefaultPoemFile;
    AddTextElement(mode, "File", setting.PoemFile);

    auto* background = new TiXmlElement("Background");
    root->LinkEndChild(background);
    AddValueElement(background, "Red", setting.GetRed());
    AddValueElement(background, "Green", setting.GetGreen());
    AddValueElement(background, "Blue", setting.GetBlue());
    AddValueElement(background, "UsePhoto", setting.IsUsePhoto());
    AddValueElement(background, "PositionType", setting.GetPositionType());
    std::string photo;
    setting.GetPhoto(photo);
    AddTextElement(background, "Photo", photo);

    const bool saved = SaveXmlDocument(document, GetConfigFilePath());
    emit changed();
    return saved;
}

bool ConfigManager::Load()
{
    // Temporary files of writes that a killed run left behind. The program
    // reads its settings only once it holds the data folder's lock, and a
    // temporary still being written is locked by its writer.
    platform::RemoveStaleTemporaries(GetDataDirectory());
    // The poem's default, for a file that names none or cannot be read:
    // without a name the data folder itself would be read as the poem.
    if (m_healthSetting.PoemFile.empty())
        m_healthSetting.PoemFile = kDefaultPoemFile;

    return LoadSettingsFile(
        GetConfigFilePath(), "Config File", FileName,
        [this](const TiXmlDocument& document)
        {
            WriteLog("Load Config %s Successfully", FileName.c_str());
            return ReadDocument(document);
        },
        [this]
        {
            WriteLog("Default Config File not found, generate New Config File %s",
                     FileName.c_str());
            return Save();
        });
}

bool ConfigManager::ReadDocument(const TiXmlDocument& document)
{
    const TiXmlElement* root = document.FirstChildElement();
    if (root == nullptr)
        return false;

    HealthSetting& setting = m_healthSetting;
    // The file's Version is never read back: the program's own text wins.
    if (const char* author = root->Attribute("Author"))
        setting.Author = author;
    if (const char* info = FirstText(ChildElement(root, "MainSetting_Info")))
        setting.Info = info;
    ReadValue(ChildElement(root, "AutoStartup"), [&](int v) { setting.SetAutoStartup(v); });
    ReadValue(ChildElement(root, "ReminderInterval"),
              [&](int v) { setting.SetReminderInterval(v); });
    ReadValue(ChildElement(root, "ReminderWindowLife"),
              [&](int v) { setting.SetReminderWindowLife(v); });
    if (const char* file = FirstText(ChildElement(ChildElement(root, "ReminderMode"), "File")))
        setting.PoemFile = file;

    const TiXmlElement* background = ChildElement(root, "Background");
    ReadValue(ChildElement(background, "Red"), [&](int v) { setting.SetRed(v); });
    ReadValue(ChildElement(background, "Green"), [&](int v) { setting.SetGreen(v); });
    ReadValue(ChildElement(background, "Blue"), [&](int v) { setting.SetBlue(v); });
    ReadValue(ChildElement(background, "UsePhoto"), [&](int v) { setting.SetUsePhoto(v); });
    ReadValue(ChildElement(background, "PositionType"), [&](int v) { setting.SetPositionType(v); });
    if (const TiXmlElement* photo = ChildElement(background, "Photo"))
    {
        const char* text = FirstText(photo);
        setting.SetPhoto(text != nullptr ? text : "");
    }
    return true;
}
