#pragma once

#include <cstdint>
#include <string>

// The one record of user settings. The setters are the only writers of the
// numeric fields, so every stored value is within its range.
class HealthSetting final
{
public:
    static constexpr int kMinInterval = 5;
    static constexpr int kMaxInterval = 200;
    static constexpr int kMinWindowLife = 2;
    static constexpr int kMaxWindowLife = 20;
    static constexpr int kMaxColorComponent = 255;
    static constexpr int kMaxPositionType = 2;

    static constexpr const char* kDefaultVersion = "1.0.1";
    static constexpr const char* kDefaultAuthor = "The Kindrest developers";
    static constexpr const char* kDefaultInfo =
        "Please take care of your health before computer ^_^";

    int GetReminderInterval() const { return m_nReminderInterval; }
    bool SetReminderInterval(int v);

    int GetReminderWindowLife() const { return m_nReminderWindowLife; }
    bool SetReminderWindowLife(int v);

    int GetRed() const { return m_nRed; }
    int GetGreen() const { return m_nGreen; }
    int GetBlue() const { return m_nBlue; }
    void SetRed(int v);
    void SetGreen(int v);
    void SetBlue(int v);
    // Opaque ARGB; components are ORed in whole, so a negative one fills the
    // bytes above it.
    std::uint32_t GetBackgroundColor() const;

    int IsUsePhoto() const { return m_nUsePhoto; }
    void SetUsePhoto(int v);

    int IsAutoStartup() const { return m_nAutoStartup != 0 ? 1 : 0; }
    // Brings the start-with-session registration in line: always on the first
    // call of the process, afterwards only when the raw value changes.
    void SetAutoStartup(int v);

    void GetPhoto(std::string& out) const { out = m_strPhoto; }
    void SetPhoto(const std::string& in) { m_strPhoto = in; }

    int GetPositionType() const { return m_nPositionType; }
    void SetPositionType(int v);

    void SetDefaults();

    // One field as the settings file holds it: a number in the value
    // attribute of its element, or the text of its element. The setters keep
    // their range rules; min and max are the range a page offers.
    struct Field
    {
        const char* parent; // the element below the root that holds it; null: the root
        const char* name;
        int defaultNumber;
        int min;
        int max;
        int (*number)(const HealthSetting&); // null for a text field
        void (*setNumber)(HealthSetting&, int);
        const char* defaultText; // null: the defaults leave it as it is
        bool emptyTextClears;    // an element without text empties it; else it is kept
        std::string (*text)(const HealthSetting&);
        void (*setText)(HealthSetting&, const char*);
    };
    static const Field kReminderIntervalField;
    static const Field kReminderWindowLifeField;
    // Every field, in the file's order.
    static const Field* const kFields[11];

    std::string Version;
    std::string Author;
    std::string Info;
    std::string PoemFile;

private:
    int m_nReminderInterval = 0;
    int m_nReminderWindowLife = 0;
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nUsePhoto = 0;
    int m_nAutoStartup = 0;
    std::string m_strPhoto;
    int m_nPositionType = 0;
};
