/*
 * A flat button styled as an underlined link. A click opens GetFullURL with the desktop's default
 * handler, and SizeToContent resizes the button to its size hint.
 */
#include "platform/LinkCtrl.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform
{

LinkCtrl::LinkCtrl(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { color: #0645ad; text-decoration: underline; "
                                 "border: none; text-align: left; padding: 0 2px; }"));
    connect(this, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl(GetFullURL())); });
}

void LinkCtrl::SizeToContent()
{
    resize(sizeHint());
}

} // namespace platform
