#pragma once

#include <QDate>

#include <cstdio>

// `kindrest history [--days N] [--csv]`: one row per day of the break history,
// read straight from the file, so it works whether Kindrest runs or not and
// needs no display. Its arguments from argv[2]; the exit code.
int HistoryCommand(int argc, char** argv, std::FILE* out, std::FILE* err, const QDate& today);
