/*
 * Shows one poem in a borderless, topmost window. The poem is read, each line is measured with the
 * window's font, a layout is chosen within the monitor's work area, and the whole window is
 * composed into one image that paintEvent only copies to the screen. The constructor reads the
 * poem either at once or ahead. A read ahead stamps the poem file first and holds back its log
 * lines; SettleReading later writes those lines, or loads the poem again and composes again if its
 * lines differ. Prepare composes while the window is hidden, and CreateAndShow lays out again and
 * composes only if no picture matches the current key. Windows for other monitors get their place
 * through PlaceAt and may share one picture through TakePicture.
 */
#include "gui/poemwindow/CPoemDisplayDlg.h"

#include "gui/poemwindow/PhotoLoader.h"

#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/support/LogFile.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "platform/controls/WindowDrag.h"
#include "platform/files/Files.h"
#include "platform/files/ProgramPaths.h"
#include "platform/services/TaskbarHint.h"
#include "platform/services/WorkArea.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <memory>
#include <utility>

namespace
{
// Equal only with the same number of lines and, line by line, the same text and angle. Layout
// lengths are not compared, so a fresh, unmeasured load can equal a poem that has been measured.
bool SameLines(const Poem& a, const Poem& b)
{
    if (a.GetLineCount() != b.GetLineCount())
        return false;
    for (int i = 0; i < a.GetLineCount(); ++i)
    {
        if (a.GetLine(i)->GetText() != b.GetLine(i)->GetText() ||
            a.GetLine(i)->GetAngle() != b.GetLine(i)->GetAngle())
            return false;
    }
    return true;
}
} // namespace

CPoemDisplayDlg::CPoemDisplayDlg(KRMainSettingDlg*, const std::string& poemFile, PoemLook look,
                                 bool followPointer, PoemReading reading)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_bFollowPointer(followPointer), m_look(std::move(look)), m_crBackground(m_look.background),
      m_strPoemFile(poemFile), m_pPoem(std::make_unique<Poem>())
{
    Init();
    if (reading == PoemReading::Now)
    {
        // Read at once: nothing is stamped and m_bReadAhead stays false, so IsPreparedFor turns
        // such a window down.
        LoadPoem(m_pPoem.get(), m_strPoemFile);
        return;
    }
    // Stamped before the reading: a change during it shows as a change.
    m_bReadAhead = true;
    m_poemStamp = platform::StampOf(GetDataDirectory() + m_strPoemFile);
    PoemReadAhead read = ReadPoemAhead(m_pPoem.get(), m_strPoemFile);
    // An incomplete read leaves SettleReading a full load to do when the window is shown; the held
    // log lines wait for that moment too.
    m_bReadComplete = read.complete;
    m_heldLog = std::move(read.logLines);
}

// Copies the poem and has no file name; with m_bReadAhead false, IsPreparedFor is false for it.
CPoemDisplayDlg::CPoemDisplayDlg(const Poem& poem, PoemLook look)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_bFollowPointer(false), m_look(std::move(look)), m_crBackground(m_look.background),
      m_pPoem(std::make_unique<Poem>(poem))
{
    Init();
}

void CPoemDisplayDlg::Init()
{
    platform::InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("poemWindow"));
    // The picture covers every pixel: nothing is erased or drawn beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle(QStringLiteral("Kindrest"));
    setWindowRole(QStringLiteral("poem")); // lets desktop tools tell the windows apart
    m_font.setFamily(QString::fromLatin1(kFontFace));
    // The pixel size is the font size cut to an integer: 24.0 gives 24 pixels.
    m_font.setPixelSize(static_cast<int>(m_fFontSize));
    if (m_bDragMove)
        new platform::WindowDrag(this, platform::WindowDrag::Mover::WindowManagerFirst);
}

CPoemDisplayDlg::~CPoemDisplayDlg() = default;

void CPoemDisplayDlg::Prepare()
{
    ComputeLayout();
    UpdateLayeredImage();
}

bool CPoemDisplayDlg::IsPreparedFor(const std::string& poemFile, const PoemLook& look,
                                    bool followPointer) const
{
    // Prepared means that a picture exists, the poem was read ahead, and the file, look and
    // pointer choice are the ones asked for. The poem file, and the photo when one is used, must
    // also still carry the stamps taken when they were read.
    if (m_picture.isNull() || !m_bReadAhead || poemFile != m_strPoemFile || !(look == m_look) ||
        followPointer != m_bFollowPointer)
        return false;
    if (platform::StampOf(GetDataDirectory() + m_strPoemFile) != m_poemStamp)
        return false;
    // Without a photo, no photo stamp is compared.
    return !m_look.usePhoto || platform::StampOf(m_look.photo) == m_photoStamp;
}

bool CPoemDisplayDlg::SettleReading()
{
    // A complete read ahead owes only its log lines. They are written now and cleared, so a later
    // call writes nothing again.
    if (m_bReadComplete)
    {
        WriteHeldLogLines(m_heldLog);
        m_heldLog.clear();
        return false;
    }
    // Marked complete before loading, so a second call takes the branch above with an empty log
    // instead of loading again; the held lines are dropped here unwritten.
    m_bReadComplete = true;
    m_heldLog.clear();
    auto poem = std::make_unique<Poem>();
    LoadPoem(poem.get(), m_strPoemFile);
    // With the same lines, the read-ahead poem is kept, already measured and composed, and false
    // tells the caller nothing changed.
    if (SameLines(*poem, *m_pPoem))
        return false;
    m_pPoem = std::move(poem);
    // A new poem must be measured and laid out again before it is drawn.
    ComputeLayout();
    UpdateLayeredImage();
    return true;
}

void CPoemDisplayDlg::CreateAndShow()
{
    // Laid out afresh: the pointer may be on another screen by now.
    ComputeLayout();
    WriteLog("INFO:CreatePoem Windows at:%d,%d,width=%d,height=%d", m_nX, m_nY, m_nWidth,
             m_nHeight);
    setGeometry(m_nX, m_nY, m_nWidth, m_nHeight);
    // A picture composed by Prepare or taken from another window is kept while its key matches the
    // layout just computed; a changed size, margins or scale composes afresh.
    if (!HasPictureFor())
        UpdateLayeredImage();
    // It belongs to the main window: no taskbar entry of its own.
    platform::KeepOffTaskbar(this);
    // A screen reader says the poem's name, then reads its lines.
    setAccessibleName(QString::fromLocal8Bit(m_pPoem->GetName().c_str()));
    show();
    raise();
    activateWindow();
}

QString CPoemDisplayDlg::AccessibleAlertText() const
{
    QStringList lines;
    for (int i = 0; i < m_pPoem->GetLineCount(); ++i)
        lines.append(QString::fromUtf16(m_pPoem->GetLine(i)->GetWideText()));
    return lines.join(QLatin1Char('\n'));
}

void CPoemDisplayDlg::PlaceAt(QScreen* screen, const MonitorWindowPlan& plan)
{
    // Unlike ComputeLayout, this takes the plan's numbers as given and measures nothing; the
    // picture is left for the caller to compose or take.
    m_pPlacedScreen = screen;
    m_fScale = plan.scale;
    m_nX = plan.layout.x;
    m_nY = plan.layout.y;
    m_nWidth = plan.layout.width;
    m_nHeight = plan.layout.height;
    m_bSideMargins = plan.layout.sideMargins;
    m_bEndMargins = plan.layout.endMargins;
    setGeometry(m_nX, m_nY, m_nWidth, m_nHeight);
}

MonitorWindowPlan CPoemDisplayDlg::GetPlan() const
{
    MonitorWindowPlan plan;
    plan.kind = MonitorWindowKind::Poem;
    plan.layout = {m_nX, m_nY, m_nWidth, m_nHeight, m_bSideMargins, m_bEndMargins};
    plan.scale = m_fScale;
    plan.picture = GetPictureKey();
    return plan;
}

PictureKey CPoemDisplayDlg::GetPictureKey() const
{
    // Only size, margins and scale go into the key, not position, so windows that differ only in
    // where they stand share one key.
    PoemWindowLayout layout;
    layout.width = m_nWidth;
    layout.height = m_nHeight;
    layout.sideMargins = m_bSideMargins;
    layout.endMargins = m_bEndMargins;
    return PictureKeyOf(layout, m_fScale);
}

void CPoemDisplayDlg::TakePicture(const CPoemDisplayDlg& from)
{
    // Shared, not copied: equal windows hold one picture between them.
    m_picture = from.m_picture;
    // The key travels with the picture, so HasPictureFor on this window judges the picture against
    // this window's own layout.
    m_pictureKey = from.m_pictureKey;
    update();
}

void CPoemDisplayDlg::ComputeLayout()
{
    QScreen* screen = platform::GetReminderScreen(m_bFollowPointer);
    m_pPlacedScreen = screen;
    // The scale is the monitor's device pixel ratio only when scaling is on and a screen was
    // found; otherwise it is 1.
    m_fScale = m_bScaledToScreen && screen != nullptr
                   ? static_cast<float>(screen->devicePixelRatio())
                   : 1.0f;
    const QRect work = platform::GetWorkAreaOf(screen);
    // Right and bottom lie just past the area: a work area at (0,0) of 1920 by 1040 gives right
    // 1920 and bottom 1040.
    const WorkAreaEdges area{work.left(), work.top(), work.left() + work.width(),
                             work.top() + work.height()};
    // The window takes the whole work area first, because MeasureLines wraps lines inside the
    // current window box.
    m_nX = area.left;
    m_nY = area.top;
    m_nWidth = area.right - area.left;
    m_nHeight = area.bottom - area.top;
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
        // Each line is measured word-wrapped within the box. PickWidestLine then gives each line
        // its layout length and picks the widest box, which the layout is sized from.
        const QRectF r = metrics.boundingRect(box, Qt::TextWordWrap, text);
        boxes.push_back({static_cast<float>(r.x()), static_cast<float>(r.y()),
                         static_cast<float>(r.width()), static_cast<float>(r.height())});
    }
    const LineWidths widths = PickWidestLine(boxes);
    for (int i = 0; i < m_pPoem->GetLineCount(); ++i)
        m_pPoem->GetLine(i)->SetLayoutLength(widths.layoutLengths[static_cast<std::size_t>(i)]);
    m_rcWidestLine = widths.widest;
}

void CPoemDisplayDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        // A handler set by the owner replaces closing this window alone.
        if (m_onEscape)
            m_onEscape();
        else
            CloseAtOnce();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CPoemDisplayDlg::SetNote(const QString& note)
{
    if (m_pNote == nullptr)
    {
        // An empty note before any label exists creates nothing; the label is made with the first
        // non-empty note.
        if (note.isEmpty())
            return;
        m_pNote = new QLabel(this);
        m_pNote->setObjectName(QStringLiteral("poemNote"));
        m_pNote->setAlignment(Qt::AlignCenter);
        m_pNote->setAutoFillBackground(true);
        QPalette palette = m_pNote->palette();
        // White at alpha 220 under black text keeps the note readable over either the photo or the
        // colour.
        palette.setColor(QPalette::Window, QColor(255, 255, 255, 220));
        palette.setColor(QPalette::WindowText, Qt::black);
        m_pNote->setPalette(palette);
    }
    m_pNote->setText(note);
    m_pNote->setVisible(!note.isEmpty());
    // The strip's height is the label's hint plus 8, so a 20-pixel hint gives a 28-pixel strip
    // along the window's bottom.
    const int height = m_pNote->sizeHint().height() + 8;
    m_pNote->setGeometry(0, this->height() - height, width(), height);
}

QString CPoemDisplayDlg::GetNote() const
{
    // A hidden label counts as no note, so an emptied note reads back as empty.
    return m_pNote != nullptr && !m_pNote->isHidden() ? m_pNote->text() : QString();
}

void CPoemDisplayDlg::CloseAtOnce()
{
    // Gone from the screen at once; the object (and the owner's callback in
    // its destructor) follows as soon as the current event is done.
    hide();
    deleteLater();
}

void CPoemDisplayDlg::UpdateLayeredImage()
{
    const int width = m_nWidth;
    const int height = m_nHeight;
    // Drawn in the window's own pixels; on a 2x monitor each takes four of the picture's.
    const PictureKey key = GetPictureKey();
    QImage picture(key.deviceWidth, key.deviceHeight, QImage::Format_ARGB32);
    if (picture.isNull())
        return; // the window then shows nothing of its own
    // With the ratio set, the painter works in window units while the image holds device pixels.
    picture.setDevicePixelRatio(m_fScale);
    auto* pixels = reinterpret_cast<std::uint32_t*>(picture.bits());
    const int deviceWidth = key.deviceWidth;
    const int deviceHeight = key.deviceHeight;
    // White first, so pixels that the photo does not reach still have a value.
    FillPixels(0xFFFFFFFFu, pixels, deviceWidth, deviceHeight);
    {
        QPainter painter(&picture);
        if (!DrawBackgroundPhoto(painter, width, height))
            FillPixels(m_crBackground, pixels, deviceWidth, deviceHeight);
        // Shapes unsmoothed; text keeps its antialiasing, images their filtering.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        DrawPoemText(painter);
    }
    // Every pixel whose value differs from the background value gets full alpha; pixels equal to
    // it keep the background value's own alpha.
    for (std::uint32_t* p = pixels;
         p != pixels + static_cast<std::size_t>(deviceWidth) * deviceHeight; ++p)
    {
        if (*p != m_crBackground)
            *p |= 0xFF000000u;
    }
    // The stored picture and key change only after composing has finished.
    m_picture = picture;
    m_pictureKey = key;
    update();
}

bool CPoemDisplayDlg::DrawBackgroundPhoto(QPainter& painter, int width, int height)
{
    if (!m_look.usePhoto)
        return false;
    const std::string& path = m_look.photo;
    // Stamped before opening, so IsPreparedFor can later tell whether the photo changed, even when
    // it cannot be opened now.
    m_photoStamp = platform::StampOf(path);
    PhotoLoader loader;
    if (!loader.Open(path))
        return false;
    const QSize imageSize = loader.ImageSize();
    PixelBox box{0, 0, width - 1, height - 1};
    // With position type 0, FitImageRect adjusts the box to the photo's size; any other type fills
    // the whole box.
    if (m_look.positionType == 0)
        FitImageRect(box, imageSize.width(), imageSize.height());
    // Width and height are right minus left: a 400 by 300 window's box of 0..399 by 0..299 gives a
    // 399 by 299 target.
    const QRect target(box.left, box.top, box.right - box.left, box.bottom - box.top);
    if (target.isEmpty())
        return false;
    // Loaded at the target's device size, so at scale 2 the photo has four pixels for each window
    // pixel.
    const QImage photo = loader.Load(target.size() * static_cast<qreal>(m_fScale));
    if (photo.isNull())
        return false;
    painter.drawImage(target, photo);
    return true;
}

void CPoemDisplayDlg::GetTextMargins(float& left, float& top, float& right, float& bottom) const
{
    const TextArea area = ::GetTextMargins(m_nWidth, m_nHeight, m_bSideMargins, m_bEndMargins);
    left = area.left;
    top = area.top;
    right = area.right;
    bottom = area.bottom;
}

void CPoemDisplayDlg::DrawPoemText(QPainter& painter)
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    GetTextMargins(left, top, right, bottom);
    const float avail = bottom - top;
    const std::vector<float> columns =
        ColumnPositions(TextArea{left, top, right, bottom}, m_fFontSize, m_pPoem->GetLineCount());

    painter.setFont(m_font);
    painter.setPen(m_textColor);
    const qreal ascent = QFontMetricsF(m_font).ascent();
    for (std::size_t i = 0; i < columns.size(); ++i)
    {
        const PoemLine* line = m_pPoem->GetLine(static_cast<int>(i));
        if (line == nullptr)
            break;
        const float d = (avail - static_cast<float>(line->GetLayoutLength())) * 0.5f;
        QTransform transform;
        // Columns alternate: even indices turn -90 degrees and odd ones +90.
        if (i % 2 == 0)
        {
            // Reads from the bottom upward; the text's top on the column's left edge.
            transform.translate(columns[i], bottom);
            transform.rotate(-90.0);
        }
        else
        {
            // Reads from the top downward; the text's top on the column's right edge.
            transform.translate(columns[i], top);
            transform.rotate(90.0);
        }
        painter.setTransform(transform);
        // The baseline sits one ascent from the rotated origin, so the text's top lies on the
        // column's edge.
        painter.drawText(QPointF(d, ascent), QString::fromUtf16(line->GetWideText()));
        painter.resetTransform();
    }
}

void CPoemDisplayDlg::paintEvent(QPaintEvent*)
{
    // The picture was composed once; painting only shows it again.
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
