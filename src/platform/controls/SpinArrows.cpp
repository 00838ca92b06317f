#include "platform/controls/SpinArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace platform
{

SpinArrows::SpinArrows(QWidget* parent)
    : QWidget(parent), m_pUp(new QToolButton(this)), m_pDown(new QToolButton(this))
{
    for (QToolButton* button : {m_pUp, m_pDown})
    {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setIconSize(QSize(7, 7));
    }
    // Named for screen readers; the pair takes the name of the number it steps.
    //: The upper of a pair of spin arrows, read by screen readers
    m_pUp->setAccessibleName(tr("Up"));
    //: The lower of a pair of spin arrows, read by screen readers
    m_pDown->setAccessibleName(tr("Down"));
    m_pUp->setObjectName(QStringLiteral("up"));
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown->setObjectName(QStringLiteral("down"));
    m_pDown->setArrowType(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUp);
    layout->addWidget(m_pDown);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void SpinArrows::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_nPos = std::clamp(m_nPos, lower, upper);
}

void SpinArrows::SetPos(int pos)
{
    m_nPos = std::clamp(pos, m_nLower, m_nUpper);
}

void SpinArrows::Step(int delta)
{
    if (m_handler && !m_handler(m_nPos, delta))
        return;
    SetPos(m_nPos + delta);
}

} // namespace platform
