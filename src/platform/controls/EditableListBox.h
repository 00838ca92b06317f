#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QToolButton;

namespace platform
{

// A single-selection list under a caption header that carries one Delete
// tool button (also the Delete key). Subclasses decide on editing, hear of
// the user's selection changes and may veto a removal.
class EditableListBox : public QWidget
{
    Q_OBJECT

public:
    explicit EditableListBox(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);

    int AddItem(const QString& text);
    // Empties the list without acting on the selection.
    void RemoveAllItems();
    int GetCount() const;
    int GetSelItem() const;
    void SelectItem(int index);
    // Selects an item for the eye only: no selection change is acted on.
    void HighlightItem(int index);
    QString GetItemText(int index) const;

    // Deletes the selected item when OnBeforeRemoveItem allows it; the item
    // then in its place (or the last one) becomes selected, as if by the user.
    void RemoveSelectedItem();

    QListWidget* GetListWidget() const { return m_pList; }

protected:
    // Whether the item's text may be edited in place.
    virtual bool EditItem(int index);
    // A selection change made by the user (or by a removal).
    virtual void OnSelectionChanged() {}
    virtual bool OnBeforeRemoveItem(int index);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_pCaption;
    QToolButton* m_pDelete;
    QListWidget* m_pList;
    bool m_bFilling = false;
};

} // namespace platform
