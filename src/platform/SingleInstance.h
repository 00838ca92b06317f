#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace platform
{

// One running copy per user: the first start holds a lock file and listens
// on a local socket beside it; a later start finds the lock held, asks the
// first to show itself and ends. A lock left by a killed process is taken
// over.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    // directory: where the lock and the socket live (the user's runtime
    // folder); name: the same for every start of this user.
    SingleInstance(const QString& directory, const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime folder ($XDG_RUNTIME_DIR, else the temporary folder)
    // and a name that holds the user's id.
    static QString DefaultDirectory();
    static QString DefaultName(const QString& program);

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
