// The command line without a bus: durations, the command table, the status
// sentence and JSON line, the bus properties, and the cycle's state names.
#include "core/control/ControlCommand.h"
#include "core/control/ControlStatus.h"
#include "core/control/Duration.h"
#include "core/cycle/CycleState.h"
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <algorithm>

namespace
{
// Lets a test drive the cycle by hand: Restart and Stop do nothing, and each Fire emits timeout,
// which the cycle counts as one minute passing (three Fires take a count of 10 down to 7 in
// cycleStates).
class FakeMinuteTimer final : public MinuteTimer
{
public:
    // The interval is ignored. No time passes unless the test calls Fire, so the list of steps
    // alone decides where the cycle stands.
    void Restart(int) override {}
    void Stop() override {}
    // The count defaults to 1. Zero or a negative count emits nothing, because the loop body never
    // runs.
    void Fire(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            emit timeout();
    }
};

// Splits on single spaces and drops empty pieces, so an empty line gives an empty list (the
// no-arguments row of commandOrProgram) and doubled spaces never produce an empty argument.
QStringList Words(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

// For each slot named X_data, QtTest fills a table and runs the paired slot once per row. Nothing
// here needs a bus, only the parsing and formatting functions and a ReminderCycle fed by fakes.
class TestControl : public QObject
{
    Q_OBJECT

private slots:
    void durations_data();
    void durations();

    void commandLines_data();
    void commandLines();
    void usageErrors_data();
    void usageErrors();
    void commandOrProgram_data();
    void commandOrProgram();
    void helpListsEveryCommand();
    void historyReadsItsOwnArguments_data();
    void historyReadsItsOwnArguments();
    void everyCommandIsDocumented_data();
    void everyCommandIsDocumented();
    void manualHeadingsStayWhole();

    void sentences_data();
    void sentences();
    void jsonLine_data();
    void jsonLine();
    void propertiesRoundTrip();
    void foreignProperties();

    void cycleStates_data();
    void cycleStates();
    void holdsInTheStatus_data();
    void holdsInTheStatus();
};

// Each row gives a text and the minutes ParseDuration must return, or -1 where it must refuse. The
// refusals cover zero, signs, unit case and order, whitespace, overflow and non-ASCII digits.
void TestControl::durations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes"); // -1: refused

    QTest::newRow("minutes") << "30m" << 30;
    QTest::newRow("hours") << "1h" << 60;
    QTest::newRow("hours and minutes") << "1h30m" << 90;
    QTest::newRow("bare number") << "90" << 90;
    QTest::newRow("one minute") << "1" << 1;
    QTest::newRow("leading zeros") << "007m" << 7;
    // Leading zeros must not count toward an overflow limit: eleven digits here still mean 1
    // minute, so a parser that caps by digit count would wrongly refuse this row.
    QTest::newRow("leading zeros past the digits a number may have") << "00000000001m" << 1;
    QTest::newRow("leading zeros to hours") << "0000000000001h0000000000030m" << 90;
    // 527040 is 366 × 24 × 60, and 8784 hours is the same span (8784 × 60 = 527040), so both must
    // equal kMaxDurationMinutes. The next row, one minute more, must be refused.
    QTest::newRow("a year exactly") << "527040" << kMaxDurationMinutes;
    QTest::newRow("a year in hours") << "8784h" << kMaxDurationMinutes;
    QTest::newRow("a minute past a year") << "8784h1m" << -1;
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("zero of both") << "0h0m" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("negative") << "-5" << -1;
    QTest::newRow("plus sign") << "+5" << -1;
    QTest::newRow("upper case unit") << "1H" << -1;
    QTest::newRow("minutes before hours") << "30m1h" << -1;
    QTest::newRow("hours and bare minutes") << "1h30" << -1;
    QTest::newRow("seconds") << "30s" << -1;
    QTest::newRow("space inside") << "1h 30m" << -1;
    QTest::newRow("line end after it") << "30m\n" << -1;
    QTest::newRow("line end after a bare number") << "90\n" << -1;
    QTest::newRow("line end before it") << "\n30m" << -1;
    QTest::newRow("unit alone") << "m" << -1;
    QTest::newRow("fraction") << "1.5h" << -1;
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would wrap to 1, a valid duration, so the row
    // demands refusal rather than a wrapped value.
    QTest::newRow("beyond int") << "4294967297" << -1;
    QTest::newRow("beyond int, in hours") << "99999999999h" << -1;
    // Twenty nines exceed even the unsigned 64-bit maximum (about 1.8 × 10^19), so widening the
    // accumulator alone cannot accept this.
    QTest::newRow("beyond 64 bits") << "99999999999999999999m" << -1;
    // Characters that Unicode classes as decimal digits but that are not ASCII must be refused, so
    // a check like QChar::isDigit would be too loose.
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662m") << -1;
}

void TestControl::durations()
{
    QFETCH(QString, text);
    QFETCH(int, minutes);

    // A value no row expects, so the refusal branch can show that ParseDuration writes nothing on
    // failure.
    int parsed = -12345;
    std::string error;
    // The return value must agree with whether the row expects a result.
    QCOMPARE(ParseDuration(text, &parsed, &error), minutes >= 0);
    if (minutes >= 0)
    {
        QCOMPARE(parsed, minutes);
        QVERIFY(error.empty());
    }
    else
    {
        QCOMPARE(parsed, -12345); // untouched
        // The message names what was typed.
        QVERIFY2(
            QString::fromStdString(error).contains(QLatin1Char('\'') + text + QLatin1Char('\'')),
            error.c_str());
    }
}

// The columns are the expected fields of the parsed ControlCommand. Minutes is 0 where a command
// takes no duration or runs until ended, and postpone with no duration must give 5.
void TestControl::commandLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("watch");

    QTest::newRow("status") << "status" << int(ControlCommand::Status) << 0 << false << false;
    QTest::newRow("status --json")
        << "status --json" << int(ControlCommand::Status) << 0 << true << false;
    QTest::newRow("status --watch --json")
        << "status --watch --json" << int(ControlCommand::Status) << 0 << true << true;
    // Options may come before the command word and still apply to it.
    QTest::newRow("status --json --watch, options first")
        << "--json --watch status" << int(ControlCommand::Status) << 0 << true << true;
    QTest::newRow("break-now") << "break-now" << int(ControlCommand::BreakNow) << 0 << false
                               << false;
    // No column holds eye; commandLines expects it to be set exactly when the line contains
    // "--eye".
    QTest::newRow("break-now --eye")
        << "break-now --eye" << int(ControlCommand::BreakNow) << 0 << false << false;
    QTest::newRow("pause until resumed")
        << "pause" << int(ControlCommand::Pause) << 0 << false << false;
    QTest::newRow("pause 30m") << "pause 30m" << int(ControlCommand::Pause) << 30 << false << false;
    QTest::newRow("pause 1h") << "pause 1h" << int(ControlCommand::Pause) << 60 << false << false;
    QTest::newRow("pause 1h30m") << "pause 1h30m" << int(ControlCommand::Pause) << 90 << false
                                 << false;
    QTest::newRow("pause 90") << "pause 90" << int(ControlCommand::Pause) << 90 << false << false;
    QTest::newRow("resume") << "resume" << int(ControlCommand::Resume) << 0 << false << false;
    QTest::newRow("postpone, 5 minutes by default")
        << "postpone" << int(ControlCommand::Postpone) << 5 << false << false;
    QTest::newRow("postpone 10m") << "postpone 10m" << int(ControlCommand::Postpone) << 10 << false
                                  << false;
    QTest::newRow("quit") << "quit" << int(ControlCommand::Quit) << 0 << false << false;
    QTest::newRow("meeting until ended")
        << "meeting" << int(ControlCommand::StartMeeting) << 0 << false << false;
    QTest::newRow("meeting 1h") << "meeting 1h" << int(ControlCommand::StartMeeting) << 60 << false
                                << false;
    QTest::newRow("meeting end") << "meeting end" << int(ControlCommand::EndMeeting) << 0 << false
                                 << false;
    QTest::newRow("--help") << "--help" << int(ControlCommand::Help) << 0 << false << false;
    QTest::newRow("-h") << "-h" << int(ControlCommand::Help) << 0 << false << false;
    // A help option after a command wins over it, so "pause --help" parses as Help and not as a
    // pause.
    QTest::newRow("help after a command")
        << "pause --help" << int(ControlCommand::Help) << 0 << false << false;
    QTest::newRow("--version") << "--version" << int(ControlCommand::Version) << 0 << false
                               << false;
    QTest::newRow("-v") << "-v" << int(ControlCommand::Version) << 0 << false << false;
    // "--" ends the options; the words after it are read as the command and its duration.
    QTest::newRow("the end of options")
        << "-- pause 5m" << int(ControlCommand::Pause) << 5 << false << false;
    // A long option written with a single dash is accepted, so "-json" sets json.
    QTest::newRow("one dash for an option")
        << "status -json" << int(ControlCommand::Status) << 0 << true << false;
}

void TestControl::commandLines()
{
    QFETCH(QString, line);
    QFETCH(int, action);
    QFETCH(int, minutes);
    QFETCH(bool, json);
    QFETCH(bool, watch);

    ControlCommand command;
    // Preset to a value no row expects, so a parser that never assigns minutes fails the
    // comparison. For Help and Version minutes is not checked at all.
    command.minutes = -7;
    std::string error;
    // On a refused row QVERIFY2 prints the parser's own error message.
    QVERIFY2(ParseControlCommand(Words(line), &command, &error), error.c_str());
    QCOMPARE(int(command.action), action);
    if (action != ControlCommand::Help && action != ControlCommand::Version)
        QCOMPARE(command.minutes, minutes);
    QCOMPARE(command.json, json);
    QCOMPARE(command.watch, watch);
    QCOMPARE(command.eye, line.contains(QLatin1String("--eye")));
}

void TestControl::usageErrors_data()
{
    QTest::addColumn<QString>("line");
    // Either the offending word or a whole phrase; the check is a plain substring match, so "5"
    // passes for any message holding that character.
    QTest::addColumn<QString>("named"); // what the message must name

    QTest::newRow("unknown command") << "snooze"
                                     << "snooze";
    QTest::newRow("command in capitals") << "STATUS"
                                         << "STATUS";
    QTest::newRow("bad duration") << "pause 1x"
                                  << "1x";
    QTest::newRow("zero duration") << "postpone 0"
                                   << "0";
    QTest::newRow("duration too long") << "pause 9999h"
                                       << "9999h";
    // A word starting with a dash is taken as an option before it could be a negative duration.
    QTest::newRow("negative duration reads as an option") << "pause -5"
                                                          << "5";
    // Only one duration is taken; the surplus one is the word the message must name.
    QTest::newRow("two durations") << "pause 5m 10m"
                                   << "10m";
    QTest::newRow("a duration after the meeting's end") << "meeting end 5m"
                                                        << "5m";
    QTest::newRow("end to another command") << "pause end"
                                            << "end";
    QTest::newRow("duration to a command without one") << "resume 5m"
                                                       << "5m";
    QTest::newRow("duration to status") << "status 5"
                                        << "5";
    QTest::newRow("unknown option") << "status --jsn"
                                    << "unknown option '--jsn'";
    QTest::newRow("unknown option in one dash") << "status -x"
                                                << "unknown option '-x'";
    // The program's own start option marks a command line in commandOrProgram, yet the command
    // parser refuses it.
    QTest::newRow("the start option before a command") << "--in-data-folder status"
                                                       << "unknown option '--in-data-folder'";
    QTest::newRow("an option's value") << "status --json=1"
                                       << "unknown option '--json=1'";
    // The parser refuses --json when it comes before history, while "history --json" is passed
    // through to history (see historyReadsItsOwnArguments).
    QTest::newRow("--json before history") << "--json history"
                                           << "'history' takes no --json";
    QTest::newRow("--json to another command") << "pause --json"
                                               << "json";
    QTest::newRow("--watch to another command") << "quit --watch"
                                                << "watch";
    QTest::newRow("--eye to status") << "status --eye"
                                     << "'status' takes no --eye";
    QTest::newRow("--eye before history") << "--eye history"
                                          << "'history' takes no --eye";
    // With an option and no command word, the message must mention the missing command.
    QTest::newRow("option alone") << "--json"
                                  << "command";
}

void TestControl::usageErrors()
{
    QFETCH(QString, line);
    QFETCH(QString, named);

    ControlCommand command;
    // Preset so the final comparison proves a failed parse leaves the command as it was.
    command.action = ControlCommand::Quit;
    std::string error;
    QVERIFY(!ParseControlCommand(Words(line), &command, &error));
    QVERIFY2(QString::fromStdString(error).contains(named), error.c_str());
    QCOMPARE(int(command.action), int(ControlCommand::Quit)); // untouched
}

void TestControl::commandOrProgram_data()
{
    QTest::addColumn<QString>("line");
    // True where the arguments are to be handled as a control command, false where the program
    // starts normally. An unknown word counts as a command so the parser can report it.
    QTest::addColumn<bool>("command");

    QTest::newRow("no arguments: the program") << "" << false;
    QTest::newRow("--in-data-folder: the program") << "--in-data-folder" << false;
    // A toolkit option and its value alone leave the line to the program.
    QTest::newRow("a toolkit option: the program") << "-platform offscreen" << false;
    QTest::newRow("a command") << "status --json" << true;
    QTest::newRow("an unknown word: a usage error to come") << "stauts" << true;
    QTest::newRow("--help") << "--help" << true;
    QTest::newRow("-h") << "-h" << true;
    QTest::newRow("--version") << "--version" << true;
    QTest::newRow("-v") << "-v" << true;
    // Help is matched as a whole word, so a longer option that starts with it is not help.
    QTest::newRow("--helpful is not help") << "--helpful" << false;
    QTest::newRow("an unknown option alone: the program") << "-x" << false;
    // The toolkit option takes a value, so the word after it is that value and not the status
    // command.
    QTest::newRow("a toolkit option's value is no command") << "-title status" << false;
    QTest::newRow("an option, then a command") << "--json status" << true;
    QTest::newRow("the end of options, then a command") << "-- status" << true;
    // Unlike "-x" alone, an unknown option followed by a command word makes this a command line,
    // leaving the parser to refuse the option.
    QTest::newRow("an unknown option, then a command") << "-x pause 5m" << true;
    QTest::newRow("the start option, then a command") << "--in-data-folder status" << true;
    // A command's option after the start option marks a command line even with no command word.
    QTest::newRow("a command's option after the start option") << "--in-data-folder --json" << true;
}

void TestControl::commandOrProgram()
{
    QFETCH(QString, line);
    QFETCH(bool, command);
    QCOMPARE(IsControlCommandLine(Words(line)), command);
}

// Walks ControlCommandTable: each name must open an indented line of ControlHelpText (a newline
// then two spaces), and the bare name must parse as the row's action, so the table, help text and
// parser cannot drift apart.
void TestControl::helpListsEveryCommand()
{
    const QString help = ControlHelpText();
    // Without this, an empty table would let the loop pass without checking anything.
    QVERIFY(!ControlCommandTable().empty());
    for (const ControlCommandRow& row : ControlCommandTable())
    {
        QVERIFY2(help.contains(QStringLiteral("\n  ") + QLatin1String(row.name)), row.name);
        // Each row parses as the command it names.
        ControlCommand command;
        QVERIFY(ParseControlCommand({QLatin1String(row.name)}, &command));
        QCOMPARE(int(command.action), int(row.action));
    }
    // These words need only appear somewhere in the help text.
    for (const char* word : {"DURATION", "--json", "--watch", "--version", "--in-data-folder"})
        QVERIFY2(help.contains(QLatin1String(word)), word);
}

void TestControl::historyReadsItsOwnArguments_data()
{
    QTest::addColumn<QString>("line");
    // The arguments the parser must hand to history unchanged in ownArguments.
    QTest::addColumn<QStringList>("own");

    // Its options are none of the parser's business (it would refuse them).
    QTest::newRow("bare") << "history" << QStringList{};
    QTest::newRow("days and csv") << "history --days 30 --csv"
                                  << QStringList{"--days", "30", "--csv"};
    QTest::newRow("a bad option is its own to refuse") << "history --json" << QStringList{"--json"};
    // The "--" before history is used up by the parser and not passed on.
    QTest::newRow("after the end of options") << "-- history --csv" << QStringList{"--csv"};
}

void TestControl::historyReadsItsOwnArguments()
{
    QFETCH(QString, line);
    QFETCH(QStringList, own);

    ControlCommand command;
    std::string error;
    // Parsing must succeed even where history's own arguments include an option the parser would
    // refuse elsewhere.
    QVERIFY2(ParseControlCommand(Words(line), &command, &error), error.c_str());
    QCOMPARE(int(command.action), int(ControlCommand::History));
    QCOMPARE(command.ownArguments, own);
}

void TestControl::everyCommandIsDocumented_data()
{
    QTest::addColumn<QString>("file");
    // The pattern is a regular expression in which %1 becomes the escaped command name.
    QTest::addColumn<QString>("pattern"); // %1: the command's name

    // The completion's word list, the manual page's entries, the README's table.
    QTest::newRow("bash completion") << "res/kindrest.bash-completion"
                                     << "[\" ]%1[\" ]";
    QTest::newRow("manual page") << "res/kindrest.1"
                                 << "\n\\.BR? %1\\b";
    QTest::newRow("README") << "README.md"
                            << "\n\\| `kindrest %1\\b";
}

void TestControl::everyCommandIsDocumented()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);

    // The compile-time source directory macro joins the literal "/" to give a path into the source
    // tree, so the check reads the files as committed, not installed copies.
    QFile text(QStringLiteral(KINDREST_SOURCE_DIR "/") + file);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(text.readAll());
    for (const ControlCommandRow& row : ControlCommandTable())
    {
        // The manual page escapes a minus.
        QString name = QRegularExpression::escape(QLatin1String(row.name));
        if (file.endsWith(QLatin1String(".1")))
            name.replace(QStringLiteral("\\-"), QStringLiteral("\\\\\\-"));
        // On failure the message is the name of the undocumented command.
        QVERIFY2(content.contains(QRegularExpression(pattern.arg(name))), row.name);
    }
}

// Lays out the manual page with groff and checks that each command's heading lies whole on one
// rendered line, so wrapping never splits it.
void TestControl::manualHeadingsStayWhole()
{
    // The page as a terminal of 80 columns shows it.
    QProcess groff;
    // -man reads the page with the man macros, -Tascii gives plain text, -rLL=80n sets an
    // 80-column line, and -P-cbou passes options to the output driver so that no overstriking or
    // underlining escapes mix into the text.
    groff.start(QStringLiteral("groff"),
                {QStringLiteral("-man"), QStringLiteral("-Tascii"), QStringLiteral("-rLL=80n"),
                 QStringLiteral("-P-cbou"), QStringLiteral(KINDREST_SOURCE_DIR "/res/kindrest.1")});
    // If groff cannot start within ten seconds the test is skipped, not failed.
    if (!groff.waitForStarted(10000))
        QSKIP("needs groff (groff-base) to lay out the manual page");
    QVERIFY(groff.waitForFinished(30000));
    QCOMPARE(groff.exitCode(), 0);
    // ASCII output reads back the same through Latin-1, and each rendered line becomes one list
    // entry.
    const QStringList lines = QString::fromLatin1(groff.readAllStandardOutput()).split('\n');
    // A command's heading, with its options as --help shows them, whole on
    // its line (a short one has its text beside it; durations are named in
    // lower case there).
    for (const ControlCommandRow& row : ControlCommandTable())
    {
        // Seven spaces, then name and arguments. The trim covers only name and arguments, so a row
        // with empty arguments gives the indented name with no trailing space.
        const QString heading =
            QStringLiteral("       ") +
            (QLatin1String(row.name) + QLatin1Char(' ') + QLatin1String(row.arguments)).trimmed();
        if (heading.contains(QLatin1String("DURATION")))
            continue;
        // A line counts if it equals the heading or continues it after a space. A heading broken
        // across two lines, or a line that runs on into the same word, matches neither form.
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString& line) {
                                 return line == heading ||
                                        line.startsWith(heading + QLatin1Char(' '));
                             }),
                 qPrintable(heading));
    }
}

void TestControl::sentences_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<qint64>("pausedUntil");
    // pausedUntil holds seconds since the epoch. sentences stores it as pausedUntil for "paused"
    // and as holdUntil for every other state.
    QTest::addColumn<QString>("sentence");

    // Built from the current date so that 14:30 shows as a bare time and a time three days on
    // shows behind an abbreviated weekday, whenever the test runs.
    const QDateTime today = QDateTime(QDate::currentDate(), QTime(14, 30));
    const QDateTime later = QDateTime(QDate::currentDate().addDays(3), QTime(9, 5));
    QTest::newRow("counting") << "counting" << 37 << qint64(0) << "Next reminder in 37 minutes";
    QTest::newRow("one minute") << "counting" << 1 << qint64(0) << "Next reminder in 1 minute";
    // Zero is still plural; only 1 takes "minute".
    QTest::newRow("no minutes") << "counting" << 0 << qint64(0) << "Next reminder in 0 minutes";
    QTest::newRow("paused until a time today")
        << "paused" << -1 << today.toSecsSinceEpoch() << "Paused until 14:30";
    QTest::newRow("paused past today") << "paused" << -1 << later.toSecsSinceEpoch()
                                       << "Paused until " + later.toString("ddd") + " 09:05";
    // An end time of 0 means none, so the sentence has no "until".
    QTest::newRow("paused until resumed") << "paused" << -1 << qint64(0) << "Paused";
    QTest::newRow("reminder") << "reminder" << -1 << qint64(0) << "Reminder showing";
    // With no reason after a colon, holding reads as a full-screen window.
    QTest::newRow("holding") << "holding" << 1 << qint64(0) << "Reminder waits: full-screen window";
    QTest::newRow("holding, microphone")
        << "holding:microphone" << 1 << qint64(0) << "Reminder waits: microphone in use";
    QTest::newRow("holding, camera")
        << "holding:camera" << 1 << qint64(0) << "Reminder waits: camera in use";
    QTest::newRow("holding, do not disturb")
        << "holding:do-not-disturb" << 1 << qint64(0) << "Reminder waits: do not disturb";
    QTest::newRow("a meeting until a time today")
        << "meeting" << 5 << today.toSecsSinceEpoch() << "In a meeting until 14:30";
    QTest::newRow("a meeting until ended") << "meeting" << 5 << qint64(0) << "In a meeting";
    QTest::newRow("outside working hours")
        << "time-off" << -1 << later.toSecsSinceEpoch()
        << "Outside working hours until " + later.toString("ddd") + " 09:05";
    QTest::newRow("natural break")
        << "natural-break" << 40 << qint64(0) << "On a break away from the computer";
    // A state the code does not know is echoed as the sentence itself.
    QTest::newRow("a state of a newer copy") << "lunch" << 5 << qint64(0) << "lunch";
}

void TestControl::sentences()
{
    QFETCH(QString, state);
    QFETCH(int, minutes);
    QFETCH(qint64, pausedUntil);
    QFETCH(QString, sentence);
    // "state:reason"; the time is the pause's end, or else the hold's.
    ControlStatus status;
    // Section 0 is the text before the first colon, section 1 the text after it; without a colon
    // holdReason is empty.
    status.state = state.section(QLatin1Char(':'), 0, 0);
    status.holdReason = state.section(QLatin1Char(':'), 1);
    status.minutesToNextReminder = minutes;
    (status.state == QLatin1String("paused") ? status.pausedUntil : status.holdUntil) = pausedUntil;
    QCOMPARE(StatusSentence(status), sentence);
}

void TestControl::jsonLine_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<qint64>("pausedUntil");
    QTest::addColumn<QString>("line");

    // The expected line is compact JSON with a fixed key order. A pausedUntil of 0 is written as
    // null, as are minutesToNextEyeBreak and skipsLeftToday at the defaults jsonLine leaves them.
    QTest::newRow("counting")
        << "counting" << 37 << qint64(0)
        << R"({"state":"counting","minutesToNextReminder":37,"pausedUntil":null,"intervalMinutes":40,"lifeMinutes":3,"minutesToNextEyeBreak":null,"skipsLeftToday":null})";
    QTest::newRow("paused until a time")
        << "paused" << -1 << qint64(1797258600)
        << R"({"state":"paused","minutesToNextReminder":-1,"pausedUntil":1797258600,"intervalMinutes":40,"lifeMinutes":3,"minutesToNextEyeBreak":null,"skipsLeftToday":null})";
    // Seconds past 2038 do not fit 32 bits.
    QTest::newRow("paused past 2038")
        << "paused" << -1 << qint64(4102444800)
        << R"({"state":"paused","minutesToNextReminder":-1,"pausedUntil":4102444800,"intervalMinutes":40,"lifeMinutes":3,"minutesToNextEyeBreak":null,"skipsLeftToday":null})";
    // A state from the bus is the peer's text: quotes, backslashes, control
    // characters and placeholders stay inside the string.
    QTest::newRow("state needing escapes")
        << "a\"b\\c\nd\u0001%2" << 5 << qint64(0)
        << R"({"state":"a\"b\\c\nd\u0001%2","minutesToNextReminder":5,"pausedUntil":null,"intervalMinutes":40,"lifeMinutes":3,"minutesToNextEyeBreak":null,"skipsLeftToday":null})";
}

void TestControl::jsonLine()
{
    QFETCH(QString, state);
    QFETCH(int, minutes);
    QFETCH(qint64, pausedUntil);
    QFETCH(QString, line);

    // In order: state, minutes, pausedUntil, interval 40, life 3, an empty hold reason and a hold
    // end of 0. The next two lines then fill the hold fields to show they do not leak into the
    // line.
    ControlStatus status{state, minutes, pausedUntil, 40, 3, {}, 0};
    // What tells the sentence why a reminder waits stays out of the line.
    status.holdReason = QStringLiteral("microphone");
    status.holdUntil = 1797258600;
    const QString json = StatusJson(status);
    QCOMPARE(json, line);
    // Holds even for the row whose state contains a line end, since the escape keeps it inside the
    // string.
    QVERIFY(!json.contains(QLatin1Char('\n')));
    // Valid JSON whose state reads back as given.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.object().value(QStringLiteral("state")).toString(), state);
    // Seven keys, the ones in the expected line, so neither hold field has been added.
    QCOMPARE(document.object().keys().size(), 7);
}

void TestControl::propertiesRoundTrip()
{
    // The hold ends 60 seconds after the pause, so swapping the two fields in either direction
    // would break the round trip.
    const ControlStatus status{QStringLiteral("paused"), -1,          4102444800LL, 45, 2,
                               QStringLiteral("camera"), 4102444860LL};
    const QVariantMap properties = PropertiesOf(status);
    // QVariantMap keeps its keys sorted, so this list is alphabetical, not in the order
    // PropertiesOf inserts them.
    QCOMPARE(properties.keys(),
             (QStringList{"EyeBreaksOn", "HoldReason", "HoldUntil", "IntervalMinutes",
                          "LifeMinutes", "MinutesToNextEyeBreak", "MinutesToNextReminder",
                          "PausedUntil", "SkipsLeftToday", "State"}));
    // Times are carried as qlonglong; 4102444800 is beyond the range of a 32-bit int.
    QCOMPARE(properties.value("HoldUntil").metaType(), QMetaType::fromType<qlonglong>());
    // The bus types: s, i, x, i, i.
    QCOMPARE(properties.value("PausedUntil").metaType(), QMetaType::fromType<qlonglong>());
    QCOMPARE(properties.value("MinutesToNextReminder").metaType(), QMetaType::fromType<int>());
    // A field dropped by either direction makes the statuses unequal.
    QVERIFY(StatusFromProperties(properties) == status);
    // The line printed when nothing answers on the bus carries the state alone.
    QCOMPARE(NotRunningJson(), QStringLiteral(R"({"state":"not-running"})"));
}

void TestControl::foreignProperties()
{
    // A peer's properties of other types or missing keep the defaults.
    const QVariantMap foreign{{"State", 5},
                              {"MinutesToNextReminder", QStringLiteral("37")},
                              {"PausedUntil", 12},
                              {"IntervalMinutes", 50}};
    // The types must match exactly, with no conversion: State as an int and "37" as a string are
    // ignored, PausedUntil as int rather than qlonglong is ignored, IntervalMinutes as int is
    // taken, and absent LifeMinutes stays 0.
    const ControlStatus status = StatusFromProperties(foreign);
    QCOMPARE(status.state, QString());
    QCOMPARE(status.minutesToNextReminder, -1);
    QCOMPARE(status.pausedUntil, qint64(0));
    QCOMPARE(status.intervalMinutes, 50);
    QCOMPARE(status.lifeMinutes, 0);
}

void TestControl::cycleStates_data()
{
    // With an interval of 10 and a life of 3, each tick lowers the count by one. The tenth tick
    // shows the reminder, the thirteenth ends it, and the count starts over at 10.
    QTest::addColumn<QString>("steps"); // t: tick, p: pause 30, P: pause until resumed,
                                        // r: resume, b: break now, i: idle, a: active,
                                        // f: full screen
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("pausedUntilSet");

    QTest::newRow("fresh") << ""
                           << "counting" << 10 << false;
    QTest::newRow("three ticks") << "ttt"
                                 << "counting" << 7 << false;
    QTest::newRow("the interval's last minute") << "ttttttttt"
                                                << "counting" << 1 << false;
    QTest::newRow("at the interval") << "tttttttttt"
                                     << "reminder" << -1 << false;
    QTest::newRow("reminder ended") << "ttttttttttttt"
                                    << "counting" << 10 << false;
    QTest::newRow("paused for 30 minutes") << "tp"
                                           << "paused" << -1 << true;
    QTest::newRow("paused until resumed") << "tP"
                                          << "paused" << -1 << false;
    // Resuming keeps the 9 the count had before the pause.
    QTest::newRow("resumed") << "tpr"
                             << "counting" << 9 << false;
    QTest::newRow("break now") << "tb"
                               << "reminder" << -1 << false;
    QTest::newRow("paused during a break now") << "bp"
                                               << "paused" << -1 << true;
    // After two ticks idle is set to 6; the next tick reports natural-break and leaves the count
    // at 8 instead of lowering it.
    QTest::newRow("natural break") << "ttit"
                                   << "natural-break" << 8 << false;
    QTest::newRow("paused during a natural break") << "ttitp"
                                                   << "paused" << -1 << true;
    // Activity after a natural break starts the full interval over on the next tick.
    QTest::newRow("back from a natural break") << "ttitat"
                                               << "counting" << 10 << false;
    // Nine ticks leave 1 minute. With full screen on, the tenth tick holds the reminder instead of
    // showing it, and the count stays at 1.
    QTest::newRow("holding for full screen") << "tttttttttft"
                                             << "holding" << 1 << false;
    QTest::newRow("paused while holding") << "tttttttttftp"
                                          << "paused" << -1 << true;
}

void TestControl::cycleStates()
{
    QFETCH(QString, steps);
    QFETCH(QString, state);
    QFETCH(int, minutes);
    QFETCH(bool, pausedUntilSet);

    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    // Interval 10, life 3, read through the source each time the cycle asks.
    cycle.SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    cycle.SetRules({5, true});
    // The lambdas capture by reference, so a step that changes idle or fullScreen is seen on the
    // next tick.
    std::optional<int> idle = 0;
    bool fullScreen = false;
    qint64 boot = 0;
    cycle.SetIdleSource([&idle] { return idle; });
    cycle.SetFullScreenSource([&fullScreen] { return fullScreen; });
    // A fixed clock, so a 30-minute pause always ends at 14:30 of that same day, as the last
    // comparison expects.
    cycle.SetClock([] { return QDateTime(QDate(2026, 12, 15), QTime(14, 0)); });
    cycle.SetBootClock([&boot] { return boot; });
    // The windows: a reminder's end starts the count over.
    QObject::connect(&cycle, &ReminderCycle::poemWindowEnded, &cycle, &ReminderCycle::PoemClosed);
    for (const QChar step : steps)
    {
        // Letters outside the switch are ignored.
        switch (step.toLatin1())
        {
        case 't': timer.Fire(); break;
        case 'p': cycle.Pause(30); break;
        case 'P': cycle.Pause(0); break;
        case 'r': cycle.Resume(); break;
        case 'b': cycle.TakeBreakNow(); break;
        case 'i': idle = 6; break;
        case 'a': idle = 0; break;
        case 'f': fullScreen = true; break;
        }
    }
    // The state name read straight from the cycle and the one in StatusOfCycle must agree.
    QCOMPARE(CycleStateName(cycle), state);
    const ControlStatus status = StatusOfCycle(cycle);
    QCOMPARE(status.state, state);
    QCOMPARE(status.minutesToNextReminder, minutes);
    QCOMPARE(status.intervalMinutes, 10);
    QCOMPARE(status.lifeMinutes, 3);
    // Only the timed pause sets an end: the fixed clock plus 30 minutes. Pausing until resumed
    // leaves 0.
    QCOMPARE(status.pausedUntil,
             pausedUntilSet ? QDateTime(QDate(2026, 12, 15), QTime(14, 30)).toSecsSinceEpoch()
                            : qint64(0));
}

void TestControl::holdsInTheStatus_data()
{
    // t: tick, m: a meeting until ended, M: a meeting of 30 minutes, e: its
    // end, c: the microphone in use, w: working hours from 15:00 (it is 14:00
    // on a Tuesday), P: pause until resumed.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("minutes");
    // Empty except while holding; meetings and time off carry no reason.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("until"); // HH:mm today, or empty

    QTest::newRow("a meeting until ended") << "tm"
                                           << "meeting" << 9 << ""
                                           << "";
    QTest::newRow("a meeting of 30 minutes") << "tM"
                                             << "meeting" << 9 << ""
                                             << "14:30";
    // A reminder that comes due during a meeting keeps the state at meeting and the count at 1.
    QTest::newRow("a reminder due in a meeting waits") << "tttttttttmt"
                                                       << "meeting" << 1 << ""
                                                       << "";
    QTest::newRow("the meeting ended") << "tme"
                                       << "counting" << 9 << ""
                                       << "";
    QTest::newRow("the microphone holds") << "tttttttttct"
                                          << "holding" << 1 << "microphone"
                                          << "";
    QTest::newRow("the full-screen window holds") << "tttttttttft"
                                                  << "holding" << 1 << "full-screen"
                                                  << "";
    // At 14:00, before working hours begin at 15:00, there is no count (-1), and the hold ends at
    // 15:00.
    QTest::newRow("outside working hours") << "tw"
                                           << "time-off" << -1 << ""
                                           << "15:00";
    // Outside working hours a meeting shows no count and no hold end.
    QTest::newRow("a meeting outside working hours: no reminder on its way")
        << "wm"
        << "meeting" << -1 << ""
        << "";
    // A pause with no end outside working hours still carries 15:00 as holdUntil, apart from
    // pausedUntil.
    QTest::newRow("paused outside working hours") << "wP"
                                                  << "paused" << -1 << ""
                                                  << "15:00";
}

void TestControl::holdsInTheStatus()
{
    QFETCH(QString, steps);
    QFETCH(QString, state);
    QFETCH(int, minutes);
    QFETCH(QString, reason);
    QFETCH(QString, until);

    const QDateTime now(QDate(2026, 12, 15), QTime(14, 0));
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    cycle.SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    // Kept in a local so the 'w' step can change the working hours and apply them again through
    // SetRules. No idle source is set here, unlike cycleStates.
    ReminderCycle::Rules rules{0, true, true};
    cycle.SetRules(rules);
    bool fullScreen = false;
    bool microphone = false;
    cycle.SetFullScreenSource([&fullScreen] { return fullScreen; });
    cycle.SetHoldSource(ReminderCycle::HoldReason::Microphone,
                        [&microphone] { return microphone; });
    cycle.SetClock([now] { return now; });
    cycle.SetBootClock([] { return qint64(0); });
    for (const QChar step : steps)
    {
        switch (step.toLatin1())
        {
        case 't': timer.Fire(); break;
        case 'm': cycle.StartMeeting(0); break;
        case 'M': cycle.StartMeeting(30); break;
        case 'e': cycle.EndMeeting(); break;
        case 'c': microphone = true; break;
        case 'f': fullScreen = true; break;
        case 'P': cycle.Pause(0); break;
        case 'w':
            rules.workingHours.on = true;
            rules.workingHours.days = 0x1f;
            rules.workingHours.fromMinute = 15 * 60;
            rules.workingHours.toMinute = 18 * 60;
            cycle.SetRules(rules);
            break;
        }
    }
    // holdUntil must be 0 where the row's until column is empty, or else the given HH:mm on now's
    // date in seconds.
    const ControlStatus status = StatusOfCycle(cycle);
    QCOMPARE(status.state, state);
    QCOMPARE(status.minutesToNextReminder, minutes);
    QCOMPARE(status.holdReason, reason);
    QCOMPARE(status.holdUntil,
             until.isEmpty()
                 ? qint64(0)
                 : QDateTime(now.date(), QTime::fromString(until, QStringLiteral("HH:mm")))
                       .toSecsSinceEpoch());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// TestControl, with Q_OBJECT, is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestControl)
#include "tst_control.moc"
