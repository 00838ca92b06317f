/*
 * Turns the cycle's status record into bus properties and back, and into a sentence for people or
 * a line of JSON for scripts. It also holds the fixed lines for when no copy runs or answers.
 * PropertiesOf and StatusFromProperties share one set of key names, so a record sent over the bus
 * reads back equal. A state name that came from another program passes through PlainText or
 * JsonString before it reaches a terminal or a JSON line, so control and direction characters come
 * out as escapes.
 */
#include "core/control/ControlStatus.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace
{
// Property names on the bus. PropertiesOf and StatusFromProperties both use them, so the two
// cannot drift apart.
const QString kState = QStringLiteral("State");
const QString kMinutes = QStringLiteral("MinutesToNextReminder");
const QString kPausedUntil = QStringLiteral("PausedUntil");
const QString kInterval = QStringLiteral("IntervalMinutes");
const QString kLife = QStringLiteral("LifeMinutes");
const QString kHoldReason = QStringLiteral("HoldReason");
const QString kHoldUntil = QStringLiteral("HoldUntil");
const QString kEyeBreaksOn = QStringLiteral("EyeBreaksOn");
const QString kEyeBreakMinutes = QStringLiteral("MinutesToNextEyeBreak");
const QString kSkipsLeft = QStringLiteral("SkipsLeftToday");

// The texts' context in the catalogues.
struct Text
{
    // Gives Text::tr the context ControlStatus, so every sentence here is looked up in the
    // catalogues under that one name.
    Q_DECLARE_TR_FUNCTIONS(ControlStatus)
};

// Copies a property only when it is present and of exactly type T; otherwise the target keeps its
// default, so a State sent as a number leaves the state empty.
template <typename T> void Take(const QVariantMap& properties, const QString& name, T* value)
{
    const auto it = properties.constFind(name);
    if (it != properties.constEnd() && it->metaType() == QMetaType::fromType<T>())
        *value = it->value<T>();
}

// Characters a terminal takes as orders, or that turn the line's direction.
bool IsControl(char32_t c)
{
    // Other_Control covers the C0 and C1 ranges and DEL; the rest are the line and paragraph
    // separators, the embeddings and overrides, and the isolates.
    return QChar::category(c) == QChar::Other_Control || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A JSON string with its quotes, whatever the text holds; no control
// character left unescaped.
QString JsonString(const QString& text)
{
    // A one-element array writes as ["text"] in compact form; dropping its first and last
    // characters leaves the quoted, escaped string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    const QString json = QString::fromUtf8(array.mid(1, array.size() - 2));
    QString escaped;
    for (const QChar c : json)
        escaped += IsControl(c.unicode())
                       ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                       : QString(c);
    return escaped;
}
} // namespace

// Compares every field, the eye-break and budget fields included, so a change in any one makes two
// records differ.
bool ControlStatus::operator==(const ControlStatus& other) const
{
    return state == other.state && minutesToNextReminder == other.minutesToNextReminder &&
           pausedUntil == other.pausedUntil && intervalMinutes == other.intervalMinutes &&
           lifeMinutes == other.lifeMinutes && holdReason == other.holdReason &&
           holdUntil == other.holdUntil && eyeBreaksOn == other.eyeBreaksOn &&
           minutesToNextEyeBreak == other.minutesToNextEyeBreak &&
           skipsLeftToday == other.skipsLeftToday;
}

QVariantMap PropertiesOf(const ControlStatus& status)
{
    // Each value keeps its field's C++ type (int, qint64, bool, QString), which Take requires in
    // order to read it back.
    return {{kState, status.state},
            {kMinutes, status.minutesToNextReminder},
            {kPausedUntil, status.pausedUntil},
            {kInterval, status.intervalMinutes},
            {kLife, status.lifeMinutes},
            {kHoldReason, status.holdReason},
            {kHoldUntil, status.holdUntil},
            {kEyeBreaksOn, status.eyeBreaksOn},
            {kEyeBreakMinutes, status.minutesToNextEyeBreak},
            {kSkipsLeft, status.skipsLeftToday}};
}

ControlStatus StatusFromProperties(const QVariantMap& properties)
{
    ControlStatus status;
    // Each field is read on its own: a missing or mistyped key costs only that field.
    Take(properties, kState, &status.state);
    Take(properties, kMinutes, &status.minutesToNextReminder);
    Take(properties, kPausedUntil, &status.pausedUntil);
    Take(properties, kInterval, &status.intervalMinutes);
    Take(properties, kLife, &status.lifeMinutes);
    Take(properties, kHoldReason, &status.holdReason);
    Take(properties, kHoldUntil, &status.holdUntil);
    Take(properties, kEyeBreaksOn, &status.eyeBreaksOn);
    Take(properties, kEyeBreakMinutes, &status.minutesToNextEyeBreak);
    Take(properties, kSkipsLeft, &status.skipsLeftToday);
    return status;
}

QString StatusSentence(const ControlStatus& status)
{
    const QString& state = status.state;
    if (state == QLatin1String("counting"))
    {
        // Exactly 1 has its own text, so a translation can use its singular form.
        const QString next =
            status.minutesToNextReminder == 1
                ? Text::tr("Next reminder in 1 minute")
                : Text::tr("Next reminder in %1 minutes").arg(status.minutesToNextReminder);
        // The eye break only when one comes first: the reminder starts its
        // count over.
        const int eye = status.eyeBreaksOn ? status.minutesToNextEyeBreak : -1;
        // eye is -1 both when eye breaks are off and when none comes first; 37 minutes with 5 to
        // the eye break reads "Next reminder in 37 minutes; eye break in 5 minutes".
        if (eye < 0)
            return next;
        //: %1 is the sentence "Next reminder in ... minutes"
        return eye == 1 ? Text::tr("%1; eye break in 1 minute").arg(next)
                        : Text::tr("%1; eye break in %2 minutes").arg(next, QString::number(eye));
    }
    // An end past today says its day too.
    const auto endTime = [](qint64 seconds)
    {
        // Seconds since the epoch, read in local time; a pause ending tomorrow at 09:00 shows the
        // short day name before 09:00, while one ending today shows only the time.
        const QDateTime until = QDateTime::fromSecsSinceEpoch(seconds);
        const bool today = until.date() == QDate::currentDate();
        // The day's name in the language of the messages.
        return QLocale().toString(until,
                                  today ? QStringLiteral("HH:mm") : QStringLiteral("ddd HH:mm"));
    };
    // A pausedUntil of 0 or less means no known end, so the time is left out; the meeting and
    // time-off branches do the same with holdUntil.
    if (state == QLatin1String("paused"))
        return status.pausedUntil <= 0
                   ? Text::tr("Paused")
                   : Text::tr("Paused until %1").arg(endTime(status.pausedUntil));
    if (state == QLatin1String("meeting"))
        return status.holdUntil <= 0
                   ? Text::tr("In a meeting")
                   : Text::tr("In a meeting until %1").arg(endTime(status.holdUntil));
    if (state == QLatin1String("time-off"))
        return status.holdUntil <= 0
                   ? Text::tr("Outside working hours")
                   : Text::tr("Outside working hours until %1").arg(endTime(status.holdUntil));
    if (state == QLatin1String("reminder"))
        return Text::tr("Reminder showing");
    // Only three reasons have texts of their own; full-screen, an empty reason or any unknown one
    // falls through to the full-screen sentence.
    if (state == QLatin1String("holding"))
    {
        const QString& reason = status.holdReason;
        if (reason == QLatin1String("do-not-disturb"))
            return Text::tr("Reminder waits: do not disturb");
        if (reason == QLatin1String("microphone"))
            return Text::tr("Reminder waits: microphone in use");
        if (reason == QLatin1String("camera"))
            return Text::tr("Reminder waits: camera in use");
        return Text::tr("Reminder waits: full-screen window");
    }
    if (state == QLatin1String("natural-break"))
        return Text::tr("On a break away from the computer");
    // A state of a newer copy: its name says enough.
    return PlainText(state);
}

// The keys keep a fixed order. minutesToNextReminder prints even at -1, while a pausedUntil of 0,
// eye breaks that are off and a skipsLeftToday of -1 print as null. Only the state is text; it
// goes through JsonString.
QString StatusJson(const ControlStatus& status)
{
    const QString null = QStringLiteral("null");
    // The keys of eye breaks and the budget come last, null while they are
    // off: a script that reads the first five reads them as before.
    return QStringLiteral("{\"state\":%1,\"minutesToNextReminder\":%2,\"pausedUntil\":%3,"
                          "\"intervalMinutes\":%4,\"lifeMinutes\":%5,"
                          "\"minutesToNextEyeBreak\":%6,\"skipsLeftToday\":%7}")
        // One pass: a state holding "%2" must not take the next value.
        .arg(JsonString(status.state), QString::number(status.minutesToNextReminder),
             status.pausedUntil > 0 ? QString::number(status.pausedUntil) : null,
             QString::number(status.intervalMinutes), QString::number(status.lifeMinutes),
             status.eyeBreaksOn ? QString::number(status.minutesToNextEyeBreak) : null,
             status.skipsLeftToday >= 0 ? QString::number(status.skipsLeftToday) : null);
}

// The fixed lines go through tr, while their JSON twins stay unlocalised and carry only a state,
// so a script reads the same key whatever happened.
QString NotRunningSentence()
{
    return Text::tr("Kindrest is not running in this session");
}

QString NotRunningJson()
{
    return QStringLiteral("{\"state\":\"not-running\"}");
}

QString NotAnsweringSentence()
{
    return Text::tr("Kindrest runs in this session but does not answer");
}

QString NotAnsweringJson()
{
    return QStringLiteral("{\"state\":\"not-answering\"}");
}

QString BusNotAnsweringSentence()
{
    return Text::tr("the session bus does not answer");
}

QString BusNotAnsweringJson()
{
    return QStringLiteral("{\"state\":\"bus-not-answering\"}");
}

QString OtherUserOwnerWarning()
{
    return Text::tr("warning: another user's program holds Kindrest's name on this session bus; "
                    "it is not asked");
}

QString PlainText(const QString& text)
{
    QString plain;
    // Walks whole code points, so a surrogate pair is copied back as one character.
    for (const char32_t c : text.toUcs4())
    {
        if (!IsControl(c))
            plain += QString::fromUcs4(&c, 1);
        else if (c < 0x100)
            plain += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            plain += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return plain;
}
