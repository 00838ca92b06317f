#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#if defined(_WIN32)
#include <QDir>
#include <QSettings>
#endif

#include "core/settings/ConfigManager.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"
#include "platform/files/AutoStartStore.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#if !defined(_WIN32)
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

// Small file helpers shared by the tests; each test process runs in its own
// scratch program directory (see run-isolated.sh).
namespace testfiles
{

// The line end of the text files the program writes: CR LF on Windows.
#if defined(_WIN32)
inline const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
#else
inline const QByteArray kLineEnd = QByteArrayLiteral("\n");
#endif

// The program's start-up registration of the given name, as the desktop
// sees it: the current user's Run value on Windows, the autostart entry on
// Linux.
#if defined(_WIN32)
inline QSettings RunKey()
{
    return QSettings(
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"),
        QSettings::NativeFormat);
}
inline bool RunEntryExists(const char* name)
{
    return RunKey().contains(QString::fromUtf8(name));
}
// Removes it behind the program's back; false when there was none.
inline bool RemoveRunEntry(const char* name)
{
    QSettings key = RunKey();
    if (!key.contains(QString::fromUtf8(name)))
        return false;
    key.remove(QString::fromUtf8(name));
    key.sync();
    return key.status() == QSettings::NoError && !RunKey().contains(QString::fromUtf8(name));
}
// What the Run value of a program at that path must hold: the quoted full path.
inline QString RunValueFor(const QString& executable)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(executable) + QLatin1Char('"');
}
inline QString RunValue(const char* name)
{
    return RunKey().value(QString::fromUtf8(name)).toString();
}
#else
inline bool RunEntryExists(const char* name)
{
    return QFile::exists(QString::fromStdString(platform::AutoStartStore::EntryPath(name)));
}
inline bool RemoveRunEntry(const char* name)
{
    return QFile::remove(QString::fromStdString(platform::AutoStartStore::EntryPath(name)));
}
#endif

#if !defined(_WIN32)
// Every file larger than this many bytes fails to be written while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool IsSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};
#endif


inline QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline QByteArray Read(const std::string& path)
{
    return Read(QString::fromStdString(path));
}

inline bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline bool Write(const std::string& path, const QByteArray& bytes)
{
    return Write(QString::fromStdString(path), bytes);
}

inline QByteArray Fixture(const char* name)
{
    return Read(QStringLiteral(KINDREST_TEST_DATA "/") + QLatin1String(name));
}

// Text with LF line ends as the program writes it: with the system's.
inline QByteArray WithLineEnds(QByteArray text)
{
    return text.replace("\n", kLineEnd);
}

// The lines of text the program wrote, split at the system's line end.
inline QList<QByteArray> SplitLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    for (qsizetype end; (end = text.indexOf(kLineEnd, from)) >= 0; from = end + kLineEnd.size())
        lines << text.mid(from, end - from);
    lines << text.mid(from);
    return lines;
}

// A fixture file (LF line ends) as the program writes it.
inline QByteArray WrittenFixture(const char* name)
{
    return WithLineEnds(Fixture(name));
}

// The folder part of a path, with its separator.
inline std::string FolderOf(const std::string& path)
{
#if defined(_WIN32)
    return path.substr(0, path.find_last_of("/\\") + 1);
#else
    return path.substr(0, path.rfind('/') + 1);
#endif
}

// The process objects a test runs with, made afresh for each test function:
// a settings owner of its own (its defaults register start-up, as at every
// start; the first ConfigManager::Instance() reads the file) and a log, both
// the process's until the helper goes.
class ProcessObjects final
{
public:
    ProcessObjects()
    {
        ConfigManager::SetInstance(&config);
        SetProcessLog(&log);
    }
    ~ProcessObjects()
    {
        SetProcessLog(nullptr);
        ConfigManager::SetInstance(nullptr);
    }
    ProcessObjects(const ProcessObjects&) = delete;
    ProcessObjects& operator=(const ProcessObjects&) = delete;

    ConfigManager config;
    LogFile log;
};

// A path in the test's program directory, beside its executable.
inline QString ProgramFile(const QString& name)
{
    return QString::fromStdString(GetProgramDirectory()) + name;
}

#if !defined(_WIN32)
// Opens a FIFO's other end after a while, so that code which wrongly blocks
// on the FIFO is released and the test fails at once instead of hanging.
class FifoGuard final
{
public:
    explicit FifoGuard(std::string path)
        : m_thread(
              [this, path]
              {
                  for (int i = 0; i < 50 && !m_done; ++i)
                      std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  if (m_done)
                      return;
                  m_fired = true;
                  const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              })
    {
    }
    ~FifoGuard() { Stop(); }
    // True when something blocked on the FIFO until the guard released it.
    bool Stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_fired;
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};
#endif

} // namespace testfiles
