#include "core/support/UiLanguage.h"

#include <string_view>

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

bool IsC(const QString& name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// Chinese is written in two sets of characters: Taiwan, Hong Kong and Macau
// write otherwise than the mainland, and a bare "zh" does not say which.
bool WritesOtherwise(const QString& wanted, const QString& available)
{
    if (LanguageOf(wanted) != QLatin1String("zh"))
        return false;
    if (!wanted.contains(QLatin1Char('_')))
        return true;
    const QString country = wanted.section(QLatin1Char('_'), -1);
    const bool traditional = country == QLatin1String("TW") || country == QLatin1String("HK") ||
                             country == QLatin1String("MO") ||
                             wanted.contains(QLatin1String("Hant"));
    return traditional != available.endsWith(QLatin1String("_TW"));
}
} // namespace

namespace UiLanguage
{
QStringList Wanted(const std::function<QString(const char*)>& environment)
{
    QString locale;
    bool setByCategory = false;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString name = Stripped(environment(variable)); !name.isEmpty())
        {
            locale = name;
            setByCategory = variable != std::string_view("LANG");
            break;
        }
    // LANGUAGE's list stands for the locale's language, as in the C library,
    // except where the locale is C only because nothing else was chosen (a
    // bare LANG=C.UTF-8): a script that wants English says LC_ALL=C.
    if (!(IsC(locale) && setByCategory))
    {
        QStringList wanted;
        for (const QString& entry :
             environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
            if (const QString name = Stripped(entry); !name.isEmpty())
                wanted << name;
        if (!wanted.isEmpty())
            return wanted;
    }
    return locale.isEmpty() ? QStringList() : QStringList{locale};
}

QString Pick(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted)
    {
        if (available.contains(name))
            return name;
        if (IsC(name) || LanguageOf(name) == QLatin1String("en"))
            return {};
        for (const QString& candidate : available)
            if (LanguageOf(candidate) == LanguageOf(name) && !WritesOtherwise(name, candidate))
                return candidate;
    }
    return {};
}

QStringList WantedOrSystem(const std::function<QString(const char*)>& environment,
                           const QStringList& system)
{
    if (QStringList wanted = Wanted(environment); !wanted.isEmpty())
        return wanted;
    QStringList wanted;
    for (QString name : system)
        if (name = Stripped(name.replace(QLatin1Char('-'), QLatin1Char('_'))); !name.isEmpty())
            wanted << name;
    return wanted;
}

QStringList WantedByEnvironment(const QStringList& system)
{
    return WantedOrSystem([](const char* variable) { return qEnvironmentVariable(variable); },
                          system);
}
} // namespace UiLanguage
