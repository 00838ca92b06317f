#pragma once

#include <string>

// The program's own break rules, kept in "BreakRules.xml" beside the settings
// file so that "HealthSetting.xml" keeps its layout byte for byte.
struct BreakRules
{
    static constexpr const char* kFileName = "BreakRules.xml";
    static constexpr int kMaxNaturalBreak = 60;
    static constexpr int kAllWorkDays = 0x7f; // one bit a day, Monday the lowest
    static constexpr int kLastMinuteOfDay = 24 * 60 - 1;
    static constexpr int kMinEyeBreakEvery = 5;
    static constexpr int kMaxEyeBreakEvery = 60;
    static constexpr int kMinEyeBreakSeconds = 10;
    static constexpr int kMaxEyeBreakSeconds = 120;
    static constexpr int kMaxSkipsADay = 20;

    // Where a reminder shows.
    enum Monitors
    {
        kPointerMonitor = 0, // the monitor with the pointer (or the primary one)
        kEveryMonitor = 1,   // a poem window on each monitor
        kDimOthers = 2,      // the poem on one monitor, the others dimmed
    };

    // One field as the file holds it: a whole number in the value attribute
    // of its element. set applies the field's range.
    struct Field
    {
        const char* name;
        int defaultValue;
        int (*get)(const BreakRules&);
        void (*set)(BreakRules&, int);
    };
    // Every field, in the file's order.
    static const Field kFields[16];
    // The rows of kFields, for whoever shows one field in a control of its own.
    enum Row
    {
        kNaturalBreakRow = 0,
        kHoldRow = 1,
        kFollowRow = 2,
        kKeepHistoryRow = 3,
        kCallsRow = 4,
        kDoNotDisturbRow = 5,
        kWorkingHoursRow = 6,
        kWorkDaysRow = 7,
        kWorkFromRow = 8,
        kWorkToRow = 9,
        kShowOnMonitorsRow = 10,
        kEyeBreaksRow = 11,
        kEyeBreakEveryRow = 12,
        kEyeBreakSecondsRow = 13,
        kSkipBudgetRow = 14,
        kSkipsADayRow = 15,
    };

    // Each field at its default.
    BreakRules();

    int naturalBreakMinutes; // idle this long counts as a break; 0: off
    bool holdForFullScreen;
    bool followPointer; // reminders on the monitor with the pointer
    bool keepHistory;   // breaks recorded in History.sqlite
    bool holdForCalls;  // while the microphone or a camera is in use
    bool holdForDoNotDisturb;
    bool workingHours;  // outside them nothing counts
    int workDays;       // bits as kAllWorkDays
    int workFromMinute; // minutes after midnight
    int workToMinute;   // before the start: the range ends the next day
    int showOnMonitors; // a Monitors value
    bool eyeBreaks;      // short breaks for the eyes between reminders
    int eyeBreakEvery;   // minutes at the computer
    int eyeBreakSeconds;
    bool skipBudget;     // only so many breaks a day close early
    int skipsADay;

    // Out-of-range minutes are held at the nearest end, as the page does.
    void SetNaturalBreakMinutes(int minutes);

    // Reads the file beside the executable. Missing or damaged (a damaged
    // one is kept as BreakRules.xml.bak first), it is written from the
    // defaults. False when it could not be read nor written.
    bool Load();
    bool Save() const;
    static std::string FilePath();
};
