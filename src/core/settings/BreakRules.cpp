/*
 * Reads and writes the break rules file through one table of sixteen fields, each with its element
 * name, default, getter and range-applying setter. The constructor, Load and Save all walk that
 * table, so a field added there is defaulted, read and written at once. Every value, whether from
 * the file or the defaults, passes its setter's range. Numbers are read strictly: a word in place
 * of one keeps the default and logs.
 */
#include "core/settings/BreakRules.h"

#include "core/settings/SettingsFile.h"
#include "core/support/FileWrite.h"
#include "core/support/LogFile.h"
#include "platform/files/ProgramPaths.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace
{
// The value attribute of a child element, when both are there.
const char* ChildValue(const TiXmlElement* root, const char* name)
{
    // A null root or a missing element gives null, which ReadField takes as a missing field.
    const TiXmlElement* element = root != nullptr ? root->FirstChildElement(name) : nullptr;
    return element != nullptr ? element->Attribute("value") : nullptr;
}

// A whole decimal number, white space around it allowed; one beyond int is
// held at int's end, never wrapped. False for anything else ("abc", "true",
// "12 minutes"), which atoi would have read as 0 or 12.
bool ReadWholeNumber(const char* text, int& number)
{
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // No digits at all; leading white space has already been skipped by strtoll.
    if (end == text)
        return false;
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    if (*end != '\0')
        return false;
    // For example "99999999999" becomes INT_MAX here, and the field's setter then holds it at its
    // own range, 60 for NaturalBreak.
    number = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    return true;
}

// The field's number in the file; a missing one keeps fallback silently, a
// word where the number belongs keeps it with a log line.
int ReadField(const TiXmlElement* root, const char* name, int fallback)
{
    const char* value = ChildValue(root, name);
    if (value == nullptr)
        return fallback;
    // ReadWholeNumber writes number only on success, so a failed read leaves the fallback.
    int number = fallback;
    if (!ReadWholeNumber(value, number))
        WriteLog("Rules file %s: %s is not a number, took its default %d", BreakRules::kFileName,
                 name, fallback);
    return number;
}

void AddValue(TiXmlElement* root, const char* name, int value)
{
    // LinkEndChild hands the element to the document, which deletes it.
    auto* element = new TiXmlElement(name);
    element->SetAttribute("value", value);
    root->LinkEndChild(element);
}
} // namespace

// The order here is the file's element order and matches the Row values; the table holds sixteen
// entries.
const BreakRules::Field BreakRules::kFields[16] = {
    {"NaturalBreak", 5, [](const BreakRules& r) { return r.naturalBreakMinutes; },
     [](BreakRules& r, int v) { r.SetNaturalBreakMinutes(v); }},
    {"HoldForFullScreen", 1, [](const BreakRules& r) { return r.holdForFullScreen ? 1 : 0; },
     [](BreakRules& r, int v) { r.holdForFullScreen = v != 0; }},
    {"FollowPointer", 1, [](const BreakRules& r) { return r.followPointer ? 1 : 0; },
     [](BreakRules& r, int v) { r.followPointer = v != 0; }},
    {"KeepHistory", 1, [](const BreakRules& r) { return r.keepHistory ? 1 : 0; },
     [](BreakRules& r, int v) { r.keepHistory = v != 0; }},
    {"HoldForCalls", 1, [](const BreakRules& r) { return r.holdForCalls ? 1 : 0; },
     [](BreakRules& r, int v) { r.holdForCalls = v != 0; }},
    {"HoldForDoNotDisturb", 1, [](const BreakRules& r) { return r.holdForDoNotDisturb ? 1 : 0; },
     [](BreakRules& r, int v) { r.holdForDoNotDisturb = v != 0; }},
    {"WorkingHours", 0, [](const BreakRules& r) { return r.workingHours ? 1 : 0; },
     [](BreakRules& r, int v) { r.workingHours = v != 0; }},
    // Monday to Friday, 09:00 to 18:00.
    {"WorkDays", 0x1f, [](const BreakRules& r) { return r.workDays; },
     [](BreakRules& r, int v) { r.workDays = std::clamp(v, 0, kAllWorkDays); }},
    {"WorkFrom", 9 * 60, [](const BreakRules& r) { return r.workFromMinute; },
     [](BreakRules& r, int v) { r.workFromMinute = std::clamp(v, 0, kLastMinuteOfDay); }},
    {"WorkTo", 18 * 60, [](const BreakRules& r) { return r.workToMinute; },
     [](BreakRules& r, int v) { r.workToMinute = std::clamp(v, 0, kLastMinuteOfDay); }},
    // A choice this version does not know (a later one's) shows as before.
    {"ShowOnMonitors", kPointerMonitor, [](const BreakRules& r) { return r.showOnMonitors; },
     [](BreakRules& r, int v)
     { r.showOnMonitors = v >= kPointerMonitor && v <= kDimOthers ? v : kPointerMonitor; }},
    {"EyeBreaks", 0, [](const BreakRules& r) { return r.eyeBreaks ? 1 : 0; },
     [](BreakRules& r, int v) { r.eyeBreaks = v != 0; }},
    {"EyeBreakEvery", 20, [](const BreakRules& r) { return r.eyeBreakEvery; },
     [](BreakRules& r, int v)
     { r.eyeBreakEvery = std::clamp(v, kMinEyeBreakEvery, kMaxEyeBreakEvery); }},
    {"EyeBreakSeconds", 20, [](const BreakRules& r) { return r.eyeBreakSeconds; },
     [](BreakRules& r, int v)
     { r.eyeBreakSeconds = std::clamp(v, kMinEyeBreakSeconds, kMaxEyeBreakSeconds); }},
    {"SkipBudget", 0, [](const BreakRules& r) { return r.skipBudget ? 1 : 0; },
     [](BreakRules& r, int v) { r.skipBudget = v != 0; }},
    {"SkipsADay", 3, [](const BreakRules& r) { return r.skipsADay; },
     [](BreakRules& r, int v) { r.skipsADay = std::clamp(v, 0, kMaxSkipsADay); }},
};

BreakRules::BreakRules()
{
    // Defaults go through the setters too, so they obey the same ranges as file values.
    for (const Field& field : kFields)
        field.set(*this, field.defaultValue);
}

void BreakRules::SetNaturalBreakMinutes(int minutes)
{
    naturalBreakMinutes = std::clamp(minutes, 0, kMaxNaturalBreak);
}

std::string BreakRules::FilePath()
{
    return GetDataDirectory() + kFileName;
}

bool BreakRules::Load()
{
    // Both callbacks reset to the defaults first, so nothing from an earlier load or edit
    // survives; the second one, for a file that could not be used, writes those defaults out.
    return LoadSettingsFile(
        FilePath(), "Rules file", kFileName,
        [this](const TiXmlDocument& document)
        {
            // What the file leaves out keeps its default.
            *this = BreakRules();
            const TiXmlElement* root = document.RootElement();
            for (const Field& field : kFields)
                field.set(*this, ReadField(root, field.name, field.defaultValue));
            return true;
        },
        [this]
        {
            *this = BreakRules();
            return Save();
        });
}

bool BreakRules::Save() const
{
    // Rebuilds the whole file in table order from the getters, with booleans as 1 or 0, so unknown
    // elements in the old file are not kept.
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* root = new TiXmlElement("BreakRules");
    document.LinkEndChild(root);
    for (const Field& field : kFields)
        AddValue(root, field.name, field.get(*this));
    return SaveXmlDocument(document, FilePath());
}
