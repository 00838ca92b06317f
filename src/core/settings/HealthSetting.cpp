#include "core/settings/HealthSetting.h"

#include "core/settings/AutoStartup.h"

namespace
{
// Set by the first SetAutoStartup of the process, whatever record it was on.
bool g_bAutoStartupApplied = false;

int CapComponent(int v)
{
    return v > HealthSetting::kMaxColorComponent ? HealthSetting::kMaxColorComponent : v;
}
} // namespace

bool HealthSetting::SetReminderInterval(int v)
{
    if (v < kMinInterval || v > kMaxInterval)
        return false;
    m_nReminderInterval = v;
    return true;
}

bool HealthSetting::SetReminderWindowLife(int v)
{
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
    std::uint32_t color = static_cast<std::uint32_t>(m_nRed) | 0xFFFFFF00u;
    color = (color << 8) | static_cast<std::uint32_t>(m_nGreen);
    color = (color << 8) | static_cast<std::uint32_t>(m_nBlue);
    return color;
}

void HealthSetting::SetUsePhoto(int v)
{
    m_nUsePhoto = v != 0 ? 1 : 0;
}

void HealthSetting::SetAutoStartup(int v)
{
    if (!g_bAutoStartupApplied)
        g_bAutoStartupApplied = true;
    else if (v == m_nAutoStartup)
        return;
    m_nAutoStartup = v;
    ApplyAutoStartup(v);
}

void HealthSetting::SetPositionType(int v)
{
    if (v >= 0 && v <= kMaxPositionType)
        m_nPositionType = v;
}

void HealthSetting::SetDefaults()
{
    Version = kDefaultVersion;
    Author = kDefaultAuthor;
    Info = kDefaultInfo;
    // Registers start-with-session before anything else can run.
    SetAutoStartup(1);
    SetReminderInterval(40);
    SetReminderWindowLife(3);
    SetRed(255);
    SetGreen(255);
    SetBlue(255);
    SetUsePhoto(0);
    m_strPhoto.clear();
    SetPositionType(1);
}
