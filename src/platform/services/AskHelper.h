#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace platform
{

// The questions whose libraries the program does not load itself (libpulse
// for the sound server, GIO for GNOME's settings) are answered by a helper of
// its own, kindrest-ask, in a short-lived process: the program never maps
// them. Each question runs it once, within a deadline, at which a helper
// that has not answered is killed and counts as no answer.

// kindrest-ask in the program's own folder; empty where the system needs no
// helper (Windows, whose answers come from its own calls).
std::string HelperBesideProgram();

// Runs helper with arguments (nothing on its standard input, its errors
// thrown away) and gives the line it prints when it ends with 0 within
// timeoutMs; none when it cannot be started, fails, or has not ended by
// then (it is killed).
std::optional<std::string> AskHelper(const std::string& helper,
                                     const std::vector<std::string>& arguments, int timeoutMs);

inline constexpr int kMicrophoneTimeoutMs = 1000;
inline constexpr int kGnomeBannersTimeoutMs = 500;

// Whether a program other than programPid (this one unless told) records
// from a microphone; none where no sound server answers. On Windows: the
// capability access store, within timeoutMs, without a helper.
std::optional<bool> AskMicrophoneInUse(const std::string& helper,
                                       int timeoutMs = kMicrophoneTimeoutMs, pid_t programPid = -1);
// Whether GNOME's show-banners key is off; false without an answer.
bool AskGnomeBannersOff(const std::string& helper, int timeoutMs = kGnomeBannersTimeoutMs);

} // namespace platform
