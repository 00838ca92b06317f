#pragma once

#include "platform/PropertyPage.h"

// The poem editor page: list, choose, preview, add and delete poems.
class KRPoemEditorDlg final : public platform::PropertyPage
{
    Q_OBJECT

public:
    explicit KRPoemEditorDlg(QWidget* parent = nullptr);
    ~KRPoemEditorDlg() override;
};

// The one poem editor page while it exists.
extern KRPoemEditorDlg* g_pPoemEditorDlg;
