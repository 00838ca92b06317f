#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "core/settings/ConfigManager.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// Small file helpers shared by the tests; each test process runs in its own
// scratch program directory (see run-isolated.sh).
namespace testfiles
{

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

} // namespace testfiles
