#include "platform/services/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

namespace platform
{

SingleInstance::SingleInstance(const Paths& paths) : m_lock(paths.lock)
{
    // Only a dead holder makes a lock stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::Paths SingleInstance::PathsFor(const QString& dataDirectory, const QString& program)
{
    // One copy per data folder: two copies of one folder would remind twice
    // and write over each other's files.
    const QString data = QDir::cleanPath(QDir(dataDirectory).absolutePath());
    return Paths{data + QLatin1Char('/') + program + QStringLiteral(".lock")};
}

bool SingleInstance::Claim()
{
    if (!m_lock.tryLock(0) && m_lock.error() == QLockFile::LockFailedError && IsLeftByOwnId())
    {
        // A killed run whose process id came round to this one (Windows
        // counts ids afresh at each boot): its holder is gone. A lock this
        // process does hold is held by the system too and stays.
        m_lock.removeStaleLockFile();
        m_lock.tryLock(0);
    }
    if (m_lock.isLocked())
        return true;
    // Held by a running copy; a folder where no lock can be made at all
    // guards nothing, and the program still runs.
    return m_lock.error() != QLockFile::LockFailedError;
}

bool SingleInstance::IsLeftByOwnId() const
{
    qint64 pid = 0;
    QString hostname;
    QString application;
    return m_lock.getLockInfo(&pid, &hostname, &application) &&
           pid == QCoreApplication::applicationPid() && hostname == QSysInfo::machineHostName();
}

} // namespace platform
