/*
 * Combines a caption row holding a delete button with a single-selection list. The list's
 * selection signal reaches OnSelectionChanged only while m_bFilling is false, and every change
 * made in code sets it around the list call: filling, clearing, highlighting and the removal
 * itself. Removal, from the button or the Delete key, always goes through RemoveSelectedItem,
 * which asks OnBeforeRemoveItem first. In-place editing starts only when EditItem approves the
 * row.
 */
#include "platform/controls/EditableListBox.h"
#include "platform/services/ResourceIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform
{

EditableListBox::EditableListBox(QWidget* parent)
    : QWidget(parent), m_pCaption(new QLabel(this)), m_pDelete(new QToolButton(this)),
      m_pList(new QListWidget(this))
{
    m_pDelete->setObjectName(QStringLiteral("delete"));
    // Our own SVG, as for the browse button: no image-format plugin for it.
    m_pDelete->setIcon(platform::ResourceIcon(QStringLiteral(":/platform/delete")));
    m_pDelete->setToolTip(tr("Delete"));
    m_pDelete->setAccessibleName(tr("Delete"));
    m_pDelete->setAutoRaise(true);
    // A Tab stop after the list, so that the keyboard alone finds it (the
    // Delete key in the list does the same).
    m_pDelete->setFocusPolicy(Qt::TabFocus);
    m_pList->setObjectName(QStringLiteral("list"));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With no edit triggers of its own, the list is edited only after EditItem approves the row in
    // the double-click handler below.
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets eventFilter see Delete and F2 before the list handles them.
    m_pList->installEventFilter(this);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 0, 0);
    header->addWidget(m_pCaption, 1);
    header->addWidget(m_pDelete);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_pList, 1);

    // The button is created in the header above the list, yet it still follows the list in Tab
    // order.
    setTabOrder(m_pList, m_pDelete);

    connect(m_pDelete, &QToolButton::clicked, this, &EditableListBox::RemoveSelectedItem);
    connect(m_pList, &QListWidget::itemSelectionChanged, this,
            [this]
            {
                if (!m_bFilling)
                    OnSelectionChanged();
            });
    connect(m_pList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item)
            {
                const int row = m_pList->row(item);
                // EditItem decides; the list only opens the editor when it returns true.
                if (EditItem(row))
                    m_pList->editItem(item);
            });
}

void EditableListBox::SetCaption(const QString& caption)
{
    m_pCaption->setText(caption);
    // The caption's mnemonic moves focus to the list.
    m_pCaption->setBuddy(m_pList);
    m_pList->setAccessibleName(caption);
}

int EditableListBox::AddItem(const QString& text)
{
    m_bFilling = true;
    m_pList->addItem(text);
    m_bFilling = false;
    // addItem appends, so the new item's row is count - 1; the first item added to an empty list
    // gets 0.
    return m_pList->count() - 1;
}

void EditableListBox::RemoveAllItems()
{
    m_bFilling = true;
    m_pList->clear();
    m_bFilling = false;
}

int EditableListBox::GetCount() const
{
    return m_pList->count();
}

int EditableListBox::GetSelItem() const
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    // Single selection leaves at most one selected item; -1 when there is none.
    return selected.isEmpty() ? -1 : m_pList->row(selected.first());
}

void EditableListBox::SelectItem(int index)
{
    // An index out of range, such as -1 or count, clears the selection. The change is not muted,
    // so OnSelectionChanged hears it.
    if (index < 0 || index >= m_pList->count())
        m_pList->clearSelection();
    else
        m_pList->setCurrentRow(index);
}

void EditableListBox::HighlightItem(int index)
{
    m_bFilling = true;
    SelectItem(index);
    m_bFilling = false;
}

QString EditableListBox::GetItemText(int index) const
{
    const QListWidgetItem* item = m_pList->item(index);
    // item() gives null for a row out of range, and the text is then empty.
    return item != nullptr ? item->text() : QString();
}

void EditableListBox::RemoveSelectedItem()
{
    const int index = GetSelItem();
    if (index < 0 || !OnBeforeRemoveItem(index))
        return;
    m_bFilling = true;
    // takeItem only detaches the item, so it is deleted here.
    delete m_pList->takeItem(index);
    // Muted, so the row the list picks by itself is never reported; only the SelectItem below is.
    // With rows 0-2, removing row 2 selects qMin(2, 1) = 1, and removing row 0 selects the new row
    // 0.
    m_pList->clearSelection();
    m_bFilling = false;
    if (m_pList->count() > 0)
        SelectItem(qMin(index, m_pList->count() - 1)); // handled like the user's choice
}

// By default no item can be edited.
bool EditableListBox::EditItem(int)
{
    return false;
}

// By default every removal is allowed.
bool EditableListBox::OnBeforeRemoveItem(int)
{
    return true;
}

bool EditableListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pList && event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete)
        {
            RemoveSelectedItem();
            // Consumed, so the list does nothing more with Delete.
            return true;
        }
        // F2 is swallowed when EditItem refuses the current row (-1 when there is none); otherwise
        // it goes on to the list.
        if (key->key() == Qt::Key_F2 && !EditItem(m_pList->currentRow()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
