#pragma once

// The questions the program's helper, kindrest-ask, answers, and its
// answers: one word on a line of its own.
namespace platform::ask
{
// microphone PROGRAM_PID TIMEOUT_MS: whether a program other than PROGRAM_PID
// records from a microphone; nothing printed (and exit code 1) where no
// sound server answers.
inline constexpr char kMicrophone[] = "microphone";
// gnome-banners-off: whether GNOME's show-banners key is turned off.
inline constexpr char kGnomeBannersOff[] = "gnome-banners-off";
inline constexpr char kYes[] = "yes";
inline constexpr char kNo[] = "no";
} // namespace platform::ask
