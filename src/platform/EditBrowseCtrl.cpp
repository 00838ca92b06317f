/*
 * A line edit with a folder icon at its trailing edge. Clicking it opens a file chooser that
 * starts from the box's text, and the chosen path goes into the box.
 */
#include "platform/EditBrowseCtrl.h"

#include "platform/Dialogs.h"

#include <QAction>
#include <QStyle>

namespace platform
{

EditBrowseCtrl::EditBrowseCtrl(QWidget* parent) : QLineEdit(parent)
{
    QAction* browse =
        addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    browse->setObjectName(QStringLiteral("browse"));
    browse->setToolTip(tr("Browse"));
    connect(browse, &QAction::triggered, this, [this] { OnBrowse(); });
}

void EditBrowseCtrl::OnBrowse()
{
    // Starts from the box's text; a confirmed, different path replaces it.
    const std::optional<QString> chosen = GetOpenFileName(this, text());
    if (chosen && *chosen != text())
        setText(*chosen);
}

} // namespace platform
