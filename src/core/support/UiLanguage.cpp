#include "core/support/UiLanguage.h"

namespace
{
QString Stripped(QString name)
{
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@')})
        if (const qsizetype at = name.indexOf(end); at >= 0)
            name.truncate(at);
    return name.trimmed();
}

QString LanguageOf(const QString& name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

// Chinese in Taiwan, Hong Kong and Macau is written in other characters.
bool WritesOtherwise(const QString& wanted, const QString& available)
{
    if (LanguageOf(wanted) != QLatin1String("zh") || !wanted.contains(QLatin1Char('_')))
        return false;
    const QString country = wanted.section(QLatin1Char('_'), 1, 1);
    const bool traditional = country == QLatin1String("TW") || country == QLatin1String("HK") ||
                             country == QLatin1String("MO");
    return traditional != available.endsWith(QLatin1String("_TW"));
}
} // namespace

namespace UiLanguage
{
QStringList Wanted(const std::function<QString(const char*)>& environment)
{
    QStringList wanted;
    for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const QString name = Stripped(entry); !name.isEmpty())
            wanted << name;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString name = Stripped(environment(variable)); !name.isEmpty())
        {
            wanted << name;
            break;
        }
    return wanted;
}

QString Pick(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted)
    {
        if (available.contains(name))
            return name;
        if (name == QLatin1String("C") || name == QLatin1String("POSIX") ||
            LanguageOf(name) == QLatin1String("en"))
            return {};
        for (const QString& candidate : available)
            if (LanguageOf(candidate) == LanguageOf(name) && !WritesOtherwise(name, candidate))
                return candidate;
    }
    return {};
}

QStringList WantedByEnvironment()
{
    return Wanted([](const char* variable) { return qEnvironmentVariable(variable); });
}
} // namespace UiLanguage
