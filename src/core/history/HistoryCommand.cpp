/*
 * Runs the history subcommand. It reads its arguments, loads the recorded days of the chosen span
 * from a read-only HistoryStore, and prints one line per day, either as a padded table or as CSV.
 * Table widths follow the displayed width of each translated heading, measured by TerminalColumns,
 * so the columns line up in any language. Texts other than the CSV header go through the given
 * encoder, or local 8-bit when none is given. It returns 0 on success, 1 when the history cannot
 * be read or the output cannot be written, and 2 for bad arguments.
 */
#include "core/history/HistoryCommand.h"

#include "core/history/HistoryStore.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
constexpr int kDefaultDays = 7;

// Nine table columns; the CSV adds two more after them.
constexpr int kColumns = 9;
// The table's columns: heading and least width (the English heading's).
constexpr struct
{
    const char* heading;
    // A negative width marks a column aligned left and padded on the right; only the date has one.
    int width;
} kTableColumns[kColumns] = {
    {QT_TRANSLATE_NOOP("HistoryCommand", "Date"), -10},
    {QT_TRANSLATE_NOOP("HistoryCommand", "Reminders"), 9},
    {QT_TRANSLATE_NOOP("HistoryCommand", "Completed"), 9},
    {QT_TRANSLATE_NOOP("HistoryCommand", "Closed early"), 12},
    {QT_TRANSLATE_NOOP("HistoryCommand", "Postponed"), 9},
    {QT_TRANSLATE_NOOP("HistoryCommand", "Natural breaks"), 14},
    {QT_TRANSLATE_NOOP("HistoryCommand", "Break minutes"), 13},
    {QT_TRANSLATE_NOOP("HistoryCommand", "Paused min"), 10},
    {QT_TRANSLATE_NOOP("HistoryCommand", "Active min"), 10},
};

// The texts' context in the catalogues.
struct Text
{
    // Gives tr() the context HistoryCommand, the same one the QT_TRANSLATE_NOOP headings are
    // marked with, so the headings are found in the catalogues.
    Q_DECLARE_TR_FUNCTIONS(HistoryCommand)
};

void Print(std::FILE* file, HistoryTextEncoder encode, const QString& text)
{
    // Write errors on out are not checked here but by the fflush and ferror at the end of
    // HistoryCommand.
    const QByteArray bytes = encode != nullptr ? encode(text) : text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
}

// Each column as wide as its heading in the language shown, and at least the
// English width; negative: aligned left.
std::vector<int> ColumnWidths()
{
    std::vector<int> widths;
    for (const auto& column : kTableColumns)
    {
        const int least = column.width < 0 ? -column.width : column.width;
        // Worked: a heading translated to 16 columns widens the Reminders column from 9 to 16. The
        // date column keeps its sign, so -10 may become -12.
        const int width = std::max(least, TerminalColumns(Text::tr(column.heading)));
        widths.push_back(column.width < 0 ? -width : width);
    }
    return widths;
}

QString Cell(const QString& text, int width)
{
    // Worked: width -10 with Date gives Date and six spaces, and width 9 with 12 gives seven
    // spaces then 12. Text wider than its column is kept whole, with no padding.
    const QString pad(std::max(0, std::abs(width) - TerminalColumns(text)), QLatin1Char(' '));
    return width < 0 ? text + pad : pad + text;
}

// A whole number from 1 to the days kept; nothing else (no sign, no blanks).
bool ReadDays(const char* text, int& days)
{
    // The first character must be a digit, which rules out the sign and leading blanks that
    // strtoll would accept.
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    // errno catches overflow and *end catches trailing text such as 7x. days is written only on
    // success, so a failed read keeps the earlier value. Leading zeros pass, so 07 is 7.
    if (errno != 0 || *end != '\0' || value < 1 || value > HistoryStore::kKeepDays)
        return false;
    days = static_cast<int>(value);
    return true;
}

void PrintRow(std::FILE* out, HistoryTextEncoder encode, bool csv, const std::vector<int>& widths,
              const HistoryDay& d)
{
    // The CSV has the eye breaks' two last, where scripts that read the
    // first nine do not meet them; the table stays as it was.
    const QString values[kColumns + 2] = {
        d.date.toString(Qt::ISODate),
        QString::number(static_cast<qlonglong>(d.reminders)),
        QString::number(static_cast<qlonglong>(d.completed)),
        QString::number(static_cast<qlonglong>(d.closedEarly)),
        QString::number(static_cast<qlonglong>(d.postponed)),
        QString::number(static_cast<qlonglong>(d.naturalBreaks)),
        QString::number(static_cast<qlonglong>(MinutesOf(d.naturalBreakSeconds))),
        QString::number(static_cast<qlonglong>(MinutesOf(d.pausedSeconds))),
        QString::number(static_cast<qlonglong>(MinutesOf(d.activeSeconds))),
        QString::number(static_cast<qlonglong>(d.eyeBreaks)),
        QString::number(static_cast<qlonglong>(d.eyeBreaksClosedEarly))};
    QStringList cells;
    // CSV rows carry all eleven values unpadded; table rows carry only the first nine, padded to
    // the widths.
    for (int i = 0; i < (csv ? kColumns + 2 : kColumns); ++i)
        cells << (csv ? values[i] : Cell(values[i], widths[static_cast<std::size_t>(i)]));
    Print(out, encode, cells.join(csv ? QLatin1Char(',') : QLatin1Char(' ')) + QLatin1Char('\n'));
}
} // namespace

int TerminalColumns(const QString& text)
{
    int columns = 0;
    for (const uint c : text.toUcs4())
    {
        const QChar::Category category = QChar::category(static_cast<char32_t>(c));
        // Combining marks and format characters add no width, so e followed by U+0301 is one
        // column.
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
            category == QChar::Other_Format)
            continue; // drawn over the letter before
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                          (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
        // Code points in the listed ranges take two columns, and all others take one.
        columns += wide ? 2 : 1;
    }
    return columns;
}

int HistoryCommand(const QStringList& arguments, std::FILE* out, std::FILE* err, const QDate& today,
                   HistoryTextEncoder encode)
{
    int days = kDefaultDays;
    bool csv = false;
    for (int i = 0; i < arguments.size(); ++i)
    {
        const QByteArray arg = arguments[i].toLocal8Bit();
        // Arguments may repeat, and a later --days overrides an earlier one. Any argument not
        // recognised ends the run.
        if (arg == "--csv")
            csv = true;
        else if (arg == "--days" && i + 1 < arguments.size() &&
                 ReadDays(arguments[i + 1].toLocal8Bit().constData(), days))
            ++i;
        else if (arg.startsWith("--days=") && ReadDays(arg.constData() + 7, days))
            ;
        else
        {
            // A bad count of days says what was given and what is taken.
            if (arg == "--days" && i + 1 < arguments.size())
                Print(err, encode,
                      Text::tr("kindrest history: cannot use \"%1\" for --days: give a "
                               "whole number from 1 to %2\n")
                          .arg(arguments[i + 1])
                          .arg(HistoryStore::kKeepDays));
            else if (arg.startsWith("--days="))
                Print(err, encode,
                      Text::tr("kindrest history: cannot use \"%1\" for --days: give a "
                               "whole number from 1 to %2\n")
                          .arg(arguments[i].mid(7))
                          .arg(HistoryStore::kKeepDays));
            else if (arg == "--days")
                Print(err, encode,
                      Text::tr("kindrest history: --days needs a whole number from 1 to %1\n")
                          .arg(HistoryStore::kKeepDays));
            else
                Print(err, encode,
                      Text::tr("kindrest history: cannot use \"%1\"\n").arg(arguments[i]));
            // Each argument error is followed by the usage text and exit code 2.
            Print(err, encode,
                  Text::tr("Usage: kindrest history [--days N] [--csv]\n"
                           "  --days N  the last N days, today included (1 to %1; %2 when "
                           "not given)\n"
                           "  --csv     comma-separated, with a header line\n")
                      .arg(HistoryStore::kKeepDays)
                      .arg(kDefaultDays));
            return 2;
        }
    }

    // Worked: 7 days run from six days before today through today, both ends included; 1 day is
    // today alone.
    const QDate from = today.addDays(1 - days);
    std::vector<HistoryDay> recorded;
    HistoryStore store;
    std::string error;
    if (store.OpenReadOnly(&error))
    {
        if (!store.ReadDays(from, today, recorded, &error))
        {
            Print(err, encode,
                  Text::tr("kindrest history: cannot read %1: %2\n")
                      .arg(QString::fromLocal8Bit(store.Path().c_str()),
                           QString::fromLocal8Bit(error.c_str())));
            return 1;
        }
    }
    else
    {
        const QFileInfo file(QString::fromLocal8Bit(store.Path().c_str()));
        // An existing file, or a link in its place, that cannot be opened is an error; only an
        // absent file means there is no history yet.
        if (file.exists() || file.isSymLink())
        {
            Print(err, encode,
                  Text::tr("kindrest history: cannot read %1: %2\n")
                      .arg(QString::fromLocal8Bit(store.Path().c_str()),
                           QString::fromLocal8Bit(error.c_str())));
            return 1;
        }
        // Nothing recorded yet: the days are there, with nothing in them.
        Print(err, encode,
              Text::tr("kindrest history: no history in %1 yet\n")
                  .arg(QString::fromLocal8Bit(store.Path().c_str())));
    }

    const std::vector<int> widths = ColumnWidths();
    // The CSV header is fixed English and written unencoded, so its names stay the same in every
    // language.
    if (csv)
        std::fputs("date,reminders,completed,closed_early,postponed,natural_breaks,"
                   "natural_break_minutes,paused_minutes,active_minutes,eye_breaks,"
                   "eye_breaks_closed_early\n",
                   out);
    else
    {
        QStringList headings;
        for (int i = 0; i < kColumns; ++i)
            headings << Cell(Text::tr(kTableColumns[i].heading),
                             widths[static_cast<std::size_t>(i)]);
        Print(out, encode, headings.join(QLatin1Char(' ')) + QLatin1Char('\n'));
    }
    for (const HistoryDay& day : EveryDay(from, today, recorded))
        PrintRow(out, encode, csv, widths, day);
    // fflush pushes out the buffered rows, so a failing write shows here and the command returns
    // 1. errno is the value the failing call left.
    if (std::fflush(out) != 0 || std::ferror(out))
    {
        Print(err, encode,
              Text::tr("kindrest history: cannot write the output: %1\n")
                  .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }
    return 0;
}
