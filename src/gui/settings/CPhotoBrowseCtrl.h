#pragma once

#include "platform/controls/EditBrowseCtrl.h"

class KRMainSettingDlg;

// The image path box of the settings page: after browsing, the page decides
// whether the path is taken.
class CPhotoBrowseCtrl final : public platform::EditBrowseCtrl
{
    Q_OBJECT

public:
    explicit CPhotoBrowseCtrl(QWidget* parent = nullptr);

    void SetOwnerPage(KRMainSettingDlg* page) { m_pOwnerPage = page; }
    void OnBrowse() override;

private:
    KRMainSettingDlg* m_pOwnerPage = nullptr;
};
