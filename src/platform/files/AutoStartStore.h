#pragma once

#include <string>

namespace platform
{

// Where the desktop looks for programs to start at log-in: the XDG autostart
// folder on Linux, the current user's Run key on Windows. Failures are
// reported only through the result.
class AutoStartStore final
{
public:
    AutoStartStore() = delete;

    // Registers the executable (a full path) under the given name, replacing
    // an older registration of that name; it starts in the working folder
    // given, where the desktop allows one. On Linux the entry names the
    // executable as TryExec too, so that it is skipped once the program is gone.
    static bool Add(const std::string& name, const std::string& executablePath,
                    const std::string& workingDirectory = {});
    static bool Remove(const std::string& name);

    // False when the entry cannot say these paths: on Linux the format has no
    // way to put a line break or another control character (a tab aside) in
    // an Exec argument, nor one without an escape in a string value; the Run
    // value of Windows says every path. Add refuses what it cannot say.
    static bool CanRepresent(const std::string& executablePath,
                             const std::string& workingDirectory);

#if !defined(_WIN32)
    // $XDG_CONFIG_HOME/autostart/<name>.desktop, ~/.config when the variable
    // is unset or not absolute; empty when neither can be found.
    static std::string EntryPath(const std::string& name);
    // The Exec value that starts exactly this path, quoted and escaped as the
    // Desktop Entry format requires.
    static std::string ExecValue(const std::string& executablePath);
    // A string value with the escapes the Desktop Entry format requires.
    static std::string EscapedValue(const std::string& text);
#endif
};

} // namespace platform
