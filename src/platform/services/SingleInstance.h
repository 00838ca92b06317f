#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace platform
{

// One running copy per data folder: the first start holds a lock file and
// listens on a local socket; a later start finds the lock held, asks the
// first to show itself and ends. A lock left by a killed process is taken
// over.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    struct Paths
    {
        QString lock;
        QString socket; // empty: no private folder for it, later starts only end
    };

    explicit SingleInstance(const Paths& paths, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The lock in the data folder itself; the socket, named for that data
    // folder, in a private folder made inside it, or in $XDG_RUNTIME_DIR
    // when that path would be too long for a socket and the folder is private.
    static Paths PathsFor(const QString& dataDirectory, const QString& program);
    // A real folder (not a link) owned by this user that no one else may
    // write to: nobody else can plant or replace anything in it.
    static bool IsPrivateDirectory(const QString& directory);

    // True when this process is the one that runs; it then listens for later starts.
    bool Claim();
    // From a later start: asks the running one to show itself; true when it was told.
    bool NotifyRunning(int timeoutMs = 5000);

signals:
    // A later start asked for the running one's window.
    void activationRequested();

private:
    QString m_strSocketPath;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_pServer;
};

} // namespace platform
