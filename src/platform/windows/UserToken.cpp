/*
 * Reads the user SID from process tokens, giving this process's SID as text and comparing another
 * process's user with it.
 */
#include "platform/windows/UserToken.h"

#include <vector>

#include <windows.h>
#include <sddl.h>

namespace platform
{
namespace
{
// The TOKEN_USER of a process, or nothing.
std::vector<BYTE> TokenUserOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    // The first call, with no buffer, only fills size with the bytes needed; a size of 0 or a
    // failed second read leaves the vector empty.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
        user.clear();
    CloseHandle(token);
    return user;
}

PSID SidOf(std::vector<BYTE>& user)
{
    // The SID points into the vector's bytes, so it is valid only while that vector lives
    // unchanged.
    return user.empty() ? nullptr : reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}
} // namespace

QString CurrentUserSidString()
{
    std::vector<BYTE> user = TokenUserOf(GetCurrentProcess());
    wchar_t* text = nullptr;
    if (SidOf(user) == nullptr || !ConvertSidToStringSidW(SidOf(user), &text))
        return {};
    const QString sid = QString::fromWCharArray(text);
    LocalFree(text);
    return sid;
}

bool ProcessIsThisUser(unsigned long processId)
{
    // A process this user cannot open counts as another user's.
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr)
        return false;
    std::vector<BYTE> other = TokenUserOf(process);
    CloseHandle(process);
    std::vector<BYTE> self = TokenUserOf(GetCurrentProcess());
    return SidOf(other) != nullptr && SidOf(self) != nullptr && EqualSid(SidOf(other), SidOf(self));
}

} // namespace platform
