#include "platform/services/AskHelper.h"

#include "platform/services/AskWords.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform
{

namespace
{

using Clock = std::chrono::steady_clock;

// What a helper may say: one short word; the rest is not kept.
constexpr size_t kMostOutput = 256;

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

// The helper process, started with its output into a pipe; killed and
// reaped at the end unless it ended by itself.
class Run
{
public:
    Run(const std::string& helper, const std::vector<std::string>& arguments)
    {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
        ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // Nothing of the program's open files (its lock, its bus) goes with it.
        ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        // A clean start, whatever signals the program blocks or ignores.
        sigset_t none;
        sigemptyset(&none);
        sigset_t usual;
        sigemptyset(&usual);
        for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD})
            sigaddset(&usual, signal);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setsigdefault(&attributes, &usual);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(helper.c_str()));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int spawned =
            ::posix_spawn(&m_pid, helper.c_str(), &actions, &attributes, argv.data(), environ);
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0)
        {
            m_pid = -1;
            ::close(out[0]);
            return;
        }
        m_out = out[0];
    }
    ~Run()
    {
        if (m_out >= 0)
            ::close(m_out);
        if (m_pid > 0)
        {
            ::kill(m_pid, SIGKILL);
            Reap(0);
        }
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    bool Started() const { return m_pid > 0; }

    // Reads its output to its end; false when the deadline comes first.
    bool ReadAll(std::string& output, Clock::time_point deadline)
    {
        while (true)
        {
            pollfd ready{m_out, POLLIN, 0};
            const int polled = ::poll(&ready, 1, MillisecondsLeft(deadline));
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled <= 0)
                return false;
            char buffer[kMostOutput];
            const ssize_t got = ::read(m_out, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return got == 0;
            output.append(buffer, std::min(static_cast<size_t>(got),
                                           kMostOutput - std::min(output.size(), kMostOutput)));
        }
    }

    // Whether it ended with 0 by the deadline (reaped then).
    bool EndedWell(Clock::time_point deadline)
    {
        while (true)
        {
            int status = 0;
            const pid_t ended = Reap(WNOHANG, &status);
            if (ended == m_pid)
            {
                m_pid = -1;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            if (ended < 0 || Clock::now() >= deadline)
                return false;
            // It closed its output: it is ending now.
            ::usleep(1000);
        }
    }

private:
    pid_t Reap(int options, int* status = nullptr)
    {
        int ignored = 0;
        pid_t ended;
        do
            ended = ::waitpid(m_pid, status != nullptr ? status : &ignored, options);
        while (ended < 0 && errno == EINTR);
        return ended;
    }

    pid_t m_pid = -1;
    int m_out = -1;
};

std::optional<bool> YesOrNo(const std::optional<std::string>& answer)
{
    if (answer == ask::kYes)
        return true;
    if (answer == ask::kNo)
        return false;
    return std::nullopt;
}

} // namespace

std::string HelperBesideProgram()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/kindrest-ask"))
        .toStdString();
}

std::optional<std::string> AskHelper(const std::string& helper,
                                     const std::vector<std::string>& arguments, int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    Run run(helper, arguments);
    std::string output;
    if (!run.Started() || !run.ReadAll(output, deadline) || !run.EndedWell(deadline))
        return std::nullopt;
    const size_t end = output.find('\n');
    if (end == std::string::npos)
        return std::nullopt;
    return output.substr(0, end);
}

std::optional<bool> AskMicrophoneInUse(const std::string& helper, int timeoutMs, pid_t programPid)
{
    // The helper gives up on the sound server a little before our own
    // deadline: it ends by itself, its connection closed, and is not killed.
    const int serverTimeoutMs = std::max(timeoutMs - 100, timeoutMs / 2);
    return YesOrNo(
        AskHelper(helper,
                  {ask::kMicrophone, std::to_string(programPid > 0 ? programPid : ::getpid()),
                   std::to_string(serverTimeoutMs)},
                  timeoutMs));
}

bool AskGnomeBannersOff(const std::string& helper, int timeoutMs)
{
    return YesOrNo(AskHelper(helper, {ask::kGnomeBannersOff}, timeoutMs)).value_or(false);
}

} // namespace platform
