#pragma once

#include "core/settings/HealthSetting.h"

#include <QObject>

#include <string>

class TiXmlDocument;

// Owner of the one settings record and of the settings file beside the
// executable. Each save of the record says so with changed().
class ConfigManager final : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kFileName = "HealthSetting.xml";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kDefaultPoemFile = "default_poem.xml";

    // Applies the defaults (and with them the start-with-session registration);
    // the file is read only by the first Instance() call.
    ConfigManager();

    // The process's owner, as the start-up code (or a test) set it; the first
    // call for an owner loads its settings file. Null while none is set.
    static ConfigManager* Instance();
    // Makes owner the process's one (null: none). The caller keeps it alive
    // until it sets another.
    static void SetInstance(ConfigManager* owner);

    HealthSetting* GetHealthSetting() { return &m_healthSetting; }

    // Reads the file into the record; a file that cannot be read is written
    // anew from the record (a damaged one is kept as a backup first).
    bool Load();
    // Rebuilds the whole file from the record.
    bool Save();
    std::string GetConfigFilePath() const;
    // Takes the settings from a parsed document into the record; false when
    // it holds no element.
    bool ReadDocument(const TiXmlDocument& document);

    std::string FileName;

signals:
    // The record was saved (whether or not its file could be written).
    void changed();

private:
    HealthSetting m_healthSetting;
    bool m_bLoaded = false;
};
