#pragma once

#include <QString>
#include <QVariantMap>

// The names the running program is reached by on the session bus.
namespace control
{
inline const QString kBusService = QStringLiteral("org.kindrest.Kindrest");
inline const QString kBusPath = QStringLiteral("/org/kindrest/Kindrest");
inline const QString kBusInterface = QStringLiteral("org.kindrest.Kindrest1");
// The refusal of a call that does not fit the cycle's state.
inline const QString kRefusedError = QStringLiteral("org.kindrest.Kindrest1.Error.Refused");
} // namespace control

// What the running program tells of its cycle: the bus properties, the
// status line and the JSON line all come from this one record.
struct ControlStatus
{
    QString state;                  // counting, reminder, paused, holding, natural-break, ...
    int minutesToNextReminder = -1; // -1: none scheduled
    qint64 pausedUntil = 0;         // seconds since the epoch; 0: none, or until resumed
    int intervalMinutes = 0;
    int lifeMinutes = 0;
    // Why a due reminder waits while "holding": full-screen, do-not-disturb,
    // microphone, camera; empty otherwise.
    QString holdReason;
    qint64 holdUntil = 0; // the end of a meeting or of time off; 0: none known
    // Eye breaks: whether they are on, and minutes at the computer to the
    // next (-1: none on its way before the next reminder, or they are off).
    bool eyeBreaksOn = false;
    int minutesToNextEyeBreak = -1;
    int skipsLeftToday = -1; // -1: no daily budget for closing breaks early

    bool operator==(const ControlStatus& other) const;
    bool operator!=(const ControlStatus& other) const { return !(*this == other); }
};

// The record as the bus properties (State, MinutesToNextReminder, ...).
// A copy without eye breaks has none of theirs: they read as off.
QVariantMap PropertiesOf(const ControlStatus& status);
// The record from bus properties; what is missing or of another type keeps
// the record's default (a state of "" then).
ControlStatus StatusFromProperties(const QVariantMap& properties);

// One line for people: "Next reminder in 37 minutes", "Paused until 14:30",
// "Reminder waits: microphone in use", "In a meeting until 15:00".
QString StatusSentence(const ControlStatus& status);
// One line of JSON with stable keys and values that are not localised.
QString StatusJson(const ControlStatus& status);
// The line of both kinds when no copy runs.
QString NotRunningSentence();
QString NotRunningJson();
// ... when a copy has the name but lets a call lie (stopped, or busy).
QString NotAnsweringSentence();
QString NotAnsweringJson();
// ... when the session bus itself does not answer.
QString BusNotAnsweringSentence();
QString BusNotAnsweringJson();
// Said when another user's program holds the name: it is not trusted.
QString OtherUserOwnerWarning();

// Text from another program made safe for a terminal: every control
// character (escape sequences, line ends, direction marks) written as \xHH
// or \uHHHH.
QString PlainText(const QString& text);
