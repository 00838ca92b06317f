#pragma once

#include "platform/controls/EditableListBox.h"

// The editor page's list of poem files: no in-place editing; choosing an
// entry makes it the current poem; deleting asks first and removes the file.
class CPoemEditListBox final : public platform::EditableListBox
{
    Q_OBJECT

public:
    explicit CPoemEditListBox(QWidget* parent = nullptr);

protected:
    bool EditItem(int index) override;
    void OnSelectionChanged() override;
    bool OnBeforeRemoveItem(int index) override;
};
