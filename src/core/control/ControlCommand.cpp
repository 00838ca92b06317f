/*
 * Reads the command line of the control commands from one table of rows that the parser and the
 * help text both use. IsControlCommandLine decides whether a line is a command at all, stepping
 * over toolkit options and their values. ParseControlCommand then builds a ControlCommand: it
 * gathers options first, hands everything after a command that reads its own arguments over
 * unparsed, and checks the remaining words against that row's duration and option rules. Failures
 * give a translated reason through an optional string. ControlHelpText builds the usage text from
 * the same table.
 */
#include "core/control/ControlCommand.h"

#include "core/control/Duration.h"

#include <QCoreApplication>

#include <utility>

namespace
{
// These are matched after OptionName strips the dashes, so "-h", "--h", "-help" and "--help" all
// ask for help.
const QStringList kHelpNames{QStringLiteral("h"), QStringLiteral("help")};
const QStringList kVersionNames{QStringLiteral("v"), QStringLiteral("version")};

// The texts' context in the catalogues.
struct Text
{
    // Text exists only to give tr() the "ControlCommand" context. The table's QT_TRANSLATE_NOOP
    // summaries are marked in that same context, so Text::tr(row.summary) finds their
    // translations.
    Q_DECLARE_TR_FUNCTIONS(ControlCommand)
};

// Writes the reason only when the caller passed somewhere to put it, and returns false, so a parse
// path can end with return Fail(...).
bool Fail(std::string* error, const QString& why)
{
    if (error != nullptr)
        *error = why.toStdString();
    return false;
}

// A linear, case-sensitive search by exact name. The pointer refers into the function-local static
// table, so it stays valid; options and unknown words give null.
const ControlCommandRow* FindCommand(const QString& name)
{
    for (const ControlCommandRow& row : ControlCommandTable())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}
} // namespace

// The table is built on the first call and never changes afterwards. Its order is the order in
// which the help text lists the commands.
const std::vector<ControlCommandRow>& ControlCommandTable()
{
    // A new command is one row here and one branch where commands are run.
    static const std::vector<ControlCommandRow> table = {
        {"status", ControlCommand::Status, "[--json] [--watch]",
         QT_TRANSLATE_NOOP("ControlCommand",
                           "Say what comes next (--json: as one line of JSON; --watch: a new "
                           "line at every change)"),
         ControlCommandRow::NoDuration, 0, true, false},
        {"break-now", ControlCommand::BreakNow, "[--eye]",
         QT_TRANSLATE_NOOP("ControlCommand", "Show the reminder now (--eye: an eye break)"),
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

namespace
{
// Options of the toolkit that take the next argument as their value: a
// value is no command even when it reads like one.
bool TakesToolkitValue(const QString& argument)
{
    // Only single-dash forms are matched. For example, "-style status" skips "status" as the
    // style's value, but "--style" is not recognised here.
    static const QStringList names{QStringLiteral("platform"),
                                   QStringLiteral("platformpluginpath"),
                                   QStringLiteral("platformtheme"),
                                   QStringLiteral("plugin"),
                                   QStringLiteral("qwindowgeometry"),
                                   QStringLiteral("geometry"),
                                   QStringLiteral("qwindowicon"),
                                   QStringLiteral("icon"),
                                   QStringLiteral("qwindowtitle"),
                                   QStringLiteral("title"),
                                   QStringLiteral("session"),
                                   QStringLiteral("display"),
                                   QStringLiteral("name"),
                                   QStringLiteral("style"),
                                   QStringLiteral("stylesheet"),
                                   QStringLiteral("qmljsdebugger")};
    return argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QStringLiteral("--")) &&
           names.contains(argument.mid(1));
}

// An option's name without its dashes: "--json" and "-json" alike.
QString OptionName(const QString& argument)
{
    // "--json" and "-json" both give "json". A lone "-" gives an empty name, which matches no
    // option.
    return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
}

// The options that only a command has.
bool IsCommandOption(const QString& argument)
{
    // "--" ends the options and is not an option itself, and a word without a dash is never one.
    if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("--"))
        return false;
    const QString name = OptionName(argument);
    return kHelpNames.contains(name) || kVersionNames.contains(name) ||
           name == QLatin1String("json") || name == QLatin1String("watch");
}
} // namespace

bool IsControlCommandLine(const QStringList& arguments)
{
    // An empty line starts the program rather than running a command.
    if (arguments.isEmpty())
        return false;
    // A first word is a command, or a mistyped one.
    if (!arguments.front().startsWith(QLatin1Char('-')))
        return true;
    // Any other start ignores its options (a menu entry's, the toolkit's);
    // but a command of ours after them is still a command, and is told what
    // is wrong with its line rather than starting the program.
    for (int i = 0; i < arguments.size(); ++i)
    {
        const QString& argument = arguments.at(i);
        // The value after the option is skipped. For example, ["-session", "x", "status"] still
        // finds "status", but ["-platform", "status"] is no command.
        if (TakesToolkitValue(argument))
            ++i;
        else if (IsCommandOption(argument) || FindCommand(argument) != nullptr)
            return true;
    }
    return false;
}

// On success *command is replaced whole; on any failure it is left untouched. Options may appear
// anywhere up to "--", and every other argument is kept in order as a word.
bool ParseControlCommand(const QStringList& arguments, ControlCommand* command, std::string* error)
{
    ControlCommand parsed;
    bool help = false;
    bool version = false;
    QStringList words;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i)
    {
        const QString& argument = arguments.at(i);
        // Once the first "--" is seen, "-h" or a second "--" is just a word.
        if (!optionsEnded && argument == QLatin1String("--"))
        {
            optionsEnded = true;
            continue;
        }
        // size() > 1 keeps a lone "-" as a word, so it later fails as an unknown command.
        if (!optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-')))
        {
            const QString name = OptionName(argument);
            if (kHelpNames.contains(name))
                help = true;
            else if (kVersionNames.contains(name))
                version = true;
            else if (name == QLatin1String("json"))
                parsed.json = true;
            else if (name == QLatin1String("watch"))
                parsed.watch = true;
            else if (name == QLatin1String("eye"))
                parsed.eye = true;
            else
                return Fail(error, Text::tr("unknown option '%1'").arg(argument));
            continue;
        }
        // Such a command's arguments are its own business.
        if (const ControlCommandRow* row = words.isEmpty() ? FindCommand(argument) : nullptr;
            row != nullptr && row->readsOwnArguments && !help && !version)
        {
            // Any status or eye option given before such a command is refused, because the command
            // reads no options but its own.
            if (parsed.json || parsed.watch || parsed.eye)
                return Fail(error, Text::tr("'%1' takes no --%2")
                                       .arg(QLatin1String(row->name),
                                            parsed.json    ? QStringLiteral("json")
                                            : parsed.watch ? QStringLiteral("watch")
                                                           : QStringLiteral("eye")));
            // A fresh command, so options and default minutes never carry over into the hand-over.
            ControlCommand own;
            own.action = row->action;
            own.ownArguments = arguments.mid(i + 1);
            *command = own;
            return true;
        }
        words << argument;
    }

    // Help or version wins over any words, even an unknown command; when both are given, help
    // wins.
    if (help || version)
    {
        ControlCommand asked;
        asked.action = help ? ControlCommand::Help : ControlCommand::Version;
        *command = asked;
        return true;
    }
    if (words.isEmpty())
        return Fail(error, Text::tr("no command given"));
    const ControlCommandRow* row = FindCommand(words.front());
    if (row == nullptr)
        return Fail(error, Text::tr("unknown command '%1'").arg(words.front()));
    words.removeFirst();
    parsed.action = row->action;
    // This is the row's default (postpone has 5, the others 0), which a given duration replaces.
    parsed.minutes = row->defaultMinutes;

    // --json and --watch are accepted only by rows that take status options. The loop reports
    // whichever of the two is set, checking json first.
    if (!row->takesStatusOptions)
        for (const auto& [set, name] : {std::pair{parsed.json, QStringLiteral("json")},
                                        std::pair{parsed.watch, QStringLiteral("watch")}})
            if (set)
                return Fail(error,
                            Text::tr("'%1' takes no --%2").arg(QLatin1String(row->name), name));
    // --eye belongs to break-now alone.
    if (parsed.eye && row->action != ControlCommand::BreakNow)
        return Fail(error, Text::tr("'%1' takes no --%2")
                               .arg(QLatin1String(row->name), QStringLiteral("eye")));

    // The meeting's end is a word of its own.
    if (row->action == ControlCommand::StartMeeting && !words.isEmpty() &&
        words.front() == QLatin1String("end"))
    {
        // "meeting end" becomes its own action with no duration. "meeting end 30m" then fails
        // below on "30m".
        parsed.action = ControlCommand::EndMeeting;
        words.removeFirst();
    }
    else if (row->duration == ControlCommandRow::OptionalDuration && !words.isEmpty())
    {
        // ParseDuration writes the minutes and, on failure, its own error message, which is passed
        // on unchanged.
        if (!ParseDuration(words.front(), &parsed.minutes, error))
            return false;
        words.removeFirst();
    }
    // At most one duration is taken. "pause 1h 2h" fails on "2h", and "resume 5m" fails because
    // resume takes no duration.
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
        // trimmed() drops the trailing space when a row has no arguments, so the line reads
        // "resume", not "resume ".
        const QString call =
            (QLatin1String(row.name) + QLatin1Char(' ') + QLatin1String(row.arguments)).trimmed();
        // The summaries were only marked for translation in the table; they are translated here,
        // when the help is built.
        text += QStringLiteral("  %1\n      %2\n").arg(call, Text::tr(row.summary));
    }
    // The exit codes listed here are only the text shown to the user; the parser does not set
    // them.
    text += Text::tr("\n"
                     "Options:\n"
                     "  --in-data-folder  Start in the data folder, so that the log goes there\n"
                     "  -h, --help        Show this help\n"
                     "  -v, --version     Show the version\n"
                     "\n"
                     "DURATION: 30m, 1h, 1h30m or 90 (minutes), at most a year.\n"
                     "\n"
                     "Exit codes: 0 done; 1 the output could not be written; 2 usage error;\n"
                     "3 Kindrest is not running in this session; 4 the running Kindrest refused\n"
                     "(for one, postpone with no reminder showing); 5 Kindrest runs but does not\n"
                     "answer; 6 the session bus does not answer.\n");
    return text;
}
