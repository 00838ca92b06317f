#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// How a command of the program's command line ends.
enum ControlExit
{
    ControlExit_Done = 0,
    ControlExit_Failed = 1,          // the output could not be written
    ControlExit_Usage = 2,           // a bad command line; the message names the argument
    ControlExit_NotRunning = 3,      // no copy of this user runs in this session
    ControlExit_Refused = 4,         // the running copy said no, with its reason
    ControlExit_NotAnswering = 5,    // a copy runs but gave no answer in time
    ControlExit_BusNotAnswering = 6, // the session bus itself gave no answer in time
};

// One command on the program's command line, as parsed.
struct ControlCommand
{
    enum Action
    {
        Help,
        Version,
        Status,
        BreakNow,
        Pause,
        Resume,
        Postpone,
        Quit,
        StartMeeting,
        EndMeeting,
        History,
    };
    Action action = Help;
    int minutes = 0; // Pause, StartMeeting: 0 until ended; Postpone: the minutes
    bool json = false;
    bool watch = false;
    bool eye = false; // BreakNow: an eye break rather than the reminder
    // The arguments after the word of a command that reads its own.
    QStringList ownArguments;
};

// A row of the command table: what --help lists and the parser accepts.
struct ControlCommandRow
{
    const char* name;
    ControlCommand::Action action;
    const char* arguments; // as --help shows them
    const char* summary;
    enum Duration
    {
        NoDuration,
        OptionalDuration,
    } duration;
    int defaultMinutes;      // without a duration
    bool takesStatusOptions; // --json, --watch
    bool readsOwnArguments;  // everything after its word is its own
};
const std::vector<ControlCommandRow>& ControlCommandTable();

// Whether these arguments (the program's name left out) ask for a command
// rather than the program itself: the first one is a command word, --help or
// --version. Anything else (options of the toolkit, --in-data-folder)
// starts the program as before.
bool IsControlCommandLine(const QStringList& arguments);

// Parses a command line (the program's name left out); on a usage error the
// reason names the bad argument.
bool ParseControlCommand(const QStringList& arguments, ControlCommand* command,
                         std::string* error = nullptr);

// What --help prints: the commands of the table, the durations, the exit codes.
QString ControlHelpText();
