/*
 * Builds the poem editor page and keeps g_pPoemEditorDlg pointing at it from construction until
 * destruction.
 */
#include "poems/KRPoemEditorDlg.h"

KRPoemEditorDlg* g_pPoemEditorDlg = nullptr;

KRPoemEditorDlg::KRPoemEditorDlg(QWidget* parent) : platform::PropertyPage(parent)
{
    setWindowTitle(QStringLiteral("Insert Poem"));
    g_pPoemEditorDlg = this;
}

KRPoemEditorDlg::~KRPoemEditorDlg()
{
    g_pPoemEditorDlg = nullptr;
}
