#include "platform/controls/DesktopAlertWnd.h"

#include "platform/controls/LinkCtrl.h"
#include "platform/controls/WindowDrag.h"
#include "platform/services/WorkArea.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace platform
{
namespace
{
constexpr int kWidth = 320;
constexpr int kAnimationSteps = 10;
} // namespace

DesktopAlertWnd::DesktopAlertWnd()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_pIcon(new QLabel(this)), m_pText(new QLabel(this)), m_pLink(new QPushButton(this)),
      m_pClose(new QPushButton(QStringLiteral("\u00D7"), this))
{
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("desktopAlert"));
    // The alert's name for assistive technology: the program's.
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowRole(QStringLiteral("alert"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    m_pText->setObjectName(QStringLiteral("alertText"));
    m_pText->setWordWrap(true);
    m_pText->setTextFormat(Qt::PlainText);
    m_pLink->setObjectName(QStringLiteral("alertLink"));
    StyleAsLink(m_pLink, 0);
    m_pClose->setObjectName(QStringLiteral("alertClose"));
    m_pClose->setFlat(true);
    m_pClose->setFixedSize(18, 18);
    m_pClose->setToolTip(tr("Close"));
    m_pClose->setAccessibleName(tr("Close"));
    // Where the platform gives the alert the keyboard, Tab reaches both and
    // Enter (or Space) presses them; the alert never asks for the focus.
    for (QPushButton* button : {m_pClose, m_pLink})
    {
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true);
    }
    setTabOrder(m_pLink, m_pClose);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 6, 6, 10);
    layout->setHorizontalSpacing(10);
    layout->addWidget(m_pClose, 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(m_pIcon, 1, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(m_pText, 1, 1, 1, 2);
    layout->addWidget(m_pLink, 2, 1, 1, 2, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);

    connect(m_pClose, &QPushButton::clicked, this, &DesktopAlertWnd::CloseByItself);
    connect(m_pLink, &QPushButton::clicked, this, [this] { OnClickLinkButton(m_nCmdId); });
    m_autoClose.setParent(this);
    m_autoClose.setObjectName(QStringLiteral("alertAutoClose"));
    m_autoClose.setSingleShot(true);
    connect(&m_autoClose, &QTimer::timeout, this, &DesktopAlertWnd::CloseByItself);
    connect(&m_animationTimer, &QTimer::timeout, this, &DesktopAlertWnd::AnimationStep);
    // Where the user drops it is where the next alert comes up.
    connect(new WindowDrag(this, WindowDrag::Mover::Program), &WindowDrag::dropped, this,
            [this] { m_ptLastPos = pos(); });
}

DesktopAlertWnd::~DesktopAlertWnd() = default;

bool DesktopAlertWnd::Create(DesktopAlertOwner* owner, const DesktopAlertInfo& info, QPoint pos)
{
    m_pOwner = owner;
    m_nCmdId = info.m_nURLCmdID;
    m_ptLastPos = pos;
    m_pIcon->setPixmap(info.m_hIcon.pixmap(32, 32));
    m_pText->setText(info.m_strText);
    m_pLink->setText(info.m_strURL);
    m_pLink->setVisible(!info.m_strURL.isEmpty());
    setWindowOpacity(m_nTransparency / 255.0);

    // As wide as drawn, wider where the link's text needs it; the text wraps
    // at that width and the alert is as high as it then needs (adjustSize
    // would take the height for the width of the size hint, where a text in
    // a wider font wraps into fewer lines than it shows in).
    const int alertWidth = std::max(kWidth, layout()->minimumSize().width());
    setFixedWidth(alertWidth);
    resize(alertWidth, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(alertWidth)
                                                     : layout()->totalSizeHint().height());
    QScreen* screen = GetReminderScreen(m_bFollowPointer);
    move(Placement(GetWorkAreaOf(screen), size(), pos));
    WatchScreen(screen);

    if (m_animation == Slide)
    {
        m_nRevealed = 0;
        setMask(QRegion(0, height(), width(), 0));
        m_animationTimer.start(m_nAnimationSpeed);
    }
    show();
    // Dragged to another monitor, it keeps to that one's work area.
    if (windowHandle() != nullptr)
        connect(windowHandle(), &QWindow::screenChanged, this, &DesktopAlertWnd::WatchScreen,
                Qt::UniqueConnection);
    if (m_nAutoCloseTime > 0)
        m_autoClose.start(m_nAutoCloseTime);
    return true;
}

QPoint DesktopAlertWnd::Placement(const QRect& workArea, const QSize& size, QPoint requested)
{
    const int maxX = workArea.left() + workArea.width() - size.width();
    const int maxY = workArea.top() + workArea.height() - size.height();
    if (requested == kDefaultPos)
        return {maxX, maxY};
    // Right and bottom first, so an alert larger than the area keeps its top-left visible.
    return {std::max(std::min(requested.x(), maxX), workArea.left()),
            std::max(std::min(requested.y(), maxY), workArea.top())};
}

void DesktopAlertWnd::WatchScreen(QScreen* screen)
{
    disconnect(m_screenWatch);
    if (screen == nullptr)
        return;
    // A panel that came, went or moved: into the corner of what is left, or
    // as near where it was as the area allows.
    m_screenWatch = connect(screen, &QScreen::availableGeometryChanged, this,
                            [this, screen]
                            {
                                if (isVisible())
                                    move(Placement(GetWorkAreaOf(screen), size(), m_ptLastPos));
                            });
}

void DesktopAlertWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && OnEscape())
        return;
    QWidget::keyPressEvent(event);
}

QString DesktopAlertWnd::AccessibleAlertText() const
{
    if (m_pLink->isHidden())
        return m_pText->text();
    return m_pText->text() + QLatin1Char('\n') + m_pLink->text();
}

bool DesktopAlertWnd::OnClickLinkButton(unsigned)
{
    return false;
}

void DesktopAlertWnd::CloseByItself()
{
    m_autoClose.stop();
    m_animationTimer.stop();
    hide();
    if (m_pOwner != nullptr)
        m_pOwner->OnAlertClosed(this);
}

void DesktopAlertWnd::AnimationStep()
{
    // Slides up into place: each step reveals more of the alert from the bottom.
    m_nRevealed = std::min(height(), m_nRevealed + std::max(1, height() / kAnimationSteps));
    if (m_nRevealed >= height())
    {
        m_animationTimer.stop();
        clearMask();
        return;
    }
    setMask(QRegion(0, height() - m_nRevealed, width(), m_nRevealed));
}

void DesktopAlertWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor base = palette().color(QPalette::ToolTipBase);
    painter.fillRect(rect(), base);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace platform
