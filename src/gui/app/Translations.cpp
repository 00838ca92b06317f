#include "gui/app/Translations.h"

#include "core/support/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{
const QString kCatalogues = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("kindrest_");
const QString kSuffix = QStringLiteral(".qm");
} // namespace

QStringList ShippedLanguages()
{
    QStringList languages;
    // Names compared here: a name filter is a regular expression, whose
    // engine would stay loaded in a program that only waits.
    for (const QString& file : QDir(kCatalogues).entryList(QDir::Files, QDir::Name))
        if (file.size() > kPrefix.size() + kSuffix.size() && file.startsWith(kPrefix) &&
            file.endsWith(kSuffix))
            languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return languages;
}

QString InstallTranslations(QCoreApplication* application, const QStringList& wanted)
{
    // Nothing asked for: English, without looking through the catalogues.
    const QString language =
        wanted.isEmpty() ? QString() : UiLanguage::Pick(wanted, ShippedLanguages());
    // Parented to the application: they live as long as it does.
    auto* own = language.isEmpty() ? nullptr : new QTranslator(application);
    if (own == nullptr || !own->load(kPrefix + language, kCatalogues))
    {
        delete own;
        // English texts, English day names, whatever the system's locale.
        const QLocale system = QLocale::system();
        if (system.language() != QLocale::English && system.language() != QLocale::C)
            QLocale::setDefault(QLocale(QLocale::English, system.territory()));
        return {};
    }
    QCoreApplication::installTranslator(own);
    // Dates and day names in the language of the texts around them.
    QLocale::setDefault(QLocale(language));
    auto* qt = new QTranslator(application);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}
