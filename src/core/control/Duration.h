#pragma once

#include <QString>

#include <string>

// The longest pause or postponement a command takes: a year, so that every
// count of minutes and seconds built from it stays far inside its type.
constexpr int kMaxDurationMinutes = 366 * 24 * 60;

// A duration as people type it: "30m", "1h", "1h30m" or "90" (minutes). At
// least one minute, at most kMaxDurationMinutes; anything else is refused
// with the reason.
bool ParseDuration(const QString& text, int* minutes, std::string* error = nullptr);
