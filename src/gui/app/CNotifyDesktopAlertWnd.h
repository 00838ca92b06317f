#pragma once

#include "platform/controls/DesktopAlertWnd.h"

// The program's desktop alert: its link opens the project web page while the
// start-up greeting lasts and is a plain label otherwise.
class CNotifyDesktopAlertWnd final : public platform::DesktopAlertWnd
{
    Q_OBJECT

public:
    CNotifyDesktopAlertWnd() = default;

    // "http://" + the project's web host.
    static QString ProjectWebPage();

protected:
    bool OnClickLinkButton(unsigned cmdId) override;
    // Some compositors give the alert the keyboard: Escape there closes the
    // reminder all the same.
    bool OnEscape() override;
};
