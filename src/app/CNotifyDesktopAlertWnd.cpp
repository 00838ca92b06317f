/*
 * Opens the project's web page in the desktop browser on a click of the alert's link button, only
 * while the main settings dialog shows its startup alert.
 */
#include "app/CNotifyDesktopAlertWnd.h"

#include "BuildSettings.h"
#include "settings/KRMainSettingDlg.h"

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
    return true;
}
