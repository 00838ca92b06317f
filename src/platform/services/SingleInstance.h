#pragma once

#include <QLockFile>
#include <QString>

namespace platform
{

// One running copy per data folder: the first start holds a lock file in it;
// a later start finds the lock held. A lock left by a killed process is
// taken over, also when this process has come to have the same id. Where that copy runs is the
// session bus's to tell.
class SingleInstance final
{
public:
    struct Paths
    {
        QString lock;
    };

    explicit SingleInstance(const Paths& paths);

    // The lock in the data folder itself.
    static Paths PathsFor(const QString& dataDirectory, const QString& program);

    // True when this process is the one that runs: the lock is its own, or
    // no lock can be made there at all (which guards nothing, but must not
    // keep the program from running).
    bool Claim();

private:
    bool IsLeftByOwnId() const;

    QLockFile m_lock;
};

} // namespace platform
