#pragma once

#include <memory>

namespace platform
{

// The one copy of this user's session, where the system has no session bus
// to settle it (Windows: a named mutex in the session's namespace). Held
// while the object lives.
class SessionCopy final
{
public:
    SessionCopy();
    ~SessionCopy();
    SessionCopy(const SessionCopy&) = delete;
    SessionCopy& operator=(const SessionCopy&) = delete;

    enum class Claim
    {
        Ours,      // this process is the session's copy now
        Held,      // a copy of this user's runs in this session
        Unguarded, // nothing to claim here (the session bus decides, or no mutex could be made)
    };
    Claim Take();

private:
    struct Handle;
    std::unique_ptr<Handle> m_pHandle;
};

} // namespace platform
