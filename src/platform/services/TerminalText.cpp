#include "platform/services/TerminalText.h"

#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#include <string>
#include <windows.h>
#else
#include <clocale>
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace platform
{
#if !defined(_WIN32)
namespace
{
QByteArray& NotedCharacterSet()
{
    static QByteArray codeset;
    return codeset;
}
} // namespace
#endif

void NoteTerminalCharacterSet()
{
#if !defined(_WIN32)
    std::setlocale(LC_CTYPE, "");
    NotedCharacterSet() = nl_langinfo(CODESET);
#endif
}

QByteArray EncodeForTerminal(const QString& text)
{
#if defined(_WIN32)
    return text.toLocal8Bit();
#else
    const char* codeset =
        NotedCharacterSet().isEmpty() ? nl_langinfo(CODESET) : NotedCharacterSet().constData();
    QByteArray utf8 = text.toUtf8();
    // The C locale names no set (its ASCII is the C library's default):
    // taken for UTF-8, as the toolkit takes it.
    if (codeset == nullptr || std::strcmp(codeset, "UTF-8") == 0 ||
        std::strcmp(codeset, "ANSI_X3.4-1968") == 0)
        return utf8;
    const iconv_t converter = iconv_open((QByteArray(codeset) + "//TRANSLIT").constData(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return utf8;
    QByteArray encoded;
    char* in = utf8.data();
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    char buffer[256];
    while (inLeft > 0)
    {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
        encoded.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
        if (converted != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        // A letter the set has no form for: a question mark, and on past its
        // bytes.
        encoded.append('?');
        do
        {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    encoded.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
    iconv_close(converter);
    return encoded;
#endif
}

#if defined(_WIN32)
namespace
{
// A handle the process was given for that output: a file, a pipe or a
// console.
bool IsHandedOver(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
} // namespace
#endif

void AttachParentConsole()
{
#if defined(_WIN32)
    const bool out = IsHandedOver(STD_OUTPUT_HANDLE);
    const bool err = IsHandedOver(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C streams are opened afresh on the console; the handles a caller
    // redirected stay as they are (the tests read them).
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

bool IsOutputReaderGone()
{
#if defined(_WIN32)
    // A pipe whose reader closed it answers a peek with a broken pipe; a
    // console or a file has no reader to lose.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE ||
        GetFileType(output) != FILE_TYPE_PIPE)
        return false;
    return !PeekNamedPipe(output, nullptr, 0, nullptr, nullptr, nullptr) &&
           GetLastError() == ERROR_BROKEN_PIPE;
#else
    pollfd output{STDOUT_FILENO, 0, 0};
    return poll(&output, 1, 0) == 1 && (output.revents & (POLLERR | POLLHUP)) != 0;
#endif
}

TerminalOutput::TerminalOutput(std::FILE* file) : m_pFile(file)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 TerminalOutput::writeData(const char* data, qint64 size)
{
    if (m_nError != 0)
        return -1;
#if defined(_WIN32)
    // A console takes UTF-16 whatever its code page (often the OEM one,
    // where the UTF-8 of this program's texts would come out garbled).
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(m_pFile)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
    {
        std::fflush(m_pFile);
        const std::wstring text = QString::fromUtf8(data, size).toStdWString();
        DWORD written = 0;
        if (!WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written,
                           nullptr) ||
            written != text.size())
        {
            m_nError = EIO;
            return -1;
        }
        return size;
    }
#endif
    const QByteArray bytes = EncodeForTerminal(QString::fromUtf8(data, size));
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), m_pFile) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(m_pFile) != 0)
    {
        m_nError = errno != 0 ? errno : EIO;
        return -1;
    }
    return size;
}

} // namespace platform
