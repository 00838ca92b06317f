/*
 * Runs an eye break: a small fixed-size window on each chosen monitor, centred on its work area,
 * showing a countdown and an optional note over the settings' colour or photo. EyeBreakWindows
 * owns the windows and a one-second timer. Each tick works out the seconds left from an elapsed
 * clock rather than by counting ticks, and ends the break at zero. A click or Escape on any window
 * asks to close; an optional gate decides from the elapsed and total time whether an early close
 * is allowed, and a refusal puts a note on every window instead. Ending drops all the windows and
 * emits ended, which says whether the break was cut short.
 */
#include "gui/poemwindow/EyeBreakWindows.h"

#include "core/settings/BreakRules.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/poemwindow/PhotoLoader.h"
#include "platform/services/TaskbarHint.h"
#include "platform/services/WorkArea.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace
{
// The window's size without a note; a note adds 30 pixels of height.
constexpr int kWidth = 420;
constexpr int kHeight = 120;
} // namespace

EyeBreakWindow::EyeBreakWindow(const PoemLook& look)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_look(look)
{
    setObjectName(QStringLiteral("eyeBreakWindow"));
    setWindowTitle(QStringLiteral("Kindrest"));
    setWindowRole(QStringLiteral("eyebreak"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Typing goes on where it was: the window appears without the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::StrongFocus);
    platform::KeepOffTaskbar(this);
    setFixedSize(kWidth, kHeight);
    setAccessibleName(tr("Look at something far away"));
}

void EyeBreakWindow::SetSecondsLeft(int seconds)
{
    m_nSecondsLeft = seconds;
    update();
}

void EyeBreakWindow::SetNote(const QString& note)
{
    m_note = note;
    setFixedHeight(note.isEmpty() ? kHeight : kHeight + 30);
    update();
}

QString EyeBreakWindow::SecondsText() const
{
    //: The eye break's countdown
    return tr("Seconds left: %1").arg(m_nSecondsLeft);
}

void EyeBreakWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background's alpha is forced full, since the window paints opaquely.
    const QColor background = QColor::fromRgba(m_look.background | 0xFF000000u);
    painter.fillRect(rect(), background);
    bool onPhoto = false;
    if (m_look.usePhoto)
    {
        // The photo is loaded again only when none is held or the window's device size has
        // changed, for instance after SetNote grows the window by 30 or on a monitor with another
        // ratio.
        if (m_photo.isNull() || m_photo.size() != size() * devicePixelRatioF())
        {
            PhotoLoader loader;
            if (loader.Open(m_look.photo))
                m_photo = loader.Load(size() * devicePixelRatioF());
        }
        if (!m_photo.isNull())
        {
            painter.drawImage(rect(), m_photo);
            onPhoto = true;
        }
    }
    // Dark text on a light background and the other way round; on a photo,
    // a veil behind the text keeps it readable.
    const bool light = background.lightness() >= 128;
    QColor ink = light ? Qt::black : Qt::white;
    if (onPhoto)
    {
        painter.fillRect(rect(), QColor(255, 255, 255, 150));
        ink = Qt::black;
    }
    painter.setPen(ink);
    QFont font(QString::fromLatin1(CPoemDisplayDlg::kFontFace));
    font.setPixelSize(24);
    painter.setFont(font);
    // Inside a 12-pixel margin the rows are the title (44 high at the top), the countdown (30 high
    // at 50) and the note (26 high at 86). The note fits only once SetNote has grown the window to
    // 150.
    const QRect area = rect().adjusted(12, 12, -12, -12);
    painter.drawText(QRect(area.left(), area.top(), area.width(), 44), Qt::AlignCenter,
                     accessibleName());
    font.setPixelSize(18);
    painter.setFont(font);
    painter.drawText(QRect(area.left(), area.top() + 50, area.width(), 30), Qt::AlignCenter,
                     SecondsText());
    if (!m_note.isEmpty())
    {
        font.setPixelSize(14);
        painter.setFont(font);
        painter.drawText(QRect(area.left(), area.top() + 86, area.width(), 26), Qt::AlignCenter,
                         m_note);
    }
}

void EyeBreakWindow::mousePressEvent(QMouseEvent*)
{
    // Any press only asks; EyeBreakWindows decides whether the break ends.
    emit closeAsked();
}

void EyeBreakWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        emit closeAsked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EyeBreakWindow::enterEvent(QEnterEvent*)
{
    // The user turned to it: from now on Escape is theirs to end it.
    activateWindow();
    setFocus(Qt::MouseFocusReason);
}

EyeBreakWindows::EyeBreakWindows(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &EyeBreakWindows::OnSecond);
}

EyeBreakWindows::~EyeBreakWindows() = default;

QString EyeBreakWindows::RefusedNote()
{
    return tr("No early closing left today: this break ends by itself");
}

void EyeBreakWindows::Show(int seconds, const PoemLook& look, bool followPointer, int monitors,
                           const QString& note)
{
    // Any break still showing is dropped first and its timer stopped.
    Drop();
    // At least one second: a count of 0 or less runs for one second.
    m_nSeconds = std::max(1, seconds);
    std::vector<QScreen*> screens;
    // kEveryMonitor puts a window on each screen; otherwise one window goes to the reminder
    // screen, or none if that screen is null.
    if (monitors == BreakRules::kEveryMonitor)
        for (QScreen* screen : QGuiApplication::screens())
            screens.push_back(screen);
    else if (QScreen* screen = platform::GetReminderScreen(followPointer))
        screens.push_back(screen);
    for (QScreen* screen : screens)
    {
        auto window = std::make_unique<EyeBreakWindow>(look);
        window->SetSecondsLeft(m_nSeconds);
        window->SetNote(note);
        const QRect area = platform::GetWorkAreaOf(screen);
        QRect frame(QPoint(0, 0), window->size());
        frame.moveCenter(area.center());
        window->setGeometry(frame);
        connect(window.get(), &EyeBreakWindow::closeAsked, this, &EyeBreakWindows::OnCloseAsked);
        window->show();
        m_windows.push_back(std::move(window));
    }
    // The clock starts once the windows are shown, and the first tick comes a second later, so the
    // windows start at the full count.
    m_elapsed.start();
    m_timer.start();
}

void EyeBreakWindows::OnSecond()
{
    // The shown seconds round up: 2,400 ms left shows 3, and the break ends only at 0 ms or less.
    const qint64 left = 1000LL * m_nSeconds - m_elapsed.elapsed();
    if (left <= 0)
    {
        End(false);
        return;
    }
    for (const auto& window : m_windows)
        window->SetSecondsLeft(static_cast<int>((left + 999) / 1000));
}

void EyeBreakWindows::OnCloseAsked()
{
    const qint64 life = 1000LL * m_nSeconds;
    const qint64 elapsed = m_elapsed.elapsed();
    // With no gate set, every close is allowed.
    if (m_gate && !m_gate(elapsed, life))
    {
        for (const auto& window : m_windows)
            window->SetNote(RefusedNote());
        return;
    }
    // The break counts as early only if the close comes before the full time has run.
    End(elapsed < life);
}

void EyeBreakWindows::Drop()
{
    m_timer.stop();
    // Called from a window's own event: they go once it is over.
    for (auto& window : m_windows)
    {
        window->hide();
        // Released from the unique_ptr, so clearing the vector does not delete a window whose
        // event is still running; deleteLater frees it afterwards.
        window.release()->deleteLater();
    }
    m_windows.clear();
}

void EyeBreakWindows::End(bool closedEarly)
{
    Drop();
    // Handlers run with the windows already hidden and the timer stopped.
    emit ended(closedEarly);
}
