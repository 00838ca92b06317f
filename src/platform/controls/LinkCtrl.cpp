/*
 * Gives flat push buttons a link look. LinkCtrl opens prefix + URL when clicked, and builds that
 * URL at the moment of the click.
 */
#include "platform/controls/LinkCtrl.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform
{

void StyleAsLink(QPushButton* button, int horizontalPadding)
{
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // The padding goes on both sides; the text sits on the left, as a link's would.
    button->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); text-decoration: "
                                         "underline; border: none; text-align: left; "
                                         "padding: 0 %1px; }")
                              .arg(horizontalPadding));
}

LinkCtrl::LinkCtrl(QWidget* parent) : QPushButton(parent)
{
    StyleAsLink(this, 2);
    connect(this, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl(GetFullURL())); });
}

void LinkCtrl::SizeToContent()
{
    // resize changes only the size, so the position stays put.
    resize(sizeHint());
}

} // namespace platform
