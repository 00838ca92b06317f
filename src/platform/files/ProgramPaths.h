#pragma once

#include <cstddef>
#include <string>

// Full path of the running executable, or empty when the system cannot tell.
std::string GetExecutablePath();

// Directory of the running executable, ending with the platform's separator;
// empty when the path has no separator.
std::string GetProgramDirectory();

// The longest path the system's calls take, in bytes, its terminator included.
std::size_t PathLengthLimit();

// The folder of the settings, the poems and the break rules, ending with the
// platform's separator. A program folder the user may write (a portable
// copy, a build, an install into the home folder) keeps them beside the
// executable; a system-wide install keeps them per user in
// $XDG_CONFIG_HOME/kindrest/ (~/.config/kindrest/), made on first use; on
// Windows, a program folder the user may not write (C:\Program Files) keeps
// them in %APPDATA%\Kindrest\. Decided once per process.
std::string GetDataDirectory();
// The same decision for the given program folder, made afresh.
std::string DataDirectoryFor(const std::string& programDirectory);

// Remembers how the program was started (argv[0]), for GetLaunchPath.
void SetLaunchCommand(const char* argv0);
// The path that starts this program again: the one it was started by when
// that leads to this very executable (a name found on PATH, say
// /usr/bin/kindrest), else the executable itself.
std::string GetLaunchPath();
