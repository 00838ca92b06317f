#pragma once

#include <string>

// The program's own break rules, kept in "BreakRules.xml" beside the settings
// file so that "HealthSetting.xml" keeps its layout byte for byte.
struct BreakRules
{
    static constexpr const char* kFileName = "BreakRules.xml";
    static constexpr int kMaxNaturalBreak = 60;

    int naturalBreakMinutes = 5; // idle this long counts as a break; 0: off
    bool holdForFullScreen = true;
    bool followPointer = true; // reminders on the monitor with the pointer

    // Out-of-range minutes are held at the nearest end, as the page does.
    void SetNaturalBreakMinutes(int minutes);

    // Reads the file beside the executable. Missing or damaged (a damaged
    // one is kept as BreakRules.xml.bak first), it is written from the
    // defaults. False when it could not be read nor written.
    bool Load();
    bool Save() const;
    static std::string FilePath();
};
