#include "core/control/ControlCommand.h"

#include "core/control/Duration.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{
const QStringList kHelpNames{QStringLiteral("h"), QStringLiteral("help")};
const QStringList kVersionNames{QStringLiteral("v"), QStringLiteral("version")};

// The texts' context in the catalogues.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ControlCommand)
};

bool Fail(std::string* error, const QString& why)
{
    if (error != nullptr)
        *error = why.toStdString();
    return false;
}

const ControlCommandRow* FindCommand(const QString& name)
{
    for (const ControlCommandRow& row : ControlCommandTable())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}
} // namespace

const std::vector<ControlCommandRow>& ControlCommandTable()
{
    // A new command is one row here and one branch where commands are run.
    static const std::vector<ControlCommandRow> table = {
        {"status", ControlCommand::Status, "[--json] [--watch]",
         QT_TRANSLATE_NOOP("ControlCommand",
                           "Say what comes next (--json: as one line of JSON; --watch: a new "
                           "line at every change)"),
         ControlCommandRow::NoDuration, 0, true, false},
        {"break-now", ControlCommand::BreakNow, "",
         QT_TRANSLATE_NOOP("ControlCommand", "Show the reminder now"),
         ControlCommandRow::NoDuration, 0, false, false},
        {"pause", ControlCommand::Pause, "[DURATION]",
         QT_TRANSLATE_NOOP("ControlCommand", "Pause reminders (without DURATION: until resumed)"),
         ControlCommandRow::OptionalDuration, 0, false, false},
        {"resume", ControlCommand::Resume, "",
         QT_TRANSLATE_NOOP("ControlCommand", "Resume reminders"), ControlCommandRow::NoDuration, 0,
         false, false},
        {"postpone", ControlCommand::Postpone, "[DURATION]",
         QT_TRANSLATE_NOOP("ControlCommand",
                           "Put off the reminder on screen (without DURATION: 5 minutes)"),
         ControlCommandRow::OptionalDuration, 5, false, false},
        {"quit", ControlCommand::Quit, "", QT_TRANSLATE_NOOP("ControlCommand", "End Kindrest"),
         ControlCommandRow::NoDuration, 0, false, false},
        {"meeting", ControlCommand::StartMeeting, "[DURATION | end]",
         QT_TRANSLATE_NOOP("ControlCommand",
                           "Hold reminders for a meeting (without DURATION: until 'meeting "
                           "end'); a reminder due meanwhile comes after it"),
         ControlCommandRow::OptionalDuration, 0, false, false},
        {"history", ControlCommand::History, "[--days N] [--csv]",
         QT_TRANSLATE_NOOP("ControlCommand",
                           "Print the break history, one row a day (read from its file; "
                           "Kindrest need not run)"),
         ControlCommandRow::NoDuration, 0, false, true},
    };
    return table;
}

bool IsControlCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return false;
    const QString& first = arguments.front();
    if (!first.startsWith(QLatin1Char('-')))
        return true;
    for (const QString& name : kHelpNames + kVersionNames)
        if (first == QLatin1Char('-') + name || first == QStringLiteral("--") + name)
            return true;
    return false;
}

bool ParseControlCommand(const QStringList& arguments, ControlCommand* command, std::string* error)
{
    // Such a command's options are its own business.
    if (const ControlCommandRow* row =
            arguments.isEmpty() ? nullptr : FindCommand(arguments.front());
        row != nullptr && row->readsOwnArguments)
    {
        ControlCommand parsed;
        parsed.action = row->action;
        parsed.ownArguments = arguments.mid(1);
        *command = parsed;
        return true;
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(kHelpNames);
    const QCommandLineOption version(kVersionNames);
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption watch(QStringLiteral("watch"));
    parser.addOptions({help, version, json, watch});
    parser.addPositionalArgument(QStringLiteral("command"), QString());
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("kindrest")} + arguments))
        return Fail(error, parser.errorText());

    ControlCommand parsed;
    QStringList words = parser.positionalArguments();
    if (parser.isSet(help) || parser.isSet(version))
    {
        parsed.action = parser.isSet(help) ? ControlCommand::Help : ControlCommand::Version;
        *command = parsed;
        return true;
    }
    if (words.isEmpty())
        return Fail(error, Text::tr("no command given"));
    const ControlCommandRow* row = FindCommand(words.front());
    if (row == nullptr)
        return Fail(error, Text::tr("unknown command '%1'").arg(words.front()));
    words.removeFirst();
    parsed.action = row->action;
    parsed.minutes = row->defaultMinutes;

    if (!row->takesStatusOptions)
        for (const QCommandLineOption* option : {&json, &watch})
            if (parser.isSet(*option))
                return Fail(error, Text::tr("'%1' takes no --%2")
                                       .arg(QLatin1String(row->name), option->names().front()));
    parsed.json = parser.isSet(json);
    parsed.watch = parser.isSet(watch);

    // The meeting's end is a word of its own.
    if (row->action == ControlCommand::StartMeeting && !words.isEmpty() &&
        words.front() == QLatin1String("end"))
    {
        parsed.action = ControlCommand::EndMeeting;
        words.removeFirst();
    }
    else if (row->duration == ControlCommandRow::OptionalDuration && !words.isEmpty())
    {
        if (!ParseDuration(words.front(), &parsed.minutes, error))
            return false;
        words.removeFirst();
    }
    if (!words.isEmpty())
        return Fail(error, Text::tr("unexpected argument '%1'").arg(words.front()));
    *command = parsed;
    return true;
}

QString ControlHelpText()
{
    QString text =
        Text::tr("Usage: kindrest [--in-data-folder]\n"
                 "       kindrest COMMAND [ARGUMENTS]\n"
                 "\n"
                 "Without a command Kindrest starts in the tray. A command talks to the\n"
                 "Kindrest running in this session and ends.\n"
                 "\n"
                 "Commands:\n");
    for (const ControlCommandRow& row : ControlCommandTable())
    {
        const QString call =
            (QLatin1String(row.name) + QLatin1Char(' ') + QLatin1String(row.arguments)).trimmed();
        text += QStringLiteral("  %1\n      %2\n").arg(call, Text::tr(row.summary));
    }
    text +=
        Text::tr("\n"
                 "Options:\n"
                 "  --in-data-folder  Start in the data folder, so that the log goes there\n"
                 "  -h, --help        Show this help\n"
                 "  -v, --version     Show the version\n"
                 "\n"
                 "DURATION: 30m, 1h, 1h30m or 90 (minutes), at most a year.\n"
                 "\n"
                 "Exit codes: 0 done; 2 usage error; 3 Kindrest is not running in this session;\n"
                 "4 the running Kindrest refused (for one, postpone with no reminder showing).\n");
    return text;
}
