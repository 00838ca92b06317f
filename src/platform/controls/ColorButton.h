#pragma once

#include <QColor>
#include <QToolButton>

class QGridLayout;
class QMenu;

namespace platform
{

// A button showing a colour that opens a palette: an "Automatic" entry, a
// grid of colours and an "Other" entry for the full colour dialog.
class ColorButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr);

    void EnableAutomaticButton(const QString& label, const QColor& automatic);
    void EnableOtherButton(const QString& label);
    void SetColumnsNumber(int columns);

    void SetColor(const QColor& color);
    // The chosen colour; the automatic colour while "Automatic" is chosen.
    QColor GetColor() const;
    QColor GetAutomaticColor() const { return m_automatic; }

    // The palette's choices, as a click on them makes them.
    void SelectAutomatic();
    void SelectColor(const QColor& color);
    void SelectOther();

signals:
    // After any choice in the palette.
    void colorSelected();

private:
    void RebuildPalette();
    void ShowSwatch();

    QMenu* m_pMenu;
    QColor m_color = Qt::black;
    QColor m_automatic;
    QString m_strAutomatic;
    QString m_strOther;
    bool m_bAutomaticChosen = false;
    int m_nColumns = 10;
};

} // namespace platform
