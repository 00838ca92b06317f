#pragma once

#include <QDate>
#include <QStringList>

#include <cstdio>

// How the command's text becomes bytes for its outputs (the terminal's
// character set); without one, UTF-8.
using HistoryTextEncoder = QByteArray (*)(const QString&);

// `kindrest history [--days N] [--csv]`: one row per day of the break history,
// read straight from the file, so it works whether Kindrest runs or not and
// needs no display. The arguments after its word; the exit code.
int HistoryCommand(const QStringList& arguments, std::FILE* out, std::FILE* err, const QDate& today,
                   HistoryTextEncoder encode = nullptr);

// The columns a terminal gives a text: East Asian wide letters take two.
int TerminalColumns(const QString& text);
