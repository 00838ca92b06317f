#pragma once

#include <QStringList>

class QDBusConnection;
class QTextStream;

// Runs one command of the program's command line against the copy running
// in this session, on the session bus, and returns the exit code. Needs a
// QCoreApplication, and nothing of the program's own: no window, settings,
// log or lock.
int RunControlCommand(const QStringList& arguments, const QDBusConnection& bus, QTextStream& out,
                      QTextStream& err);
