#pragma once

// What the tests of the control service ask and hear over the bus, from a
// connection of their own, while their own thread goes on serving the bus.
#include "core/control/ControlStatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QSignalSpy>
#include <QVariantMap>

namespace controltest
{

// The service's PropertiesChanged, as heard.
class PropertiesListener : public QObject
{
    Q_OBJECT

public:
    QList<QVariantMap> changes;

    bool Listen(QDBusConnection& client)
    {
        return client.connect(control::kBusService, control::kBusPath,
                              QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), this,
                              SLOT(OnChanged(QString, QVariantMap, QStringList)));
    }

public slots:
    void OnChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
    {
        if (interface == control::kBusInterface)
            changes << changed;
    }
};

// The service's reply; the event loop runs meanwhile.
inline QDBusMessage Call(const QDBusConnection& client, const QString& method,
                         const QVariantList& arguments = {},
                         const QString& interface = control::kBusInterface)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(control::kBusService, control::kBusPath, interface, method);
    message.setArguments(arguments);
    QDBusPendingCallWatcher watcher(client.asyncCall(message, 5000));
    QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
    if (!watcher.isFinished())
        finished.wait(10000);
    return watcher.reply();
}

} // namespace controltest
