#pragma once

#include "core/cycle/ReminderCycle.h"
#include "core/history/HistoryEvent.h"

#include <QDateTime>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HistoryStore;

// Keeps the break history: watches the reminder cycle and records each event
// (a reminder and how it ended, a preview, a natural break, a pause, a hold,
// a stretch of minutes at the computer). What ended is written at the next
// minute tick, all in one transaction, together with what still goes on as
// far as it went: a crash loses at most a minute, and a flood of events costs
// one write at the tick (or one for every kMostWaiting). Spans of no length
// are not kept. The file is opened for the moment of each write only, the
// first time at the first event. A failure costs a log line (problem()),
// never a reminder.
class HistoryRecorder final : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    // The store is made at the first use; tests give their own path.
    HistoryRecorder(ReminderCycle& cycle, Clock clock, std::string path = {},
                    QObject* parent = nullptr);
    // What is still open (a pause, a stretch at the computer) ends here, and
    // everything is written.
    ~HistoryRecorder() override;

    // Off: nothing more is written, and what was open is forgotten (its rows
    // so far go); what had ended is written first.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }

    // Empties the history, with what waits to be written; false (with the
    // reason) when it could not.
    bool Clear(std::string* error = nullptr);
    // The sums of every day from..to, up to now.
    bool ReadDays(const QDate& from, const QDate& to, std::vector<HistoryDay>& days,
                  std::string* error = nullptr);
    // Whether the file has been opened in this run.
    bool IsStoreOpen() const;

    // What the cycle says by its watchers' hand; public for the wiring.
    void OnPoemWindowWanted(bool preview);
    void OnReminderEnded(ReminderCycle::ReminderEnd how);
    void OnMinuteCounted();
    void OnNaturalBreakStarted(int minutesAgo);
    void OnNaturalBreakEnded(int minutesAgo);
    void OnStateChanged();
    void OnHoldStarted(ReminderCycle::HoldReason reason);
    void OnHoldEnded(ReminderCycle::HoldReason reason);
    // Writes what waits, and what goes on as far as it went.
    void OnTicked();
    // The eye breaks, which the cycle does not know of: one shows, ends (by
    // itself or closed early), or goes without an end of its own (a
    // reminder came, a pause), which is no eye break to keep.
    void OnEyeBreakStarted();
    void OnEyeBreakEnded(bool closedEarly);
    void OnEyeBreakDropped();

signals:
    // One English line for the log.
    void problem(const QString& line);

private:
    // A span that goes on: where it began (valid while it does), and the rows
    // the writes so far left for it in the file.
    struct OpenSpan
    {
        QDateTime start;
        std::vector<HistoryRowInFile> inFile;
    };
    // So many ended spans wait at most; then they are written at once.
    static constexpr std::size_t kMostWaiting = 256;

    // Opens the file for a write or a read: the first time with its full
    // check, then as it is while it still is the file checked.
    bool OpenStore(std::string* error);
    // No history file yet (nor anything in its place), none open.
    bool HasNoFile() const;
    // The span ends at `end`: its rows wait for the next write.
    void EndSpan(HistoryKind kind, OpenSpan& span, const QDateTime& end,
                 const std::string& reason = {});
    void Wait(HistoryWrite write);
    // Writes what waits and, when asked, what is open as far as it went.
    void WriteWaiting(bool withOpenSpans);
    void FlushActive();
    void FinishOpenSpans();
    // Every open span with its kind, reason and where it reaches now.
    void ForEachOpenSpan(const std::function<void(HistoryKind, OpenSpan&, const QDateTime&,
                                                  const std::string&)>& take);

    ReminderCycle& m_cycle;
    Clock m_clock;
    std::string m_strPath;
    std::unique_ptr<HistoryStore> m_pStore;
    // Whether the file was opened and checked in this run (and no write
    // failed since).
    bool m_bStoreChecked = false;
    bool m_bEnabled = true;
    // The last write failed: the next failure with nothing lost is no news.
    bool m_bWriteFailing = false;
    std::vector<HistoryWrite> m_waiting;

    // Valid while the window is on screen.
    QDateTime m_windowStart;
    bool m_bWindowIsPreview = false;
    QDateTime m_eyeBreakStart; // valid while one is on screen
    OpenSpan m_active;
    qint64 m_nActiveMinutes = 0;
    OpenSpan m_break;
    OpenSpan m_pause;
    // One span a reason: a meeting and time off may overlap.
    std::array<OpenSpan,
               static_cast<std::size_t>(ReminderCycle::HoldReason::OutsideWorkingHours) + 1>
        m_holds;
};
