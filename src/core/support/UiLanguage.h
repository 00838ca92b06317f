#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Which of the shipped catalogues the user's locale asks for.
namespace UiLanguage
{
// The languages the locale names, most wanted first, in the order the C
// library reads them: LANGUAGE (a colon-separated list), then the first set of
// LC_ALL, LC_MESSAGES and LANG. Codeset and modifier are dropped ("de_DE").
QStringList Wanted(const std::function<QString(const char*)>& environment);

// The first wanted language that one of `available` serves: the same
// language and country, else the language alone ("de_AT" takes "de", "pt"
// takes "pt_BR"). A country that writes differently ("zh_TW" for "zh_CN") is
// no match. "C" and "POSIX" stand for English. Empty: English.
QString Pick(const QStringList& wanted, const QStringList& available);

// Wanted() read from this process's environment.
QStringList WantedByEnvironment();
} // namespace UiLanguage
