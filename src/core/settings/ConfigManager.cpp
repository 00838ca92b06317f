#include "core/settings/ConfigManager.h"

#include "core/settings/SettingsFile.h"
#include "core/support/FileWrite.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"
#include "platform/files/Files.h"
#include "platform/files/ProgramPaths.h"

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

void AddValueElement(TiXmlElement* parent, const char* name, int value)
{
    auto* element = new TiXmlElement(name);
    element->SetAttribute("value", value);
    parent->LinkEndChild(element);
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

    if (setting.PoemFile.empty())
        setting.PoemFile = kDefaultPoemFile;
    for (const HealthSetting::Field* field : HealthSetting::kFields)
    {
        TiXmlElement* parent = root;
        if (field->parent != nullptr)
        {
            // A group element goes where its first field does.
            parent = root->FirstChildElement(field->parent);
            if (parent == nullptr)
                parent = root->LinkEndChild(new TiXmlElement(field->parent))->ToElement();
        }
        if (field->number != nullptr)
            AddValueElement(parent, field->name, field->number(setting));
        else
            AddTextElement(parent, field->name, field->text(setting));
    }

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
    for (const HealthSetting::Field* field : HealthSetting::kFields)
    {
        const TiXmlElement* parent =
            field->parent != nullptr ? ChildElement(root, field->parent) : root;
        const TiXmlElement* element = ChildElement(parent, field->name);
        if (field->setNumber != nullptr)
            ReadValue(element, [&](int v) { field->setNumber(setting, v); });
        else if (const char* text = FirstText(element))
            field->setText(setting, text);
        else if (element != nullptr && field->emptyTextClears)
            field->setText(setting, "");
    }
    return true;
}
