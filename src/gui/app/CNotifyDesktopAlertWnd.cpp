/*
 * Handles the alert's link and Escape key through the main settings dialog: the link opens the
 * project web page only in start-up alert mode, and Escape closes a shown poem window.
 */
#include "gui/app/CNotifyDesktopAlertWnd.h"

#include "BuildSettings.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/KRMainSettingDlg.h"

#include <QDesktopServices>
#include <QUrl>

QString CNotifyDesktopAlertWnd::ProjectWebPage()
{
    return QStringLiteral("http://") + QString::fromUtf8(KINDREST_WEB_HOST);
}

bool CNotifyDesktopAlertWnd::OnClickLinkButton(unsigned)
{
    if (g_pMainSettingDlg != nullptr && g_pMainSettingDlg->GetAlertMode() == AlertMode_Startup)
        QDesktopServices::openUrl(QUrl(ProjectWebPage()));
    // True in every mode, even when no page was opened.
    return true;
}

bool CNotifyDesktopAlertWnd::OnEscape()
{
    // False when there is no settings dialog or no poem window to close.
    if (g_pMainSettingDlg == nullptr || g_pMainSettingDlg->GetPoemWindow() == nullptr)
        return false;
    g_pMainSettingDlg->EscapePoemWindow();
    return true;
}
