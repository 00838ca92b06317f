/*
 * Thin helpers over Qt's D-Bus for claiming and checking well-known names, checking a sender's
 * user, and keeping Qt's default session connection from ever connecting. BusPeer holds a bus,
 * service, path and interface, makes blocking calls bounded by kBusCallTimeoutMs, and sorts error
 * replies into not running, not answering or refused. Watch subscribes to the peer's
 * PropertiesChanged, the bus library's local Disconnected signal and owner changes of the name,
 * and turns them into the class's signals.
 */
#include "platform/services/SessionBus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace platform
{
namespace
{
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// The errors that mean nobody is there to answer, as against an answer of no.
bool MeansNotRunning(QDBusError::ErrorType type)
{
    switch (type)
    {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoReply:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    // Time outs are listed here too, so OwnBusName treats a bus that times out as no bus at all.
    case QDBusError::UnknownObject: return true;
    default: return false;
    }
}

// What an error reply to a call means for the caller.
BusPeer::Reply::Status StatusOf(QDBusError::ErrorType type)
{
    switch (type)
    {
    // The owner took the call and let it lie (stopped, or busy).
    case QDBusError::NoReply:
    // Matched before the default, so these three become NotAnswering although MeansNotRunning
    // lists them as well; ServiceUnknown gives NotRunning, and AccessDenied, for one, gives
    // Refused.
    case QDBusError::Timeout:
    case QDBusError::TimedOut: return BusPeer::Reply::NotAnswering;
    default: return MeansNotRunning(type) ? BusPeer::Reply::NotRunning : BusPeer::Reply::Refused;
    }
}
} // namespace

NameOwning OwnBusName(const QDBusConnection& bus, const QString& name)
{
    if (!bus.isConnected() || bus.interface() == nullptr)
        return NameOwning::NoBus;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return MeansNotRunning(reply.error().type()) ? NameOwning::NoBus : NameOwning::Taken;
    // With DontQueueService there is no waiting in line, so anything but ServiceRegistered means
    // another connection owns the name.
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? NameOwning::Owned
                                                                        : NameOwning::Taken;
}

bool BusNameHasOwner(const QDBusConnection& bus, const QString& name)
{
    if (!bus.isConnected() || bus.interface() == nullptr)
        return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(name);
    return reply.isValid() && reply.value();
}

bool SenderIsThisUser(const QDBusConnection& bus, const QString& sender)
{
#if defined(_WIN32)
    // On Windows every sender is taken to be this user.
    Q_UNUSED(bus);
    Q_UNUSED(sender);
    return true;
#else
    if (bus.interface() == nullptr)
        return false;
    const QDBusReply<uint> uid = bus.interface()->serviceUid(sender);
    // False also when the bus cannot tell the sender's uid.
    return uid.isValid() && uid.value() == ::getuid();
#endif
}

void LeaveDefaultSessionBusUnconnected()
{
    const char* const variable = "DBUS_SESSION_BUS_ADDRESS";
    const bool wasSet = qEnvironmentVariableIsSet(variable);
    const QByteArray address = qgetenv(variable);
    // The bus library takes this as the session's address for the rest of
    // the run; a transport it does not know fails without a connection.
    qputenv(variable, "disabled:");
    // Qt makes its default session connection once; making it now, while the address is unusable,
    // fixes that failed connection for the run before the real address is put back.
    QDBusConnection::sessionBus();
    if (wasSet)
        qputenv(variable, address);
    else
        qunsetenv(variable);
}

BusPeer::BusPeer(const QDBusConnection& bus, const QString& service, const QString& path,
                 const QString& interface, QObject* parent)
    : QObject(parent), m_bus(bus), m_strService(service), m_strPath(path), m_strInterface(interface)
{
}

BusPeer::Reply BusPeer::Call(const QString& method, const QVariantList& arguments)
{
    // Defaults to NotRunning with no message, which is what a disconnected bus returns.
    Reply result;
    if (!m_bus.isConnected())
        return result;
    QDBusMessage message =
        QDBusMessage::createMethodCall(m_strService, m_strPath, m_strInterface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, kBusCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
    {
        result.status = Reply::Done;
        if (!reply.arguments().isEmpty())
            result.value = reply.arguments().front();
        return result;
    }
    const QDBusError error(reply);
    // Falls back to the error's name when the error carries no text.
    result.message = error.message().isEmpty() ? error.name() : error.message();
    result.status = StatusOf(error.type());
    return result;
}

BusPeer::Reply BusPeer::GetAllProperties()
{
    // A temporary peer on the Properties interface of the same object; GetAll is asked for this
    // peer's own interface.
    BusPeer peer(m_bus, m_strService, m_strPath, kPropertiesInterface);
    Reply result = peer.Call(QStringLiteral("GetAll"), {m_strInterface});
    if (result.status == Reply::Done)
    {
        // a{sv} arrives as an argument still to read; anything else is no answer.
        const QVariant value = result.value;
        // Cleared first, so a reply of the wrong shape carries no value.
        result.value = QVariant();
        if (value.metaType() == QMetaType::fromType<QDBusArgument>() &&
            value.value<QDBusArgument>().currentSignature() == QLatin1String("a{sv}"))
            result.value = qdbus_cast<QVariantMap>(value);
        else
        {
            result.status = Reply::Refused;
            result.message = QStringLiteral("properties of an unexpected type");
        }
    }
    return result;
}

void BusPeer::Watch()
{
    m_bus.connect(m_strService, m_strPath, kPropertiesInterface,
                  QStringLiteral("PropertiesChanged"), this,
                  SLOT(OnPropertiesChanged(QString, QVariantMap, QStringList)));
    // What the bus library says of itself when the bus goes.
    m_bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                  QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                  this, SLOT(OnDisconnected()));
    auto* watcher = new QDBusServiceWatcher(m_strService, m_bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    // An empty new owner means the name was released.
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner)
            { emit ownerChanged(!newOwner.isEmpty()); });
}

void BusPeer::OnPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                  const QStringList&)
{
    // The signal covers every interface on the object; only changes to this peer's interface are
    // passed on.
    if (interface == m_strInterface)
        emit propertiesChanged(changed);
}

} // namespace platform
