#include "platform/controls/EditBrowseCtrl.h"

#include "platform/controls/Dialogs.h"

#include <QAction>
#include <QIcon>

namespace platform
{

EditBrowseCtrl::EditBrowseCtrl(QWidget* parent) : QLineEdit(parent)
{
    // An icon of our own: the style's folder icon is a PNG, whose reading
    // would load every image-format plugin at start.
    QAction* browse =
        addAction(QIcon(QStringLiteral(":/platform/folder-open.svg")), QLineEdit::TrailingPosition);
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
