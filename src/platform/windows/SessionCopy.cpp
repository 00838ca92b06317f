#include "platform/services/SessionCopy.h"

#include "platform/windows/UserToken.h"

#include <windows.h>

namespace platform
{

struct SessionCopy::Handle
{
    HANDLE mutex = nullptr;
};

SessionCopy::SessionCopy() : m_pHandle(std::make_unique<Handle>()) {}

SessionCopy::~SessionCopy()
{
    if (m_pHandle->mutex != nullptr)
        CloseHandle(m_pHandle->mutex);
}

SessionCopy::Claim SessionCopy::Take()
{
    if (m_pHandle->mutex != nullptr)
        return Claim::Ours;
    // Local\ is this session's namespace; the user's SID in the name keeps
    // the copy this user's in it, as the control pipe is (another user
    // started in the same session runs a copy of their own). The name
    // goes with its last handle, also when the process is killed.
    const QString sid = CurrentUserSidString();
    if (sid.isEmpty())
        return Claim::Unguarded;
    const std::wstring name = QStringLiteral("Local\\Kindrest-%1").arg(sid).toStdWString();
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    const DWORD error = GetLastError();
    if (mutex == nullptr)
        // Another user's object of this name, made to keep this user's
        // copy from starting: it decides nothing (the data folder's lock
        // still does).
        return Claim::Unguarded;
    if (error == ERROR_ALREADY_EXISTS)
    {
        CloseHandle(mutex);
        return Claim::Held;
    }
    m_pHandle->mutex = mutex;
    return Claim::Ours;
}

} // namespace platform
