/*
 * Keeps one running copy per name by way of a lock file and a local socket in one directory. Claim
 * takes the lock without waiting, removes a socket file left behind and listens. Each connection
 * that sends a line makes the running copy emit activationRequested. A later start whose Claim
 * fails calls NotifyRunning instead, which connects, sends one line and disconnects.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace platform
{
namespace
{
constexpr char kShowRequest[] = "show\n";
}

SingleInstance::SingleInstance(const QString& directory, const QString& name, QObject* parent)
    : QObject(parent), m_strSocketPath(QDir(directory).filePath(name + QStringLiteral(".socket"))),
      m_lock(QDir(directory).filePath(name + QStringLiteral(".lock")))
{
    // Only a dead holder makes a lock stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_pServer)
        m_pServer->close();
}

QString SingleInstance::DefaultDirectory()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString SingleInstance::DefaultName(const QString& program)
{
#if defined(_WIN32)
    // The per-user suffix gives each user on a machine a lock and a socket of their own.
    return program + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#else
    return program + QLatin1Char('-') + QString::number(::getuid());
#endif
}

bool SingleInstance::Claim()
{
    // A zero timeout returns at once when another live process holds the lock.
    if (!m_lock.tryLock(0))
        return false;
    // The lock is ours: a socket file left by a killed holder can go.
    QLocalServer::removeServer(m_strSocketPath);
    m_pServer = std::make_unique<QLocalServer>();
    // Restricts the socket to the current user.
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer.get(), &QLocalServer::newConnection, this,
            [this]
            {
                // Drains every pending connection, since one signal can stand for several.
                while (QLocalSocket* client = m_pServer->nextPendingConnection())
                {
                    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
                    connect(client, &QLocalSocket::readyRead, this,
                            [this, client]
                            {
                                // Any chunk that holds a newline counts as one request.
                                if (client->readAll().contains('\n'))
                                    emit activationRequested();
                            });
                }
            });
    // Without the socket the program still runs; later starts then only end.
    m_pServer->listen(m_strSocketPath);
    return true;
}

bool SingleInstance::NotifyRunning(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_strSocketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Five bytes, the array's size less its terminating NUL.
    socket.write(kShowRequest, sizeof kShowRequest - 1);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

} // namespace platform
