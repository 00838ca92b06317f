#pragma once

#include <QString>

namespace platform
{

// The SID of the user this process runs as, as text (S-1-5-21-...); empty
// when the token cannot be read.
QString CurrentUserSidString();
// Whether the process of that id runs as this user; false when that cannot
// be told (a process of another user is not for us to open).
bool ProcessIsThisUser(unsigned long processId);

} // namespace platform
