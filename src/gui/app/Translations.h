#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program's catalogues are built into its resources, one a language.
QStringList ShippedLanguages();

// Installs the catalogue the user's locale asks for, and Qt's own for the
// same language where installed (the standard buttons, the framework's
// messages). Returns the language taken, empty for English.
QString InstallTranslations(QCoreApplication* application, const QStringList& wanted);
