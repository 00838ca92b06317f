#pragma once

#include <QPushButton>

namespace platform
{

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
