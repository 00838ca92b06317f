#pragma once

#include <QPushButton>

namespace platform
{

// Makes a flat push button look like a link: underlined, in the palette's
// link colour, which themes (dark ones too) choose to be readable.
void StyleAsLink(QPushButton* button, int horizontalPadding);

// A flat, link-styled button that opens prefix + URL with the desktop's
// handler for it (mail program, web browser).
class LinkCtrl final : public QPushButton
{
    Q_OBJECT

public:
    explicit LinkCtrl(QWidget* parent = nullptr);

    void SetURLPrefix(const QString& prefix) { m_strPrefix = prefix; }
    void SetURL(const QString& url) { m_strURL = url; }
    void SetTooltip(const QString& text) { setToolTip(text); }
    // Shrinks or grows the button to its caption, keeping its top-left corner.
    void SizeToContent();

    QString GetFullURL() const { return m_strPrefix + m_strURL; }

private:
    QString m_strPrefix;
    QString m_strURL;
};

} // namespace platform
