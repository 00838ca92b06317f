#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Which of the shipped catalogues the user's locale asks for.
namespace UiLanguage
{
// The languages the locale names, most wanted first, as the C library reads
// them: LANGUAGE (a colon-separated list) where set, else the first set of
// LC_ALL, LC_MESSAGES and LANG. Codeset and modifier are dropped ("de_DE").
// LC_ALL or LC_MESSAGES set to C make it English whatever LANGUAGE says; a
// LANG of C alone does not (a system that chose no locale).
QStringList Wanted(const std::function<QString(const char*)>& environment);

// The first wanted language that one of `available` serves: the same
// language and country, else the language alone ("de_AT" takes "de", "pt"
// takes "pt_BR"). Chinese matches only the same set of characters ("zh_TW"
// and a bare "zh" do not take "zh_CN"). "C" and "POSIX" stand for English.
// Empty: English.
QString Pick(const QStringList& wanted, const QStringList& available);

// Wanted() read from this process's environment; where that names nothing,
// the languages the system's own settings name, most wanted first
// (Windows: the user's display languages, "de-DE" or "de_DE").
QStringList WantedByEnvironment(const QStringList& system = {});
// The same with the environment given.
QStringList WantedOrSystem(const std::function<QString(const char*)>& environment,
                           const QStringList& system);
} // namespace UiLanguage
