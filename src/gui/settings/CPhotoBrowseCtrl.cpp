#include "gui/settings/CPhotoBrowseCtrl.h"

#include "gui/settings/KRMainSettingDlg.h"

CPhotoBrowseCtrl::CPhotoBrowseCtrl(QWidget* parent) : platform::EditBrowseCtrl(parent) {}

void CPhotoBrowseCtrl::OnBrowse()
{
    platform::EditBrowseCtrl::OnBrowse();
    // Confirmed or not: a text that names no file puts the last good path back.
    if (m_pOwnerPage != nullptr)
        m_pOwnerPage->OnPhotoPathChanged(text(), true);
}
