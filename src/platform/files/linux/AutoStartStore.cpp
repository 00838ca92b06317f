#include "platform/files/AutoStartStore.h"

#include "platform/files/Files.h"
#include "platform/files/linux/ConfigHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <string_view>

namespace platform
{

std::string AutoStartStore::EntryPath(const std::string& name)
{
    const std::string configHome = ConfigHome();
    if (configHome.empty())
        return {};
    return configHome + "/autostart/" + name + ".desktop";
}

std::string AutoStartStore::ExecValue(const std::string& executablePath)
{
    // Quoting comes first; the string-level escapes of the file format are
    // applied on top of it, so a backslash ends up as four.
    std::string quoted = "\"";
    for (const char c : executablePath)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%'; // a lone percent would be read as a field code
        quoted += c;
    }
    quoted += '"';
    return EscapedValue(quoted);
}

std::string AutoStartStore::EscapedValue(const std::string& text)
{
    std::string value;
    for (const char c : text)
    {
        switch (c)
        {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += c; break;
        }
    }
    return value;
}

namespace
{
bool IsControl(char c)
{
    return (c >= 0 && c < 0x20) || c == 0x7f;
}
} // namespace

bool AutoStartStore::CanRepresent(const std::string& executablePath,
                                  const std::string& workingDirectory)
{
    const auto sayable = [](const std::string& text, std::string_view escaped)
    {
        return std::none_of(text.begin(), text.end(),
                            [escaped](char c)
                            { return IsControl(c) && escaped.find(c) == std::string_view::npos; });
    };
    return sayable(executablePath, "\t") && sayable(workingDirectory, "\t\n\r");
}

bool AutoStartStore::Add(const std::string& name, const std::string& executablePath,
                         const std::string& workingDirectory)
{
    const std::string path = EntryPath(name);
    if (path.empty() || !CanRepresent(executablePath, workingDirectory))
        return false;
    const QString entryPath = QFile::decodeName(path.c_str());
    // A new account has no autostart folder yet.
    if (!QDir().mkpath(QFileInfo(entryPath).absolutePath()))
        return false;
    RemoveStaleTemporaries(path.substr(0, path.rfind('/') + 1));

    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=" +
                        name +
                        "\n"
                        "Exec=" +
                        ExecValue(executablePath) +
                        "\n"
                        // A desktop skips the entry once the program is gone
                        // (its package removed, its folder deleted) instead of
                        // failing to start it at every log-in. A plain path:
                        // no quoting of the Exec kind, only the string escapes.
                        "TryExec=" +
                        EscapedValue(executablePath) + "\n";
    if (!workingDirectory.empty())
        entry += "Path=" + EscapedValue(workingDirectory) + "\n";
    return WriteFileAtomically(path, entry);
}

bool AutoStartStore::Remove(const std::string& name)
{
    const std::string path = EntryPath(name);
    return !path.empty() && QFile::remove(QFile::decodeName(path.c_str()));
}

} // namespace platform
