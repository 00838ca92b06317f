#include "platform/services/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform
{
namespace
{
constexpr char kShowRequest[] = "show\n";
// The longest socket path the system takes, its closing NUL included.
constexpr int kSocketPathLimit = 108;

QString UserId()
{
#if defined(_WIN32)
    return qEnvironmentVariable("USERNAME");
#else
    return QString::number(::getuid());
#endif
}
} // namespace

SingleInstance::SingleInstance(const Paths& paths, QObject* parent)
    : QObject(parent), m_strSocketPath(paths.socket), m_lock(paths.lock)
{
    // Only a dead holder makes a lock stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_pServer)
        m_pServer->close();
}

bool SingleInstance::IsPrivateDirectory(const QString& directory)
{
#if defined(_WIN32)
    return QFileInfo(directory).isDir();
#else
    struct stat info
    {
    };
    return !directory.isEmpty() && ::lstat(QFile::encodeName(directory).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 022) == 0;
#endif
}

SingleInstance::Paths SingleInstance::PathsFor(const QString& dataDirectory, const QString& program)
{
    const QString data = QDir::cleanPath(QDir(dataDirectory).absolutePath());
    Paths paths;
    // One copy per data folder: two copies of one folder would remind twice
    // and write over each other's files.
    paths.lock = data + QLatin1Char('/') + program + QStringLiteral(".lock");

    // Copies of other data folders listen under other names.
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(data), QCryptographicHash::Sha256).toHex();
    const QString socketName = program + QLatin1Char('-') + UserId() + QLatin1Char('-') +
                               QString::fromLatin1(hash.left(12)) + QStringLiteral(".socket");
    const auto fits = [&socketName](const QString& folder)
    { return QFile::encodeName(folder).size() + 1 + socketName.size() < kSocketPathLimit; };

    // Every start of the data folder finds the socket there, whatever its
    // environment; a folder of our own, so that nobody else can plant a
    // listener in it.
    const QString own = data + QStringLiteral("/.") + program + QStringLiteral("-run");
    if (fits(own))
    {
#if !defined(_WIN32)
        ::mkdir(QFile::encodeName(own).constData(), 0700);
#else
        QDir().mkpath(own);
#endif
        if (IsPrivateDirectory(own))
        {
            paths.socket = own + QLatin1Char('/') + socketName;
            return paths;
        }
    }
    // A data folder too deep for a socket's name: the runtime folder, when
    // it is ours alone.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.startsWith(QLatin1Char('/')) && fits(runtime) && IsPrivateDirectory(runtime))
        paths.socket = QDir(runtime).filePath(socketName);
    return paths;
}

bool SingleInstance::Claim()
{
    if (!m_lock.tryLock(0))
    {
        // Held by a running copy; a folder where no lock can be made at all
        // guards nothing, and the program still runs, without the socket.
        return m_lock.error() != QLockFile::LockFailedError;
    }
    if (m_strSocketPath.isEmpty())
        return true;
    // The lock is ours: a socket file left by a killed holder can go.
    QLocalServer::removeServer(m_strSocketPath);
    m_pServer = std::make_unique<QLocalServer>();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer.get(), &QLocalServer::newConnection, this,
            [this]
            {
                while (QLocalSocket* client = m_pServer->nextPendingConnection())
                {
                    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
                    connect(client, &QLocalSocket::readyRead, this,
                            [this, client]
                            {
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
    if (m_strSocketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_strSocketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kShowRequest, sizeof kShowRequest - 1);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

} // namespace platform
