#include "platform/controls/EditBrowseCtrl.h"

#include "platform/controls/Dialogs.h"
#include "platform/services/ResourceIcon.h"

#include <QAction>
#include <QIcon>

namespace platform
{

EditBrowseCtrl::EditBrowseCtrl(QWidget* parent) : QLineEdit(parent)
{
    // An icon of our own: the style's folder icon is a PNG, whose reading
    // would load every image-format plugin at start.
    QAction* browse = addAction(platform::ResourceIcon(QStringLiteral(":/platform/folder-open")),
                                QLineEdit::TrailingPosition);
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
