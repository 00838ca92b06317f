#include "platform/controls/EditBrowseCtrl.h"

#include "platform/controls/Dialogs.h"
#include "platform/services/ResourceIcon.h"

#include <QIcon>
#include <QToolButton>

namespace platform
{

EditBrowseCtrl::EditBrowseCtrl(QWidget* parent)
    : QLineEdit(parent), m_pBrowse(new QToolButton(this))
{
    // A button of its own rather than a line-edit action: an action's button
    // takes no focus, and the keyboard could never browse.
    m_pBrowse->setObjectName(QStringLiteral("browse"));
    // An icon of our own: the style's folder icon is a PNG, whose reading
    // would load every image-format plugin at start.
    m_pBrowse->setIcon(platform::ResourceIcon(QStringLiteral(":/platform/folder-open")));
    m_pBrowse->setToolTip(tr("Browse"));
    //: Name of the icon-only browse button, read by screen readers
    m_pBrowse->setAccessibleName(tr("Browse..."));
    m_pBrowse->setAutoRaise(true);
    m_pBrowse->setFocusPolicy(Qt::StrongFocus);
    m_pBrowse->setCursor(Qt::ArrowCursor);
    connect(m_pBrowse, &QToolButton::clicked, this, [this] { OnBrowse(); });
}

void EditBrowseCtrl::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // Inside the right edge, the text kept clear of it.
    const int side = height() - 4;
    m_pBrowse->setGeometry(width() - side - 2, 2, side, side);
    m_pBrowse->setIconSize(QSize(side - 6, side - 6));
    setTextMargins(0, 0, side, 0);
}

void EditBrowseCtrl::OnBrowse()
{
    // Starts from the box's text; a confirmed, different path replaces it.
    const std::optional<QString> chosen = GetOpenFileName(this, text());
    if (chosen && *chosen != text())
        setText(*chosen);
}

} // namespace platform
