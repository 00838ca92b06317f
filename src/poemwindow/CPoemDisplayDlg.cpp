/*
 * Shows a poem in a frameless, always-on-top window of its own, placed and sized from the screen's
 * work area and the poem's measured lines. The constructor loads the poem from the file, and
 * CreateAndShow then lays it out and shows it; ComputeLayout must run before the window gets its
 * geometry. Escape hides the window and schedules its deletion, and the destructor reports the
 * close to the owning settings page. A left-button drag moves the window, either through the
 * window system or by hand.
 */
#include "poemwindow/CPoemDisplayDlg.h"

#include "platform/WorkArea.h"
#include "poems/Poem.h"
#include "poems/PoemFile.h"
#include "settings/ConfigManager.h"
#include "settings/KRMainSettingDlg.h"
#include "support/LogFile.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

// The background colour is read from the settings once, here, so a later change of the setting
// does not reach a window that already exists.
CPoemDisplayDlg::CPoemDisplayDlg(KRMainSettingDlg* owner, const std::string& poemFile)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_pOwner(owner),
      m_crBackground(ConfigManager::Instance()->GetHealthSetting()->GetBackgroundColor()),
      m_strPoemFile(poemFile), m_pPoem(std::make_unique<Poem>())
{
    setObjectName(QStringLiteral("poemWindow"));
    setWindowTitle(QStringLiteral("Kindrest"));
    m_font.setFamily(QString::fromLatin1(kFontFace));
    m_font.setPixelSize(static_cast<int>(m_fFontSize));
    // The poem is loaded before any layout, since MeasureLines and ComputePoemLayout read its
    // lines and their count.
    LoadPoem(m_pPoem.get(), m_strPoemFile);
}

CPoemDisplayDlg::~CPoemDisplayDlg()
{
    // This runs however the window goes, by Escape or by the owner's delete, so the owner can drop
    // its pointer.
    if (m_pOwner != nullptr)
        m_pOwner->OnPoemWindowClosed();
}

void CPoemDisplayDlg::CreateAndShow()
{
    ComputeLayout();
    WriteLog("INFO:CreatePoem Windows at:%d,%d,width=%d,height=%d", m_nX, m_nY, m_nWidth,
             m_nHeight);
    setGeometry(m_nX, m_nY, m_nWidth, m_nHeight);
    show();
    raise();
    activateWindow();
}

void CPoemDisplayDlg::ComputeLayout()
{
    // The work area becomes edges with right and bottom exclusive: a 1920 by 1040 area at the
    // origin gives 0, 0, 1920, 1040, and the window provisionally covers all of it.
    const QRect work = platform::GetWorkArea();
    const WorkAreaEdges area{work.left(), work.top(), work.left() + work.width(),
                             work.top() + work.height()};
    m_nX = area.left;
    m_nY = area.top;
    m_nWidth = area.right - area.left;
    m_nHeight = area.bottom - area.top;
    // This must follow the provisional geometry above, which it uses as the box the lines wrap in.
    // It must also precede ComputePoemLayout, which reads the widest line it records.
    MeasureLines();
    const PoemWindowLayout layout =
        ComputePoemLayout(area, m_fFontSize, m_pPoem->GetLineCount(), m_rcWidestLine);
    m_nX = layout.x;
    m_nY = layout.y;
    m_nWidth = layout.width;
    m_nHeight = layout.height;
    m_bSideMargins = layout.sideMargins;
    m_bEndMargins = layout.endMargins;
}

void CPoemDisplayDlg::MeasureLines()
{
    const QRectF box(m_nX, m_nY, m_nX + m_nWidth - 1, m_nY + m_nHeight - 1);
    const QFontMetricsF metrics(m_font);
    std::vector<MeasuredBox> boxes;
    for (int i = 0; i < m_pPoem->GetLineCount(); ++i)
    {
        const QString text = QString::fromUtf16(m_pPoem->GetLine(i)->GetWideText());
        const QRectF r = metrics.boundingRect(box, Qt::TextWordWrap, text);
        boxes.push_back({static_cast<float>(r.x()), static_cast<float>(r.y()),
                         static_cast<float>(r.width()), static_cast<float>(r.height())});
    }
    // Each line's layout length is its measured width plus one, truncated, so a width of 312.6
    // gives 313; the box of the first widest line is kept for the layout.
    const LineWidths widths = PickWidestLine(boxes);
    for (int i = 0; i < m_pPoem->GetLineCount(); ++i)
        m_pPoem->GetLine(i)->SetLayoutLength(widths.layoutLengths[static_cast<std::size_t>(i)]);
    m_rcWidestLine = widths.widest;
}

void CPoemDisplayDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        // Gone from the screen at once; the object (and the owner's callback
        // in its destructor) follows as soon as this event is done.
        hide();
        deleteLater();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CPoemDisplayDlg::mousePressEvent(QMouseEvent* event)
{
    if (m_bDragMove && event->button() == Qt::LeftButton)
    {
        // Let the window manager move it, as if its caption had been grabbed.
        if (windowHandle() == nullptr || !windowHandle()->startSystemMove())
        {
            // For the hand-made drag, the cursor's offset from the window corner is kept. With the
            // window at 100,50 and a press at 130,70 the offset is 30,20, so a move to 200,90 puts
            // the window at 170,70.
            m_bDragging = true;
            m_ptDragOffset = event->globalPosition().toPoint() - pos();
        }
    }
    QWidget::mousePressEvent(event);
}

void CPoemDisplayDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        move(event->globalPosition().toPoint() - m_ptDragOffset);
    QWidget::mouseMoveEvent(event);
}

void CPoemDisplayDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    QWidget::mouseReleaseEvent(event);
}

void CPoemDisplayDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(m_crBackground));
}
