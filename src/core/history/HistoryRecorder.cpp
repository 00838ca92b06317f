/*
 * Records the break history from the reminder cycle's signals. Each handler opens a span in an
 * OpenSpan member or ends one, and an ended span becomes a HistoryWrite waiting in m_waiting. At
 * each tick, WriteWaiting sends those writes, plus every open span's rows so far, to the store in
 * one Write call. Each write replaces the rows earlier writes left for that span (its inFile), so
 * an open span is rewritten every minute yet counts once. The store is made and opened on first
 * use and closed after each write, read or clear.
 */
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
    // None, and any value outside the enumerators, give an empty key.
    return "";
}

// A span's rows; none when it has no length (a pause resumed at once).
std::vector<HistoryRow> SpanRows(HistoryKind kind, const QDateTime& start, const QDateTime& end,
                                 const std::string& reason)
{
    std::vector<HistoryRow> rows = SplitAtMidnight(kind, start, end, reason);
    // Wait drops a write only when both rows and inFile are empty. So a span of no length that
    // already had rows in the file still sends a write with no rows, which takes the place of
    // those rows.
    if (std::all_of(rows.begin(), rows.end(),
                    [](const HistoryRow& row) { return row.seconds == 0; }))
        rows.clear();
    return rows;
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
    connect(&cycle, &ReminderCycle::ticked, this, &HistoryRecorder::OnTicked);
}

HistoryRecorder::~HistoryRecorder()
{
    // Open spans are ended into m_waiting first, so WriteWaiting needs no open spans. Both calls
    // do nothing while disabled.
    FinishOpenSpans();
    WriteWaiting(false);
}

void HistoryRecorder::SetEnabled(bool enabled)
{
    if (enabled == m_bEnabled)
        return;
    if (!enabled)
    {
        // What ended while on is kept; the rows of what is still open go.
        ForEachOpenSpan(
            [this](HistoryKind, OpenSpan& span, const QDateTime&, const std::string&)
            {
                // A write with no rows, carrying the span's inFile, replaces the rows it had in
                // the file. This runs while m_bEnabled still is true, because WriteWaiting returns
                // at once when disabled.
                if (!span.inFile.empty())
                    m_waiting.push_back({{}, std::move(span.inFile)});
            });
        WriteWaiting(false);
    }
    m_bEnabled = enabled;
    // Spans open when it was turned on or off are half known: none is kept.
    m_windowStart = QDateTime();
    m_eyeBreakStart = QDateTime();
    m_active = m_break = m_pause = OpenSpan();
    m_holds.fill(OpenSpan());
    m_nActiveMinutes = 0;
    m_waiting.clear();
}

bool HistoryRecorder::IsStoreOpen() const
{
    return m_bStoreChecked;
}

bool HistoryRecorder::OpenStore(std::string* error)
{
    if (m_pStore == nullptr)
        m_pStore = m_strPath.empty() ? std::make_unique<HistoryStore>()
                                     : std::make_unique<HistoryStore>(m_strPath);
    // After a full check has passed, OpenAgain is tried first; if it fails, the full Open below
    // runs again.
    if (m_pStore->IsOpen() || (m_bStoreChecked && m_pStore->OpenAgain()))
        return true;
    m_bStoreChecked = false;
    std::string reason;
    switch (m_pStore->Open(m_clock(), &reason))
    {
    case HistoryStore::OpenStatus::Ready: break;
    case HistoryStore::OpenStatus::DamagedKeptAsBackup:
        emit problem(
            QStringLiteral("History file %1 damaged (%2): kept as %1.bak, a new one begins")
                .arg(QString::fromLocal8Bit(m_pStore->Path().c_str()),
                     QString::fromStdString(reason)));
        // The rows written before are in the old file.
        m_active.inFile.clear();
        m_break.inFile.clear();
        m_pause.inFile.clear();
        for (OpenSpan& hold : m_holds)
            hold.inFile.clear();
        break;
    case HistoryStore::OpenStatus::Failed:
        if (error != nullptr)
            *error = reason;
        return false;
    }
    // Set for a damaged file too, since a new file then is open.
    m_bStoreChecked = true;
    return true;
}

void HistoryRecorder::ForEachOpenSpan(
    const std::function<void(HistoryKind, OpenSpan&, const QDateTime&, const std::string&)>& take)
{
    const QDateTime now = m_clock();
    if (m_active.start.isValid())
        take(HistoryKind::Active, m_active, m_active.start.addSecs(60 * m_nActiveMinutes), {});
    if (m_break.start.isValid())
        take(HistoryKind::NaturalBreak, m_break, now, {});
    if (m_pause.start.isValid())
        take(HistoryKind::Pause, m_pause, now, {});
    for (std::size_t i = 0; i < m_holds.size(); ++i)
        if (m_holds[i].start.isValid())
            take(HistoryKind::Hold, m_holds[i], now, HoldReasonKey(static_cast<HoldReason>(i)));
}

void HistoryRecorder::WriteWaiting(bool withOpenSpans)
{
    if (!m_bEnabled)
        return;
    // The clear leaves m_waiting empty whatever the move left in it. The first `ended` entries are
    // spans that ended; open spans follow in the same order as `open`, which the loop after the
    // write relies on.
    std::vector<HistoryWrite> batch = std::move(m_waiting);
    m_waiting.clear();
    const std::size_t ended = batch.size();
    std::vector<OpenSpan*> open;
    if (withOpenSpans)
        ForEachOpenSpan(
            [&](HistoryKind kind, OpenSpan& span, const QDateTime& end, const std::string& reason)
            {
                // inFile is copied, not moved, so a failed write leaves the span with the ids it
                // already had.
                batch.push_back({SpanRows(kind, span.start, end, reason), span.inFile});
                open.push_back(&span);
            });
    if (batch.empty())
        return;
    std::string error;
    const bool written = OpenStore(&error) && m_pStore->Write(batch, &error);
    if (m_pStore != nullptr)
        m_pStore->Close(); // open for the moment of the write only
    if (written)
    {
        m_bWriteFailing = false;
        for (std::size_t i = 0; i < open.size(); ++i)
            open[i]->inFile = std::move(batch[ended + i].inFile);
        return;
    }
    // What goes on is written again at the next tick; what ended is lost.
    if (m_bWriteFailing && ended == 0)
        return;
    m_bWriteFailing = true;
    QString what;
    for (const HistoryWrite& write : batch)
        if (!write.rows.empty())
        {
            // Names the first write that has rows; if none has any, the line names no kind.
            what = QString::fromLatin1(HistoryKindName(write.rows.front().kind));
            break;
        }
    if (ended > 1)
        what += QStringLiteral(" and %1 more").arg(ended - 1);
    emit problem(
        QStringLiteral("History: %1 not recorded (%2)").arg(what, QString::fromStdString(error)));
    // Opened with its full check next time: the file may have been moved or mended.
    m_bStoreChecked = false;
}

void HistoryRecorder::Wait(HistoryWrite write)
{
    if (!m_bEnabled || (write.rows.empty() && write.inFile.empty()))
        return;
    m_waiting.push_back(std::move(write));
    // Once kMostWaiting writes wait, they go out at once rather than at the tick.
    if (m_waiting.size() >= kMostWaiting)
        WriteWaiting(true);
}

void HistoryRecorder::EndSpan(HistoryKind kind, OpenSpan& span, const QDateTime& end,
                              const std::string& reason)
{
    if (!span.start.isValid())
        return;
    // The span is reset before Wait because Wait may call WriteWaiting(true); if the span were
    // still open then, it would be sent twice.
    HistoryWrite write{SpanRows(kind, span.start, end, reason), std::move(span.inFile)};
    span = OpenSpan();
    Wait(std::move(write));
}

void HistoryRecorder::FlushActive()
{
    // The count is zeroed first, so the next counted minute starts a new stretch. With no stretch
    // open, EndSpan does nothing.
    const qint64 minutes = m_nActiveMinutes;
    m_nActiveMinutes = 0;
    EndSpan(HistoryKind::Active, m_active, m_active.start.addSecs(60 * minutes));
}

void HistoryRecorder::FinishOpenSpans()
{
    if (!m_bEnabled)
        return;
    const QDateTime now = m_clock();
    FlushActive();
    EndSpan(HistoryKind::NaturalBreak, m_break, now);
    EndSpan(HistoryKind::Pause, m_pause, now);
    for (std::size_t i = 0; i < m_holds.size(); ++i)
        EndSpan(HistoryKind::Hold, m_holds[i], now, HoldReasonKey(static_cast<HoldReason>(i)));
}

void HistoryRecorder::OnTicked()
{
    WriteWaiting(true);
}

void HistoryRecorder::OnPoemWindowWanted(bool preview)
{
    // A second call while the window is shown is ignored, so m_windowStart and the preview flag
    // keep their first values.
    if (!m_bEnabled || m_windowStart.isValid())
        return; // the window on screen only changed its mode
    if (!preview)
        FlushActive(); // the stretch at the computer ends with the reminder
    m_windowStart = m_clock();
    m_bWindowIsPreview = preview;
}

void HistoryRecorder::OnReminderEnded(ReminderCycle::ReminderEnd how)
{
    // Any value outside the cases stays ClosedEarly.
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
    // A reminder whose window was not seen (one that began while disabled) leaves no row.
    if (!m_windowStart.isValid())
        return;
    // A reminder counts however short it was.
    Wait({SplitAtMidnight(kind, m_windowStart, m_clock()), {}});
    m_windowStart = QDateTime();
}

void HistoryRecorder::OnEyeBreakStarted()
{
    if (m_bEnabled)
        m_eyeBreakStart = m_clock();
}

void HistoryRecorder::OnEyeBreakEnded(bool closedEarly)
{
    if (!m_bEnabled || !m_eyeBreakStart.isValid())
        return;
    // However short, as a reminder.
    Wait({SplitAtMidnight(closedEarly ? HistoryKind::EyeBreakClosedEarly : HistoryKind::EyeBreak,
                          m_eyeBreakStart, m_clock()),
          {}});
    m_eyeBreakStart = QDateTime();
}

void HistoryRecorder::OnEyeBreakDropped()
{
    // Dropped whatever m_bEnabled is: the start is forgotten and no row is written.
    m_eyeBreakStart = QDateTime();
}

void HistoryRecorder::OnMinuteCounted()
{
    if (!m_bEnabled)
        return;
    if (m_nActiveMinutes == 0)
        m_active.start = m_clock().addSecs(-60);
    ++m_nActiveMinutes;
}

void HistoryRecorder::OnNaturalBreakStarted(int minutesAgo)
{
    if (!m_bEnabled)
        return;
    // Back-dated by the idle minutes already passed when the break was seen.
    m_break.start = m_clock().addSecs(-60LL * minutesAgo);
    // The idle minutes before the break was seen were counted as minutes at
    // the computer: the stretch ends where the break began.
    if (m_nActiveMinutes > 0 && m_active.start.addSecs(60 * m_nActiveMinutes) > m_break.start)
        m_nActiveMinutes = std::max<qint64>(0, m_active.start.secsTo(m_break.start) / 60);
    FlushActive();
}

void HistoryRecorder::OnNaturalBreakEnded(int minutesAgo)
{
    if (!m_break.start.isValid())
        return;
    // The max keeps the end from falling before the start.
    const QDateTime back = std::max(m_break.start, m_clock().addSecs(-60LL * minutesAgo));
    EndSpan(HistoryKind::NaturalBreak, m_break, back);
}

void HistoryRecorder::OnStateChanged()
{
    if (!m_bEnabled)
        return;
    const QDateTime now = m_clock();
    // Pausing ends the stretch at the computer and opens a pause. A state change while already
    // paused keeps the pause open, and any change while not paused ends the pause, if there is
    // one.
    if (m_cycle.IsPaused() && !m_pause.start.isValid())
    {
        FlushActive();
        m_pause.start = now;
    }
    else if (!m_cycle.IsPaused())
        EndSpan(HistoryKind::Pause, m_pause, now);
}

void HistoryRecorder::OnHoldStarted(ReminderCycle::HoldReason reason)
{
    // at() throws std::out_of_range for a reason beyond the array, and it runs before the enabled
    // check.
    OpenSpan& hold = m_holds.at(static_cast<std::size_t>(reason));
    if (!m_bEnabled || hold.start.isValid())
        return;
    hold.start = m_clock();
    // Time off counts nothing: the stretch at the computer and a break away
    // from it both end where it begins.
    if (reason == HoldReason::OutsideWorkingHours)
    {
        FlushActive();
        EndSpan(HistoryKind::NaturalBreak, m_break, hold.start);
    }
}

void HistoryRecorder::OnHoldEnded(ReminderCycle::HoldReason reason)
{
    if (m_bEnabled)
        EndSpan(HistoryKind::Hold, m_holds.at(static_cast<std::size_t>(reason)), m_clock(),
                HoldReasonKey(reason));
}

bool HistoryRecorder::HasNoFile() const
{
    const std::string path = m_strPath.empty() ? HistoryStore::FilePath() : m_strPath;
    const QFileInfo file(QString::fromLocal8Bit(path.c_str()));
    // exists() follows links, so the symlink check keeps a dangling link from reading as no file.
    // Once the store has been checked in this run, the answer is false.
    return !m_bStoreChecked && !file.exists() && !file.isSymLink();
}

bool HistoryRecorder::Clear(std::string* error)
{
    // What waits is history too, and what is open starts afresh in the file.
    m_waiting.clear();
    ForEachOpenSpan([](HistoryKind, OpenSpan& span, const QDateTime&, const std::string&)
                    { span.inFile.clear(); });
    if (HasNoFile())
        return true; // nothing to empty, and no file made for it
    const bool cleared = OpenStore(error) && m_pStore->Clear(error);
    // OpenStore always runs here, so m_pStore exists to close.
    m_pStore->Close();
    return cleared;
}

bool HistoryRecorder::ReadDays(const QDate& from, const QDate& to, std::vector<HistoryDay>& days,
                               std::string* error)
{
    days.clear();
    // Writes what waits, and open spans as far as they reach, so the sums include everything up to
    // now.
    WriteWaiting(true);
    if (HasNoFile())
        return true; // nothing recorded yet, and no file made for a look
    const bool read = OpenStore(error) && m_pStore->ReadDays(from, to, days, error);
    m_pStore->Close();
    return read;
}
