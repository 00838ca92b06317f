/*
 * A tool button that shows its colour as a swatch and opens a palette menu when clicked. The menu
 * holds one widget panel built by RebuildPalette: an optional Automatic button, forty fixed
 * colours in a grid and an optional Other button for the colour dialog. Each setter of those
 * options rebuilds the panel. Choices go through SelectAutomatic, SelectColor or SelectOther,
 * which update the swatch and emit colorSelected, while SetColor changes the colour without the
 * signal.
 */
#include "platform/controls/ColorButton.h"

#include "platform/controls/Dialogs.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidgetAction>

namespace platform
{
namespace
{
// Forty colours of a classic office palette, read row by row.
const QRgb kPalette[] = {
    0x000000, 0x993300, 0x333300, 0x003300, 0x003366, 0x000080, 0x333399, 0x333333,
    0x800000, 0xFF6600, 0x808000, 0x008000, 0x008080, 0x0000FF, 0x666699, 0x808080,
    0xFF0000, 0xFF9900, 0x99CC00, 0x339966, 0x33CCCC, 0x3366FF, 0x800080, 0x969696,
    0xFF00FF, 0xFFCC00, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x00CCFF, 0x993366, 0xC0C0C0,
    0xFF99CC, 0xFFCC99, 0xFFFF99, 0xCCFFCC, 0xCCFFFF, 0x99CCFF, 0xCC99FF, 0xFFFFFF,
};

QIcon Swatch(const QColor& color, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    // Width and height less one keep the one-pixel grey frame inside the pixmap.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}
} // namespace

ColorButton::ColorButton(QWidget* parent) : QToolButton(parent), m_pMenu(new QMenu(this))
{
    // InstantPopup opens the palette on any click on the button.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setMenu(m_pMenu);
    RebuildPalette();
    ShowSwatch();
}

void ColorButton::EnableAutomaticButton(const QString& label, const QColor& automatic)
{
    m_strAutomatic = label;
    m_automatic = automatic;
    RebuildPalette();
}

void ColorButton::EnableOtherButton(const QString& label)
{
    m_strOther = label;
    RebuildPalette();
}

void ColorButton::SetColumnsNumber(int columns)
{
    // At least one column, since the grid placement divides by it.
    m_nColumns = columns > 0 ? columns : 1;
    RebuildPalette();
}

void ColorButton::SetColor(const QColor& color)
{
    m_color = color;
    m_bAutomaticChosen = false;
    ShowSwatch();
}

QColor ColorButton::GetColor() const
{
    // While Automatic is chosen, m_color keeps the last explicit colour; only SetColor replaces
    // it.
    return m_bAutomaticChosen ? m_automatic : m_color;
}

void ColorButton::SelectAutomatic()
{
    m_bAutomaticChosen = true;
    ShowSwatch();
    emit colorSelected();
}

void ColorButton::SelectColor(const QColor& color)
{
    SetColor(color);
    emit colorSelected();
}

void ColorButton::SelectOther()
{
    // The dialog starts at the current colour; an empty result changes nothing and emits no
    // signal.
    if (const std::optional<QColor> chosen = platform::GetColor(this, GetColor()))
        SelectColor(*chosen);
}

void ColorButton::ShowSwatch()
{
    // The swatch is the button's width less 16 pixels, and at least 16: an 80-pixel button gets a
    // 64 x 14 swatch.
    const QSize size(qMax(16, width() - 16), 14);
    setIconSize(size);
    setIcon(Swatch(GetColor(), size));
}

void ColorButton::RebuildPalette()
{
    // The whole panel is built anew each time, so the options may be set in any order.
    m_pMenu->clear();
    auto* panel = new QWidget(m_pMenu);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    int row = 0;
    if (!m_strAutomatic.isEmpty())
    {
        auto* automatic =
            new QPushButton(Swatch(m_automatic, QSize(12, 12)), m_strAutomatic, panel);
        automatic->setObjectName(QStringLiteral("automatic"));
        automatic->setFlat(true);
        connect(automatic, &QPushButton::clicked, this,
                [this]
                {
                    m_pMenu->close();
                    SelectAutomatic();
                });
        // Spans every column, and row becomes 1 so that the colours start below it.
        grid->addWidget(automatic, row++, 0, 1, m_nColumns);
    }
    int index = 0;
    for (const QRgb rgb : kPalette)
    {
        const QColor color = QColor::fromRgb(rgb);
        auto* swatch = new QToolButton(panel);
        swatch->setAutoRaise(true);
        swatch->setIcon(Swatch(color, QSize(14, 14)));
        swatch->setToolTip(color.name());
        swatch->setAccessibleName(color.name()); // what the pointer's tooltip says
        connect(swatch, &QToolButton::clicked, this,
                [this, color]
                {
                    m_pMenu->close();
                    SelectColor(color);
                });
        // Fills row by row: with 10 columns, colour 23 goes to row row + 2, column 3.
        grid->addWidget(swatch, row + index / m_nColumns, index % m_nColumns);
        ++index;
    }
    // Adds the rows the colours took, rounded up: 40 colours take 4 rows in 10 columns and 14 rows
    // in 3 columns.
    row += (index + m_nColumns - 1) / m_nColumns;
    if (!m_strOther.isEmpty())
    {
        auto* other = new QPushButton(m_strOther, panel);
        other->setObjectName(QStringLiteral("other"));
        other->setFlat(true);
        connect(other, &QPushButton::clicked, this,
                [this]
                {
                    m_pMenu->close();
                    SelectOther();
                });
        grid->addWidget(other, row, 0, 1, m_nColumns);
    }
    auto* action = new QWidgetAction(m_pMenu);
    action->setDefaultWidget(panel);
    m_pMenu->addAction(action);
}

} // namespace platform
