#include "core/history/HistoryRecorder.h"

#include "core/history/HistoryStore.h"

#include <QFileInfo>

#include <algorithm>

namespace
{
using HoldReason = ReminderCycle::HoldReason;

// The reason as the history file keeps it.
const char* HoldReasonKey(HoldReason reason)
{
    switch (reason)
    {
    case HoldReason::None: break;
    case HoldReason::Meeting: return "meeting";
    case HoldReason::FullScreen: return "full_screen";
    case HoldReason::DoNotDisturb: return "do_not_disturb";
    case HoldReason::Microphone: return "microphone";
    case HoldReason::Camera: return "camera";
    case HoldReason::OutsideWorkingHours: return "outside_working_hours";
    }
    return "";
}
} // namespace

HistoryRecorder::HistoryRecorder(ReminderCycle& cycle, Clock clock, std::string path,
                                 QObject* parent)
    : QObject(parent), m_cycle(cycle), m_clock(std::move(clock)), m_strPath(std::move(path))
{
    connect(&cycle, &ReminderCycle::poemWindowWanted, this, &HistoryRecorder::OnPoemWindowWanted);
    connect(&cycle, &ReminderCycle::reminderEnded, this, &HistoryRecorder::OnReminderEnded);
    connect(&cycle, &ReminderCycle::minuteCounted, this, &HistoryRecorder::OnMinuteCounted);
    connect(&cycle, &ReminderCycle::naturalBreakStarted, this,
            &HistoryRecorder::OnNaturalBreakStarted);
    connect(&cycle, &ReminderCycle::naturalBreakEnded, this, &HistoryRecorder::OnNaturalBreakEnded);
    connect(&cycle, &ReminderCycle::stateChanged, this, &HistoryRecorder::OnStateChanged);
    connect(&cycle, &ReminderCycle::holdStarted, this, &HistoryRecorder::OnHoldStarted);
    connect(&cycle, &ReminderCycle::holdEnded, this, &HistoryRecorder::OnHoldEnded);
}

HistoryRecorder::~HistoryRecorder()
{
    FinishOpenSpans();
}

void HistoryRecorder::SetEnabled(bool enabled)
{
    if (enabled == m_bEnabled)
        return;
    m_bEnabled = enabled;
    // Spans open when it was turned on or off are half known: none is kept.
    m_windowStart = m_activeStart = m_breakStart = m_pauseStart = QDateTime();
    m_holdStarts.fill(QDateTime());
    m_nActiveMinutes = 0;
    if (!enabled)
        m_pStore.reset();
}

bool HistoryRecorder::IsStoreOpen() const
{
    return m_pStore != nullptr;
}

bool HistoryRecorder::EnsureStore(std::string* error)
{
    if (m_pStore != nullptr)
        return true;
    auto store = m_strPath.empty() ? std::make_unique<HistoryStore>()
                                   : std::make_unique<HistoryStore>(m_strPath);
    std::string reason;
    switch (store->Open(m_clock(), &reason))
    {
    case HistoryStore::OpenStatus::Ready: break;
    case HistoryStore::OpenStatus::DamagedKeptAsBackup:
        emit problem(
            QStringLiteral("History file %1 damaged (%2): kept as %1.bak, a new one begins")
                .arg(QString::fromLocal8Bit(store->Path().c_str()),
                     QString::fromStdString(reason)));
        break;
    case HistoryStore::OpenStatus::Failed:
        if (error != nullptr)
            *error = reason;
        return false;
    }
    m_pStore = std::move(store);
    return true;
}

void HistoryRecorder::Write(const std::vector<HistoryRow>& rows)
{
    if (!m_bEnabled || rows.empty())
        return;
    std::string error;
    if (EnsureStore(&error) && m_pStore->Add(rows, &error))
        return;
    emit problem(QStringLiteral("History: %1 not recorded (%2)")
                     .arg(QString::fromLatin1(HistoryKindName(rows.front().kind)),
                          QString::fromStdString(error)));
    // Opened again at the next event: the file may have been moved or mended.
    m_pStore.reset();
}

void HistoryRecorder::WriteSpan(HistoryKind kind, QDateTime& start, const QDateTime& end,
                                const std::string& reason)
{
    if (!start.isValid())
        return;
    const QDateTime from = start;
    start = QDateTime();
    Write(SplitAtMidnight(kind, from, end, reason));
}

void HistoryRecorder::FlushActive()
{
    if (m_nActiveMinutes == 0)
        return;
    const qint64 minutes = m_nActiveMinutes;
    m_nActiveMinutes = 0;
    WriteSpan(HistoryKind::Active, m_activeStart, m_activeStart.addSecs(60 * minutes));
}

void HistoryRecorder::FinishOpenSpans()
{
    if (!m_bEnabled)
        return;
    const QDateTime now = m_clock();
    FlushActive();
    WriteSpan(HistoryKind::NaturalBreak, m_breakStart, now);
    WriteSpan(HistoryKind::Pause, m_pauseStart, now);
    for (std::size_t i = 0; i < m_holdStarts.size(); ++i)
        WriteSpan(HistoryKind::Hold, m_holdStarts[i], now,
                  HoldReasonKey(static_cast<HoldReason>(i)));
}

void HistoryRecorder::OnPoemWindowWanted(bool preview)
{
    if (!m_bEnabled || m_windowStart.isValid())
        return; // the window on screen only changed its mode
    if (!preview)
        FlushActive(); // the stretch at the computer ends with the reminder
    m_windowStart = m_clock();
    m_bWindowIsPreview = preview;
}

void HistoryRecorder::OnReminderEnded(ReminderCycle::ReminderEnd how)
{
    HistoryKind kind = HistoryKind::ClosedEarly;
    switch (how)
    {
    case ReminderCycle::ReminderEnd::LifeTimeOver: kind = HistoryKind::Completed; break;
    case ReminderCycle::ReminderEnd::ClosedEarly: kind = HistoryKind::ClosedEarly; break;
    case ReminderCycle::ReminderEnd::Postponed: kind = HistoryKind::Postponed; break;
    case ReminderCycle::ReminderEnd::Preview: kind = HistoryKind::Preview; break;
    }
    // A reminder that turned into a preview on screen still was a reminder.
    if (kind == HistoryKind::Preview && m_windowStart.isValid() && !m_bWindowIsPreview)
        kind = HistoryKind::ClosedEarly;
    WriteSpan(kind, m_windowStart, m_clock());
}

void HistoryRecorder::OnMinuteCounted()
{
    if (!m_bEnabled)
        return;
    if (m_nActiveMinutes == 0)
        m_activeStart = m_clock().addSecs(-60);
    ++m_nActiveMinutes;
}

void HistoryRecorder::OnNaturalBreakStarted(int minutesAgo)
{
    if (!m_bEnabled)
        return;
    m_breakStart = m_clock().addSecs(-60LL * minutesAgo);
    // The idle minutes before the break was seen were counted as minutes at
    // the computer: the stretch ends where the break began.
    if (m_nActiveMinutes > 0 && m_activeStart.addSecs(60 * m_nActiveMinutes) > m_breakStart)
        m_nActiveMinutes = std::max<qint64>(0, m_activeStart.secsTo(m_breakStart) / 60);
    FlushActive();
}

void HistoryRecorder::OnNaturalBreakEnded(int minutesAgo)
{
    if (!m_breakStart.isValid())
        return;
    const QDateTime back = std::max(m_breakStart, m_clock().addSecs(-60LL * minutesAgo));
    WriteSpan(HistoryKind::NaturalBreak, m_breakStart, back);
}

void HistoryRecorder::OnStateChanged()
{
    if (!m_bEnabled)
        return;
    const QDateTime now = m_clock();
    if (m_cycle.IsPaused() && !m_pauseStart.isValid())
    {
        FlushActive();
        m_pauseStart = now;
    }
    else if (!m_cycle.IsPaused())
        WriteSpan(HistoryKind::Pause, m_pauseStart, now);
}

void HistoryRecorder::OnHoldStarted(ReminderCycle::HoldReason reason)
{
    QDateTime& start = m_holdStarts.at(static_cast<std::size_t>(reason));
    if (!m_bEnabled || start.isValid())
        return;
    start = m_clock();
    // Time off counts nothing: the stretch at the computer and a break away
    // from it both end where it begins.
    if (reason == HoldReason::OutsideWorkingHours)
    {
        FlushActive();
        WriteSpan(HistoryKind::NaturalBreak, m_breakStart, start);
    }
}

void HistoryRecorder::OnHoldEnded(ReminderCycle::HoldReason reason)
{
    if (m_bEnabled)
        WriteSpan(HistoryKind::Hold, m_holdStarts.at(static_cast<std::size_t>(reason)), m_clock(),
                  HoldReasonKey(reason));
}

bool HistoryRecorder::HasNoFile() const
{
    const std::string path = m_strPath.empty() ? HistoryStore::FilePath() : m_strPath;
    const QFileInfo file(QString::fromLocal8Bit(path.c_str()));
    return m_pStore == nullptr && !file.exists() && !file.isSymLink();
}

bool HistoryRecorder::Clear(std::string* error)
{
    if (HasNoFile())
        return true; // nothing to empty, and no file made for it
    if (!EnsureStore(error))
        return false;
    return m_pStore->Clear(error);
}

bool HistoryRecorder::ReadDays(const QDate& from, const QDate& to, std::vector<HistoryDay>& days,
                               std::string* error)
{
    days.clear();
    if (HasNoFile())
        return true; // nothing recorded yet, and no file made for a look
    if (!EnsureStore(error))
        return false;
    return m_pStore->ReadDays(from, to, days, error);
}
