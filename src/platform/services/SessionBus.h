#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace platform
{

// How long a call to another program on the bus may take.
constexpr int kBusCallTimeoutMs = 5000;

enum class NameOwning
{
    Owned, // the name is ours
    Taken, // another connection has it
    NoBus, // no session bus to ask
};
// Asks for a well-known name, without queueing behind its owner and without
// letting anyone take it over.
NameOwning OwnBusName(const QDBusConnection& bus, const QString& name);
bool BusNameHasOwner(const QDBusConnection& bus, const QString& name);
// Whether the sender of a message runs as this user: a bus may let other
// users in, and only the user drives their own program.
bool SenderIsThisUser(const QDBusConnection& bus, const QString& sender);
// Makes Qt's default session connection now, against an address that fails at
// once, and leaves the environment as it was: Qt's own users of the bus (the
// tray icon, accessibility) and ours then go without it, instead of waiting
// with no limit for a daemon that does not answer. Before any other use of
// that connection only.
void LeaveDefaultSessionBusUnconnected();

// A program on the bus, at a name, an object and an interface, reached with
// bounded waits.
class BusPeer final : public QObject
{
    Q_OBJECT

public:
    struct Reply
    {
        enum Status
        {
            Done,
            NotRunning,   // no owner, or no bus
            Refused,      // an error reply: message says why
            NotAnswering, // the name has an owner, which gave no answer in time
        } status = NotRunning;
        QString message;
        QVariant value;
    };

    BusPeer(const QDBusConnection& bus, const QString& service, const QString& path,
            const QString& interface, QObject* parent = nullptr);

    Reply Call(const QString& method, const QVariantList& arguments = {});
    // Every property of the interface; value holds a QVariantMap.
    Reply GetAllProperties();

    // From now on says propertiesChanged at every PropertiesChanged of the
    // peer, and ownerChanged when the name gets or loses its owner.
    void Watch();

signals:
    void propertiesChanged(const QVariantMap& changed);
    void ownerChanged(bool hasOwner);
    // The bus itself went away (the session ended).
    void busLost();

private slots:
    void OnPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList& invalidated);
    void OnDisconnected() { emit busLost(); }

private:
    QDBusConnection m_bus;
    QString m_strService;
    QString m_strPath;
    QString m_strInterface;
};

} // namespace platform
