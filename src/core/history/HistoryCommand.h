#pragma once

#include <QDate>

#include <cstdio>
#include <optional>

// `kindrest history [--days N] [--csv]`: one row per day of the break history,
// read straight from the file, so it works whether Kindrest runs or not and
// needs no display. The exit code, or none when the command line asks for
// something else.
std::optional<int> RunHistoryCommand(int argc, char** argv);

// The same with its outputs and today given, for the tests.
int HistoryCommand(int argc, char** argv, std::FILE* out, std::FILE* err, const QDate& today);
