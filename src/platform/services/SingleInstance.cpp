#include "platform/services/SingleInstance.h"

#include <QDir>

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
    if (m_lock.tryLock(0))
        return true;
    // Held by a running copy; a folder where no lock can be made at all
    // guards nothing, and the program still runs.
    return m_lock.error() != QLockFile::LockFailedError;
}

} // namespace platform
