#pragma once

#include <QObject>

#include <functional>
#include <optional>

class ReminderCycle;

// Short breaks for the eyes between the poem reminders, counted on the
// reminder cycle's minutes: what pauses, holds or ends its count does the same
// here. Off until the settings turn it on. It only says when a window should
// show; the composition root owns the window and reports its end.
class EyeBreakCycle final : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        bool on = false;
        int everyMinutes = 20; // minutes at the computer between two
        int seconds = 20;      // how long one lasts
    };
    // Idle this long is a lull: nobody is typing or moving the pointer.
    static constexpr qint64 kLullMs = 2000;
    // A due eye break waits for a lull no longer than this.
    static constexpr qint64 kMaxLullWaitMs = 30000;
    // No eye break this close before a poem reminder.
    static constexpr int kQuietMinutesBeforeReminder = 2;

    // Milliseconds since the last input; none where the desktop cannot tell.
    using IdleSource = std::function<std::optional<qint64>()>;
    // Milliseconds on a clock that never goes back.
    using SteadyClock = std::function<qint64()>;

    explicit EyeBreakCycle(ReminderCycle& cycle, QObject* parent = nullptr);

    void SetSettings(const Settings& settings);
    const Settings& GetSettings() const { return m_settings; }
    void SetIdleSource(IdleSource source) { m_idleSource = std::move(source); }
    void SetClock(SteadyClock clock) { m_clock = std::move(clock); }

    // Asked about once a second while a due eye break waits for a lull;
    // false once it waits no more (shown or given up).
    bool CheckLull();
    // The window is gone, by itself at its end or closed early.
    void EyeBreakClosed(bool closedEarly);

    bool IsWaitingForLull() const { return m_bWaiting; }
    bool IsShowing() const { return m_bShowing; }
    int Count() const { return m_nCount; }
    // Minutes at the computer until the next one; none while off.
    std::optional<int> MinutesToNext() const;
    // ... as the status tells it: -1 while none is on its way (off, paused,
    // time off, a break on screen) or when the poem reminder comes first,
    // which starts the count over.
    int MinutesToNextShown() const;
    // One now, asked for (a script, the command line), whether eye breaks
    // are on or not; false while a break of either kind is on screen.
    bool TakeNow();

signals:
    // Due, and waiting for a lull: time to start asking CheckLull.
    void lullWaitStarted();
    void eyeBreakWanted(int seconds);
    // The window on screen must go at once (a poem reminder, a pause); it
    // counts as over, and no end is to be reported.
    void eyeBreakDropped();
    // One ended, and how; for whoever keeps a record.
    void eyeBreakFinished(bool closedEarly);

private:
    void OnMinuteCounted();
    void StartOver();
    void Show();
    void StopWaiting();
    // The eye break on screen goes without an end of its own.
    void DropShowing();
    std::optional<qint64> Idle() const { return m_idleSource ? m_idleSource() : std::nullopt; }

    ReminderCycle& m_cycle;
    Settings m_settings;
    IdleSource m_idleSource;
    SteadyClock m_clock;
    int m_nCount = 0;
    bool m_bWaiting = false;
    qint64 m_waitStartMs = 0;
    bool m_bShowing = false;
    bool m_bWasTimeOff = false;
};
