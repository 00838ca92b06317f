#pragma once

#include <QDBusConnection>

#include <string>

namespace platform
{

// The desktop's do-not-disturb switch, asked of whichever desktop answers:
// the Inhibited property of the notification server (KDE Plasma), Xfce's
// "/do-not-disturb" of xfce4-notifyd through xfconf, and GNOME's
// show-banners key turned off (through GSettings, read by the program's
// helper, and only where that schema is installed). Each answers within a
// bounded wait or counts as off; no service is started to answer. On
// Windows: the shell's quiet time (the bus and the helper unused).
class DoNotDisturb final
{
public:
    static constexpr int kCallTimeoutMs = 500;

    // helper: the program's kindrest-ask (HelperBesideProgram()).
    DoNotDisturb(QDBusConnection bus, std::string helper);
    ~DoNotDisturb();
    DoNotDisturb(const DoNotDisturb&) = delete;
    DoNotDisturb& operator=(const DoNotDisturb&) = delete;

    bool IsOn();

private:
    bool NotificationsInhibited();
    bool XfceDoNotDisturb();
    bool GnomeBannersOff();

    QDBusConnection m_bus;
    std::string m_helper;
};

} // namespace platform
