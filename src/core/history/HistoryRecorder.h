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

// Keeps the break history: watches the reminder cycle and writes each event
// when it ends (a reminder and how it ended, a preview, a natural break, a
// pause, a hold, a stretch of minutes at the computer). The file is opened
// at the first event, not before. A failure costs a log line (problem()),
// never a reminder.
class HistoryRecorder final : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    // The store is made at the first use; tests give their own path.
    HistoryRecorder(ReminderCycle& cycle, Clock clock, std::string path = {},
                    QObject* parent = nullptr);
    // What is still open (a pause, a stretch at the computer) ends here.
    ~HistoryRecorder() override;

    // Off: nothing more is written and what was open is forgotten.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }

    // Empties the history; false (with the reason) when it could not.
    bool Clear(std::string* error = nullptr);
    // The sums of every day from..to.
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

signals:
    // One English line for the log.
    void problem(const QString& line);

private:
    bool EnsureStore(std::string* error);
    // No history file yet (nor anything in its place), none open.
    bool HasNoFile() const;
    void Write(const std::vector<HistoryRow>& rows);
    void WriteSpan(HistoryKind kind, QDateTime& start, const QDateTime& end,
                   const std::string& reason = {});
    void FlushActive();
    void FinishOpenSpans();

    ReminderCycle& m_cycle;
    Clock m_clock;
    std::string m_strPath;
    std::unique_ptr<HistoryStore> m_pStore;
    bool m_bEnabled = true;

    // Each is valid while its span is open.
    QDateTime m_windowStart;
    bool m_bWindowIsPreview = false;
    QDateTime m_activeStart;
    qint64 m_nActiveMinutes = 0;
    QDateTime m_breakStart;
    QDateTime m_pauseStart;
    // One span a reason: a meeting and time off may overlap.
    std::array<QDateTime, static_cast<std::size_t>(ReminderCycle::HoldReason::OutsideWorkingHours) + 1>
        m_holdStarts;
};
