#pragma once

#include "gui/settings/KRMainSettingDlg.h"
#include "platform/services/IdleTime.h"

namespace testfiles
{

// A desktop that tells its idle time (Windows does, even offscreen, and
// counts from the last input of the whole session) would bring natural
// breaks no test asked for: the cycle's idle source is the test's own.
inline void IgnoreDesktopIdle(KRMainSettingDlg* page)
{
    if (page != nullptr && platform::IdleWatch().IdleMinutes())
        page->Cycle().SetIdleSource({});
}

} // namespace testfiles
