/*
 * Ties the platform's editable list to the poem files: editing in place is refused, a new
 * selection is passed to the poem editor page, and a removal goes ahead only once the user has
 * confirmed it and the file is gone.
 */
#include "gui/poems/CPoemEditListBox.h"

#include "core/poems/PoemFileError.h"
#include "core/poems/PoemLibrary.h"
#include "gui/poems/KRPoemEditorDlg.h"
#include "platform/controls/Dialogs.h"

CPoemEditListBox::CPoemEditListBox(QWidget* parent) : platform::EditableListBox(parent) {}

bool CPoemEditListBox::EditItem(int)
{
    // False turns down every in-place edit, whatever the index.
    return false;
}

void CPoemEditListBox::OnSelectionChanged()
{
    const int selected = GetSelItem();
    // With nothing selected the index is below zero and an empty name is passed on.
    const QString name = selected >= 0 ? GetItemText(selected) : QString();
    // The page is reached through its global pointer, which is null once the page is destroyed;
    // the change is then dropped.
    if (g_pPoemEditorDlg != nullptr)
        g_pPoemEditorDlg->SetCurrentPoem(name, true);
}

bool CPoemEditListBox::OnBeforeRemoveItem(int index)
{
    if (platform::MessageBox(this, tr("Are you sure to delete this poem?"), tr("Delete Confirm!"),
                             platform::MessageIcon::Question,
                             platform::MessageButtons::OkCancel) != platform::IdOk)
        return false;
    try
    {
        PoemLibrary::RemovePoemFile(GetItemText(index).toLocal8Bit().toStdString());
    }
    catch (const PoemFileError& error)
    {
        platform::MessageBox(this, QString::fromLocal8Bit(error.what()),
                             QString::fromLatin1(platform::kDefaultCaption),
                             platform::MessageIcon::Stop);
        // False keeps the entry, so the list still names a file that could not be removed.
        return false;
    }
    return true;
}
