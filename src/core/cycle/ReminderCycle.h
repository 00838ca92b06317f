#pragma once

#include "core/cycle/WorkingHours.h"

#include <QDateTime>
#include <QObject>

#include <array>
#include <functional>
#include <optional>

class MinuteTimer;

enum AlertMode
{
    AlertMode_Reminder = 0,
    AlertMode_Preview = 1,
    AlertMode_Startup = 2,
};

// The reminder cycle without any window: the minutes counted, preview mode
// and the mode of the next alert. It says through signals what the windows
// should do; the main settings page connects them to the poem window and
// the alerts.
class ReminderCycle final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimerPeriodMs = 60000;

    // How a poem window ended, for whoever keeps a record of it.
    enum class ReminderEnd
    {
        LifeTimeOver, // stayed its whole life time
        ClosedEarly,  // Escape, the close box, a pause
        Postponed,
        Preview, // a preview, not a reminder
    };
    Q_ENUM(ReminderEnd)
    // Why a due reminder waits, in the order the reasons are asked: the
    // cheap ones first, since each source answers within a bounded wait.
    // Time off is no hold (nothing counts), but is told the same way.
    enum class HoldReason
    {
        None,
        Meeting,
        FullScreen,
        DoNotDisturb,
        Microphone,
        Camera,
        OutsideWorkingHours,
    };
    Q_ENUM(HoldReason)
    // The reason in English, for the log.
    static const char* HoldReasonText(HoldReason reason);

    struct Times
    {
        int interval = 40; // minutes at the computer before a reminder
        int life = 3;      // minutes the reminder stays
    };
    using TimesSource = std::function<Times()>;

    // The timer's timeout is a tick; the cycle restarts it at every tick.
    explicit ReminderCycle(MinuteTimer* timer, QObject* parent = nullptr);

    // Where the interval and life time come from, asked afresh at every use.
    void SetTimesSource(TimesSource source) { m_timesSource = std::move(source); }

    // Rules of this program's own beyond the plain cycle; all off until set.
    struct Rules
    {
        int naturalBreakMinutes = 0; // idle this long is a break; 0: off
        bool holdForFullScreen = false;
        bool holdForCalls = false; // microphone or camera in use
        bool holdForDoNotDisturb = false;
        WorkingHours workingHours{};
        bool postponeOnce = false; // a reminder may be postponed only once
    };
    // Minutes the user has been idle; none where no source can tell.
    using IdleSource = std::function<std::optional<int>()>;
    // Whether the active window is full screen.
    using FullScreenSource = std::function<bool()>;
    // Whether one reason to hold a due reminder is there now; asked only
    // when a reminder falls due and the reason's rule is on.
    using HoldSource = std::function<bool()>;
    using Clock = std::function<QDateTime()>;
    // Milliseconds on a clock that never goes back.
    using SteadyClock = std::function<qint64()>;
    // Working hours apply at once: the tray tells time off from the start.
    void SetRules(const Rules& rules);
    const Rules& GetRules() const { return m_rules; }
    void SetIdleSource(IdleSource source) { m_idleSource = std::move(source); }
    void SetFullScreenSource(FullScreenSource source)
    {
        SetHoldSource(HoldReason::FullScreen, std::move(source));
    }
    // The meeting and time off are the cycle's own; the others come from here.
    void SetHoldSource(HoldReason reason, HoldSource source);
    // The wall clock, only for the time a pause ends as the user reads it:
    // the date setting moves it, so nothing is measured on it.
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // The clock the minutes of a pause run on: the date setting cannot move
    // it, and it runs on while the machine sleeps. Without it a timed pause
    // lasts until Resume.
    void SetBootClock(SteadyClock clock) { m_bootClock = std::move(clock); }
    // A clock like the boot clock that stops while the machine sleeps: how far
    // the boot clock ran ahead of it between two ticks was spent suspended,
    // which counts as idle for its length.
    void SetAwakeClock(SteadyClock clock) { m_awakeClock = std::move(clock); }

    // The count back to 0 when asked, and the timer started afresh.
    void Restart(bool resetCount);
    void Stop();
    // One minute: the count grows, and the reminder opens, is announced or
    // ends as the count reaches the interval and the life time.
    void Tick();
    // A reminder (or a preview) is to be shown; the window opens unless one
    // is open already, whose mode then changes.
    void Show(bool preview);
    // The poem window is gone, by Escape, at its end or with the program.
    // Outside a preview the count starts again.
    void PoemClosed();
    void SetAlertMode(int mode) { m_nAlertMode = mode; }

    // No counting and no reminder for that many minutes (0: until Resume);
    // a reminder on screen goes first.
    void Pause(int minutes);
    void Resume();
    // A real reminder at once, as if the interval had just run out.
    void TakeBreakNow();
    // The reminder on screen goes, and comes back in that many minutes.
    void Postpone(int minutes);
    // A reminder is on screen and may be postponed (again).
    bool CanPostpone() const;
    // A reminder due from now on waits for the meeting to end, after that
    // many minutes (0: until EndMeeting); the count goes on meanwhile.
    void StartMeeting(int minutes);
    void EndMeeting();

    bool IsPaused() const { return m_bPaused; }
    // When a timed pause ends, as the wall clock read when it began; not valid
    // for a pause until Resume or without the clocks.
    QDateTime PausedUntil() const { return m_pausedUntil; }
    // A reminder is due but waits for a hold to end.
    bool IsHolding() const { return m_hold != HoldReason::None; }
    // What the tray and the status tell: the meeting while there is one,
    // else time off, else why a due reminder waits (None when it does not).
    HoldReason GetHoldReason() const;
    // The first reason there is now to hold a break that falls due (the
    // meeting, then the sources whose rules are on); asks the sources.
    HoldReason HoldNow() { return AskHolds(); }
    bool IsInMeeting() const { return m_bInMeeting; }
    // When a timed meeting ends, by the wall clock when it began; not valid
    // for one until EndMeeting.
    QDateTime MeetingUntil() const { return m_meetingUntil; }
    // Outside working hours: nothing counts and no reminder comes.
    bool IsTimeOff() const { return m_bTimeOff; }
    // When working time starts again; not valid when it never does.
    QDateTime TimeOffUntil() const;
    bool IsInNaturalBreak() const { return m_bInNaturalBreak; }
    bool IsReminderShowing() const;

    int Count() const { return m_nCount; }
    // The interval and life time as the source gives them now.
    Times GetTimes() const { return CurrentTimes(); }
    bool IsPreview() const { return m_bPreview; }
    int GetAlertMode() const { return m_nAlertMode; }
    // What the remaining-minutes text shows: interval minus count, at least 0.
    int RemainingMinutes() const;
    // The number an alert of the current mode carries, never below 0.
    int AlertMinutes() const;

signals:
    void remainingChanged();
    // The reminder falls due at the next tick, unless a rule holds it back:
    // time to get its window ready, so it appears at once.
    void reminderNear();
    void poemWindowWanted(bool preview);
    void poemWindowEnded();
    void alertDue();
    // A reminder (not a preview) ended: the main window goes out of the way.
    void reminderFinished();
    // Paused, resumed, holding or in a natural break: the tray's words change.
    void stateChanged();
    // The poem window is gone, and how; before reminderFinished.
    void reminderEnded(ReminderCycle::ReminderEnd how);
    // One more minute at the computer was counted.
    void minuteCounted();
    // Idle long enough to be a break, which began that many minutes ago.
    void naturalBreakStarted(int minutesAgo);
    // Back from it, since that many minutes.
    void naturalBreakEnded(int minutesAgo);
    // A hold (or time off) began or ended; one signal each, for the log.
    void holdStarted(ReminderCycle::HoldReason reason);
    void holdEnded(ReminderCycle::HoldReason reason);
    // A minute tick is over, whatever it counted or changed.
    void ticked();

private:
    // The tick's work, before ticked().
    void CountTick();
    Times CurrentTimes() const;
    // Whether this tick stops before the count: paused, idle or holding.
    bool RulesStopTick(const Times& times);
    // Whole minutes spent suspended since the last tick.
    int MinutesSuspended();
    void SetHold(HoldReason reason);
    // The first reason there is to hold a due reminder now.
    HoldReason AskHolds();
    bool RuleOn(HoldReason reason) const;
    // A timed meeting over on the boot clock ends here.
    void ExpireMeeting();
    // The end of a pause or meeting that many minutes from now: on the boot
    // clock, and as the wall clock reads it; none for 0 or without clocks.
    void SetTimedEnd(int minutes, std::optional<qint64>& endMs, QDateTime& until) const;
    // Enters or leaves time off as the wall clock and the rule say.
    void UpdateTimeOff();

    MinuteTimer* m_pTimer;
    TimesSource m_timesSource;
    int m_nCount = 0;
    bool m_bPreview = false;
    int m_nAlertMode = AlertMode_Reminder;

    Rules m_rules;
    IdleSource m_idleSource;
    static constexpr std::size_t kHoldReasons = 7;
    std::array<HoldSource, kHoldReasons> m_holdSources;
    Clock m_clock;
    SteadyClock m_bootClock;
    SteadyClock m_awakeClock;
    // Boot clock minus awake clock at the last tick: the time asleep so far.
    std::optional<qint64> m_asleepMs;
    bool m_bPaused = false;
    std::optional<qint64> m_pauseEndMs; // on the boot clock
    QDateTime m_pausedUntil;
    HoldReason m_hold = HoldReason::None;
    bool m_bInMeeting = false;
    std::optional<qint64> m_meetingEndMs; // on the boot clock
    QDateTime m_meetingUntil;
    bool m_bTimeOff = false;
    bool m_bInNaturalBreak = false;
    // How the reminder on screen ends unless its time or a postponement says otherwise.
    ReminderEnd m_nextEnd = ReminderEnd::ClosedEarly;
    // The reminder on screen is one that was postponed already.
    bool m_bPostponedOnce = false;
};
