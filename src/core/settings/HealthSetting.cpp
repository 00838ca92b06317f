/*
 * Implements the range rules of the settings record and a table of Field entries, so loading,
 * saving and defaulting can walk one list instead of naming each setting. Each entry's lambdas go
 * through the record's own setters, so a value from the file gets the same capping or refusal as
 * one set in code. SetDefaults walks kFields in order and feeds every default through those
 * setters, which is how a defaulted AutoStartup reaches ApplyAutoStartup.
 */
#include "core/settings/HealthSetting.h"

#include "core/settings/AutoStartup.h"

namespace
{
// Set by the first SetAutoStartup of the process, whatever record it was on.
bool g_bAutoStartupApplied = false;

int CapComponent(int v)
{
    // Only the upper bound is applied: 300 becomes 255, while a negative value is stored as given.
    return v > HealthSetting::kMaxColorComponent ? HealthSetting::kMaxColorComponent : v;
}
} // namespace

bool HealthSetting::SetReminderInterval(int v)
{
    // An out-of-range value is refused and the previous interval kept: 4 returns false and changes
    // nothing, while 200 is stored.
    if (v < kMinInterval || v > kMaxInterval)
        return false;
    m_nReminderInterval = v;
    return true;
}

bool HealthSetting::SetReminderWindowLife(int v)
{
    // The same rule over 2 to 20: 21 is refused and the old life kept.
    if (v < kMinWindowLife || v > kMaxWindowLife)
        return false;
    m_nReminderWindowLife = v;
    return true;
}

void HealthSetting::SetRed(int v)
{
    m_nRed = CapComponent(v);
}

void HealthSetting::SetGreen(int v)
{
    m_nGreen = CapComponent(v);
}

void HealthSetting::SetBlue(int v)
{
    m_nBlue = CapComponent(v);
}

std::uint32_t HealthSetting::GetBackgroundColor() const
{
    // Red is ORed into 0xFFFFFF00 so the two shifts push the 0xFF bytes up into alpha: red 0x12,
    // green 0x34 and blue 0x56 give 0xFFFFFF12, then 0xFFFF1234, then 0xFF123456.
    std::uint32_t color = static_cast<std::uint32_t>(m_nRed) | 0xFFFFFF00u;
    color = (color << 8) | static_cast<std::uint32_t>(m_nGreen);
    color = (color << 8) | static_cast<std::uint32_t>(m_nBlue);
    return color;
}

void HealthSetting::SetUsePhoto(int v)
{
    // Any nonzero value is stored as 1, so the getter returns only 0 or 1.
    m_nUsePhoto = v != 0 ? 1 : 0;
}

void HealthSetting::SetAutoStartup(int v)
{
    // The raw value is compared, so moving from 1 to 2 re-applies even though IsAutoStartup
    // reports 1 for both.
    if (!g_bAutoStartupApplied)
        g_bAutoStartupApplied = true;
    else if (v == m_nAutoStartup)
        return;
    m_nAutoStartup = v;
    ApplyAutoStartup(v);
}

void HealthSetting::SetPositionType(int v)
{
    // Values outside 0 to kMaxPositionType are ignored without a signal, and the previous position
    // stays.
    if (v >= 0 && v <= kMaxPositionType)
        m_nPositionType = v;
}

namespace
{
constexpr HealthSetting::Field Number(const char* parent, const char* name, int defaultNumber,
                                      int min, int max, int (*number)(const HealthSetting&),
                                      void (*setNumber)(HealthSetting&, int))
{
    // The braces follow Field's member order; a number field leaves defaultText null, so
    // SetDefaults takes its numeric branch.
    return {parent,    name,    defaultNumber, min,     max,    number,
            setNumber, nullptr, false,         nullptr, nullptr};
}

constexpr HealthSetting::Field Text(const char* parent, const char* name, const char* defaultText,
                                    bool emptyTextClears, std::string (*text)(const HealthSetting&),
                                    void (*setText)(HealthSetting&, const char*))
{
    // Text fields leave setNumber null, which is what SetDefaults checks to tell them from number
    // fields.
    return {parent, name, 0, 0, 0, nullptr, nullptr, defaultText, emptyTextClears, text, setText};
}

constexpr HealthSetting::Field kInfoField = Text(
    nullptr, "MainSetting_Info", HealthSetting::kDefaultInfo, false,
    [](const HealthSetting& s) { return s.Info; },
    [](HealthSetting& s, const char* v) { s.Info = v; });
// The first number set: the defaults register start-with-session before
// anything else can run.
constexpr HealthSetting::Field kAutoStartupField = Number(
    nullptr, "AutoStartup", 1, 0, 1, [](const HealthSetting& s) { return s.IsAutoStartup(); },
    [](HealthSetting& s, int v) { s.SetAutoStartup(v); });
// The defaults leave the poem's name alone: its owner names the default poem.
constexpr HealthSetting::Field kPoemFileField = Text(
    "ReminderMode", "File", nullptr, false, [](const HealthSetting& s) { return s.PoemFile; },
    [](HealthSetting& s, const char* v) { s.PoemFile = v; });
constexpr HealthSetting::Field kRedField = Number(
    "Background", "Red", 255, 0, HealthSetting::kMaxColorComponent,
    [](const HealthSetting& s) { return s.GetRed(); },
    [](HealthSetting& s, int v) { s.SetRed(v); });
constexpr HealthSetting::Field kGreenField = Number(
    "Background", "Green", 255, 0, HealthSetting::kMaxColorComponent,
    [](const HealthSetting& s) { return s.GetGreen(); },
    [](HealthSetting& s, int v) { s.SetGreen(v); });
constexpr HealthSetting::Field kBlueField = Number(
    "Background", "Blue", 255, 0, HealthSetting::kMaxColorComponent,
    [](const HealthSetting& s) { return s.GetBlue(); },
    [](HealthSetting& s, int v) { s.SetBlue(v); });
constexpr HealthSetting::Field kUsePhotoField = Number(
    "Background", "UsePhoto", 0, 0, 1, [](const HealthSetting& s) { return s.IsUsePhoto(); },
    [](HealthSetting& s, int v) { s.SetUsePhoto(v); });
constexpr HealthSetting::Field kPositionTypeField = Number(
    "Background", "PositionType", 1, 0, HealthSetting::kMaxPositionType,
    [](const HealthSetting& s) { return s.GetPositionType(); },
    [](HealthSetting& s, int v) { s.SetPositionType(v); });
// An empty Photo element clears the photo.
constexpr HealthSetting::Field kPhotoField = Text(
    "Background", "Photo", "", true,
    [](const HealthSetting& s)
    {
        // GetPhoto fills an out parameter, so the lambda wraps it to return the string by value as
        // Field::text expects.
        std::string photo;
        s.GetPhoto(photo);
        return photo;
    },
    [](HealthSetting& s, const char* v) { s.SetPhoto(v); });
} // namespace

// Declared in the class, so code outside this file can name it; the default 40 lies within 5 to
// 200, and the setter's bool result is dropped.
const HealthSetting::Field HealthSetting::kReminderIntervalField = Number(
    nullptr, "ReminderInterval", 40, kMinInterval, kMaxInterval,
    [](const HealthSetting& s) { return s.GetReminderInterval(); },
    [](HealthSetting& s, int v) { s.SetReminderInterval(v); });
const HealthSetting::Field HealthSetting::kReminderWindowLifeField = Number(
    nullptr, "ReminderWindowLife", 3, kMinWindowLife, kMaxWindowLife,
    [](const HealthSetting& s) { return s.GetReminderWindowLife(); },
    [](HealthSetting& s, int v) { s.SetReminderWindowLife(v); });

const HealthSetting::Field* const HealthSetting::kFields[11] = {
    &kInfoField,
    &kAutoStartupField,
    &kReminderIntervalField,
    &kReminderWindowLifeField,
    &kPoemFileField,
    &kRedField,
    &kGreenField,
    &kBlueField,
    &kUsePhotoField,
    &kPositionTypeField,
    &kPhotoField,
};

void HealthSetting::SetDefaults()
{
    // Version and Author are not in kFields, so they are reset directly.
    Version = kDefaultVersion;
    Author = kDefaultAuthor;
    for (const Field* field : kFields)
    {
        // A field with neither a number setter nor a default text is passed over untouched.
        if (field->setNumber != nullptr)
            field->setNumber(*this, field->defaultNumber);
        else if (field->defaultText != nullptr)
            field->setText(*this, field->defaultText);
    }
}
