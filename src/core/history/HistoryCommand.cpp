#include "core/history/HistoryCommand.h"

#include "core/history/HistoryStore.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
constexpr int kDefaultDays = 7;

constexpr const char* kUsage = "Usage: kindrest history [--days N] [--csv]\n"
                               "  --days N  the last N days, today included (1 to %d; %d when "
                               "not given)\n"
                               "  --csv     comma-separated, with a header line\n";

// A whole number from 1 to the days kept; nothing else (no sign, no blanks).
bool ReadDays(const char* text, int& days)
{
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < 1 || value > HistoryStore::kKeepDays)
        return false;
    days = static_cast<int>(value);
    return true;
}

void PrintRow(std::FILE* out, bool csv, const HistoryDay& d)
{
    const std::string date = d.date.toString(Qt::ISODate).toStdString();
    const char* format = csv ? "%s,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld\n"
                             : "%-10s %9lld %9lld %12lld %9lld %14lld %13lld %10lld %10lld\n";
    std::fprintf(out, format, date.c_str(), static_cast<long long>(d.reminders),
                 static_cast<long long>(d.completed), static_cast<long long>(d.closedEarly),
                 static_cast<long long>(d.postponed), static_cast<long long>(d.naturalBreaks),
                 static_cast<long long>(MinutesOf(d.naturalBreakSeconds)),
                 static_cast<long long>(MinutesOf(d.pausedSeconds)),
                 static_cast<long long>(MinutesOf(d.activeSeconds)));
}
} // namespace

int HistoryCommand(const QStringList& arguments, std::FILE* out, std::FILE* err, const QDate& today)
{
    int days = kDefaultDays;
    bool csv = false;
    for (int i = 0; i < arguments.size(); ++i)
    {
        const QByteArray arg = arguments[i].toLocal8Bit();
        if (arg == "--csv")
            csv = true;
        else if (arg == "--days" && i + 1 < arguments.size() &&
                 ReadDays(arguments[i + 1].toLocal8Bit().constData(), days))
            ++i;
        else if (arg.startsWith("--days=") && ReadDays(arg.constData() + 7, days))
            ;
        else
        {
            std::fprintf(err, "kindrest history: cannot use \"%s\"\n", arg.constData());
            std::fprintf(err, kUsage, HistoryStore::kKeepDays, kDefaultDays);
            return 2;
        }
    }

    const QDate from = today.addDays(1 - days);
    std::vector<HistoryDay> recorded;
    HistoryStore store;
    std::string error;
    if (store.OpenReadOnly(&error))
    {
        if (!store.ReadDays(from, today, recorded, &error))
        {
            std::fprintf(err, "kindrest history: cannot read %s: %s\n", store.Path().c_str(),
                         error.c_str());
            return 1;
        }
    }
    else
    {
        const QFileInfo file(QString::fromLocal8Bit(store.Path().c_str()));
        if (file.exists() || file.isSymLink())
        {
            std::fprintf(err, "kindrest history: cannot read %s: %s\n", store.Path().c_str(),
                         error.c_str());
            return 1;
        }
        // Nothing recorded yet: the days are there, with nothing in them.
        std::fprintf(err, "kindrest history: no history in %s yet\n", store.Path().c_str());
    }

    if (csv)
        std::fputs("date,reminders,completed,closed_early,postponed,natural_breaks,"
                   "natural_break_minutes,paused_minutes,active_minutes\n",
                   out);
    else
        std::fprintf(out, "%-10s %9s %9s %12s %9s %14s %13s %10s %10s\n", "Date", "Reminders",
                     "Completed", "Closed early", "Postponed", "Natural breaks", "Break minutes",
                     "Paused min", "Active min");
    for (const HistoryDay& day : EveryDay(from, today, recorded))
        PrintRow(out, csv, day);
    if (std::fflush(out) != 0 || std::ferror(out))
    {
        std::fprintf(err, "kindrest history: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
