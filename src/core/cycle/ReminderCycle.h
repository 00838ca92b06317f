#pragma once

#include <QObject>

#include <functional>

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

    int Count() const { return m_nCount; }
    bool IsPreview() const { return m_bPreview; }
    int GetAlertMode() const { return m_nAlertMode; }
    // What the remaining-minutes text shows: interval minus count, at least 0.
    int RemainingMinutes() const;
    // The number an alert of the current mode carries, never below 0.
    int AlertMinutes() const;

signals:
    void remainingChanged();
    void poemWindowWanted(bool preview);
    void poemWindowEnded();
    void alertDue();
    // A reminder (not a preview) ended: the main window goes out of the way.
    void reminderFinished();

private:
    Times CurrentTimes() const;

    MinuteTimer* m_pTimer;
    TimesSource m_timesSource;
    int m_nCount = 0;
    bool m_bPreview = false;
    int m_nAlertMode = AlertMode_Reminder;
};
