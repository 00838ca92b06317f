#pragma once

#include <QStringList>

#include <cstdio>

// Runs one command of the program's command line against the copy running
// in this session, on the session bus (or its pipe where the system has no
// bus), writes to `out` and `err` in the
// locale's character set, and returns the exit code. Needs a
// QCoreApplication, and nothing of the program's own: no window, settings,
// log or lock. A bus that does not answer leaves a thread blocked in the bus
// library: end the process after, without its teardown.
int RunControlCommand(const QStringList& arguments, std::FILE* out, std::FILE* err);
