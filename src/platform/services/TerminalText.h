#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdio>

namespace platform
{

// Text in the character set of the locale (the terminal's), as the C
// library's locale names it once the application has set it; what that set
// lacks is written as its nearest form or a question mark. The toolkit takes
// every locale for UTF-8; the C locale is taken so here too.
QByteArray EncodeForTerminal(const QString& text);
// Notes the locale's character set before the toolkit is made: newer ones
// switch a locale that is not in UTF-8 to one that is.
void NoteTerminalCharacterSet();

// A window program started from a console (cmd, PowerShell) writes to it:
// the parent's console is attached, and a standard output or error that was
// not handed over already (to a file or a pipe) goes to it. Started from the
// Start menu or at log-in, there is none, and no window opens. Nothing on
// Linux, where the outputs are the terminal's already.
void AttachParentConsole();

// Whether the reader of the standard output has gone (a pipe closed at its
// other end), asked without writing or waiting.
bool IsOutputReaderGone();

// Writes what a QTextStream gives it (UTF-8) to a C stream in the locale's
// character set, each write flushed and checked.
class TerminalOutput final : public QIODevice
{
public:
    explicit TerminalOutput(std::FILE* file);

    // The errno of the first write that failed; 0 while none has.
    int WriteError() const { return m_nError; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::FILE* m_pFile;
    int m_nError = 0;
};

} // namespace platform
