/*
 * Answers whether the desktop's do-not-disturb is on by asking three sources in turn and stopping
 * at the first that says yes: the notification server's Inhibited property, Xfce's notifyd setting
 * through xfconf, and GNOME's show-banners key read through GIO. The two bus questions are
 * blocking calls bounded by kCallTimeoutMs that never start a service, and any error, time out or
 * non-boolean answer counts as off. GIO's functions are resolved at the first GNOME question and
 * kept; a failed load is not tried again.
 */
#include "platform/services/DoNotDisturb.h"

#include "platform/services/LibraryFunction.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QLibrary>

namespace platform
{

namespace
{

const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kXfconfService = QStringLiteral("org.xfce.Xfconf");
const char kGnomeSchema[] = "org.gnome.desktop.notifications";
const char kGnomeKey[] = "show-banners";

// A boolean in the reply's first argument, plain or in a variant; false for
// an error, a time out or anything else.
bool ReplyIsTrue(const QDBusMessage& reply)
{
    // An error reply and a call that timed out are not of type ReplyMessage, so both end here as
    // false.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    QVariant value = reply.arguments().first();
    if (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // Only a real boolean counts: a string "true" or an integer 1 in the reply gives false.
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

} // namespace

// GIO's few functions for one key, resolved at the first question so that
// a desktop without GNOME never maps the library.
struct DoNotDisturb::Gio
{
    QLibrary library{QStringLiteral("gio-2.0"), 0};
    void* (*schemaSourceGetDefault)() = nullptr;
    void* (*schemaSourceLookup)(void*, const char*, int) = nullptr;
    int (*schemaHasKey)(void*, const char*) = nullptr;
    void (*schemaUnref)(void*) = nullptr;
    void* (*settingsNew)(const char*) = nullptr;
    int (*settingsGetBoolean)(void*, const char*) = nullptr;
    void (*objectUnref)(void*) = nullptr;

    bool Load()
    {
        return LoadFunctions(library,
                             [this](auto resolve)
                             {
                                 resolve(schemaSourceGetDefault,
                                         "g_settings_schema_source_get_default");
                                 resolve(schemaSourceLookup, "g_settings_schema_source_lookup");
                                 resolve(schemaHasKey, "g_settings_schema_has_key");
                                 resolve(schemaUnref, "g_settings_schema_unref");
                                 resolve(settingsNew, "g_settings_new");
                                 resolve(settingsGetBoolean, "g_settings_get_boolean");
                                 resolve(objectUnref, "g_object_unref");
                             });
    }
};

DoNotDisturb::DoNotDisturb(QDBusConnection bus) : m_bus(std::move(bus)) {}

DoNotDisturb::~DoNotDisturb() = default;

bool DoNotDisturb::IsOn()
{
    // The || stops at the first yes; when both bus services hang, the two calls can block for
    // about 2 × 500 ms before GNOME is asked.
    return NotificationsInhibited() || XfceDoNotDisturb() || GnomeBannersOff();
}

bool DoNotDisturb::NotificationsInhibited()
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kNotificationsService, QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Properties.Get takes the interface, which here is the same string as the service, and then
    // the property name.
    call << kNotificationsService << QStringLiteral("Inhibited");
    // A notification server started by the question would be one more
    // program running for nothing.
    call.setAutoStartService(false);
    return ReplyIsTrue(m_bus.call(call, QDBus::Block, kCallTimeoutMs));
}

bool DoNotDisturb::XfceDoNotDisturb()
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kXfconfService, QStringLiteral("/org/xfce/Xfconf"),
                                       kXfconfService, QStringLiteral("GetProperty"));
    // Xfconf's GetProperty takes the channel, then the property path within it.
    call << QStringLiteral("xfce4-notifyd") << QStringLiteral("/do-not-disturb");
    call.setAutoStartService(false);
    return ReplyIsTrue(m_bus.call(call, QDBus::Block, kCallTimeoutMs));
}

bool DoNotDisturb::GnomeBannersOff()
{
    // Null when GIO or one of its functions could not be loaded, at this call or an earlier one.
    if (LoadOnce(m_gio, m_bGioTried) == nullptr)
        return false;
    // g_settings_new aborts the program for a schema that is not installed.
    void* source = m_gio->schemaSourceGetDefault();
    // The third argument makes the lookup search the default source's parents too; a null source
    // or an unknown schema ends the question as off.
    void* schema = source != nullptr ? m_gio->schemaSourceLookup(source, kGnomeSchema, 1) : nullptr;
    if (schema == nullptr)
        return false;
    const bool hasKey = m_gio->schemaHasKey(schema, kGnomeKey) != 0;
    // Released before the key check so that both paths give the schema back.
    m_gio->schemaUnref(schema);
    if (!hasKey)
        return false;
    // Reached only once the schema and its key are known to exist, which keeps g_settings_new from
    // aborting.
    void* settings = m_gio->settingsNew(kGnomeSchema);
    if (settings == nullptr)
        return false;
    const bool banners = m_gio->settingsGetBoolean(settings, kGnomeKey) != 0;
    m_gio->objectUnref(settings);
    // Banners shown means do-not-disturb is off, so the key's value is inverted.
    return !banners;
}

} // namespace platform
