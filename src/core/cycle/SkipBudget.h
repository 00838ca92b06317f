#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>
#include <optional>
#include <string>

// How many breaks a day the user may close early. Off, every break closes at
// once as always. Once the day's budget is spent, a poem window closes only
// after half its life time and an eye break only at its end. A new day (by
// the local wall clock) brings the whole budget back.
class SkipBudget final
{
public:
    using Clock = std::function<QDateTime()>;
    enum class Kind
    {
        Poem,
        EyeBreak,
    };

    void SetClock(Clock clock) { m_clock = std::move(clock); }
    void SetRules(bool on, int skipsADay);
    bool IsOn() const { return m_bOn; }

    // Skips left today; none while off.
    std::optional<int> SkipsLeft();
    // Whether a break of that kind, on screen for elapsedMs of its lifeMs,
    // may close now; true while off or while the budget lasts.
    bool MayClose(Kind kind, qint64 elapsedMs, qint64 lifeMs);
    // A break was closed early: one skip less today (none while off). False
    // when the day's count could not be kept in its file (error says why).
    bool UseSkip(std::string* error = nullptr);

    // The day's spent skips are kept in this file, so that a restart does
    // not give the budget back; read at the first use while on. Without one
    // they live in memory only.
    void SetFile(std::string path) { m_strFile = std::move(path); }
    static constexpr const char* kFileName = "SkipsToday.xml";
    static std::string FilePath();

private:
    void RenewOnNewDay();
    void LoadOnce();

    Clock m_clock;
    bool m_bOn = false;
    int m_nPerDay = 3;
    int m_nUsed = 0;
    QDate m_day;
    std::string m_strFile;
    bool m_bLoaded = false;
};
