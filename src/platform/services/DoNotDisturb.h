#pragma once

#include <QDBusConnection>

#include <memory>

namespace platform
{

// The desktop's do-not-disturb switch, asked of whichever desktop answers:
// the Inhibited property of the notification server (KDE Plasma), Xfce's
// "/do-not-disturb" of xfce4-notifyd through xfconf, and GNOME's
// show-banners key turned off (through GSettings, loaded at the first
// question, and only where that schema is installed). Each answers within
// a bounded wait or counts as off; nothing is started to answer.
class DoNotDisturb final
{
public:
    static constexpr int kCallTimeoutMs = 500;

    explicit DoNotDisturb(QDBusConnection bus = QDBusConnection::sessionBus());
    ~DoNotDisturb();
    DoNotDisturb(const DoNotDisturb&) = delete;
    DoNotDisturb& operator=(const DoNotDisturb&) = delete;

    bool IsOn();

private:
    bool NotificationsInhibited();
    bool XfceDoNotDisturb();
    bool GnomeBannersOff();

    struct Gio;
    QDBusConnection m_bus;
    std::unique_ptr<Gio> m_gio; // loaded at the first question
    bool m_bGioTried = false;
};

} // namespace platform
