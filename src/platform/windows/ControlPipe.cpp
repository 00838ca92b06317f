#include "platform/services/ControlPipe.h"

#include "platform/windows/UserToken.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <windows.h>
#include <sddl.h>

namespace platform
{
namespace
{
// How long one side waits for the other to send, read or go.
constexpr DWORD kServeMs = 5000;
// How long a request may wait for the thread that answers it (busy with a
// dialog of its own, say) before its connection is dropped.
constexpr auto kAnswerWait = std::chrono::seconds(30);

std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

enum class Waited
{
    Done,
    Failed,
    TimedOut,
    Stopped,
};

// One overlapped operation, waited for with a bound and, on the server, its
// stop event; an operation that did not end is cancelled before its
// OVERLAPPED goes.
Waited Finish(HANDLE pipe, OVERLAPPED& overlapped, BOOL started, DWORD milliseconds, HANDLE stop,
              DWORD* bytes, DWORD* error)
{
    *error = started ? ERROR_SUCCESS : GetLastError();
    if (!started && *error != ERROR_IO_PENDING)
        return Waited::Failed;
    const HANDLE events[2] = {overlapped.hEvent, stop};
    const DWORD waited =
        WaitForMultipleObjects(stop != nullptr ? 2 : 1, events, FALSE, milliseconds);
    if (waited != WAIT_OBJECT_0)
    {
        CancelIo(pipe);
        GetOverlappedResult(pipe, &overlapped, bytes, TRUE);
        return waited == WAIT_OBJECT_0 + 1 ? Waited::Stopped : Waited::TimedOut;
    }
    if (GetOverlappedResult(pipe, &overlapped, bytes, FALSE))
    {
        *error = ERROR_SUCCESS;
        return Waited::Done;
    }
    *error = GetLastError();
    return Waited::Failed;
}

struct Overlapped
{
    Overlapped() { overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~Overlapped()
    {
        if (overlapped.hEvent != nullptr)
            CloseHandle(overlapped.hEvent);
    }
    Overlapped(const Overlapped&) = delete;
    Overlapped& operator=(const Overlapped&) = delete;
    OVERLAPPED* Fresh()
    {
        const HANDLE event = overlapped.hEvent;
        overlapped = OVERLAPPED{};
        overlapped.hEvent = event;
        ResetEvent(event);
        return &overlapped;
    }
    OVERLAPPED overlapped{};
};

// Reads one message; false when none came whole within the time (a message
// longer than the bound is hostile or broken, and is not read at all).
bool ReadMessage(HANDLE pipe, Overlapped& io, DWORD milliseconds, HANDLE stop, QByteArray* message,
                 bool* oversized)
{
    message->resize(kPipeMessageMax);
    DWORD bytes = 0;
    DWORD error = 0;
    OVERLAPPED* overlapped = io.Fresh();
    const BOOL started = ReadFile(pipe, message->data(), kPipeMessageMax, nullptr, overlapped);
    const Waited waited = Finish(pipe, *overlapped, started, milliseconds, stop, &bytes, &error);
    *oversized = waited == Waited::Failed && error == ERROR_MORE_DATA;
    if (waited != Waited::Done)
        return false;
    message->resize(static_cast<qsizetype>(bytes));
    return true;
}

bool WriteMessage(HANDLE pipe, Overlapped& io, DWORD milliseconds, HANDLE stop,
                  const QByteArray& message)
{
    if (message.size() > kPipeMessageMax)
        return false;
    DWORD bytes = 0;
    DWORD error = 0;
    OVERLAPPED* overlapped = io.Fresh();
    const BOOL started = WriteFile(pipe, message.constData(), static_cast<DWORD>(message.size()),
                                   nullptr, overlapped);
    return Finish(pipe, *overlapped, started, milliseconds, stop, &bytes, &error) == Waited::Done &&
           bytes == static_cast<DWORD>(message.size());
}
} // namespace

bool ControlPipeIsTheWay()
{
    return true;
}

QString ControlPipeName()
{
    // The pipes' names are the machine's: the user and the session make it
    // this user's copy in this session (another session of the same user
    // runs a copy of its own).
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return QStringLiteral("\\\\.\\pipe\\Kindrest-%1-%2").arg(CurrentUserSidString()).arg(session);
}

struct PipeServer::Worker
{
    Handler handler;
    Logger refused;
    QObject* context = nullptr;
    HANDLE pipe = INVALID_HANDLE_VALUE;
    HANDLE stop = nullptr;
    std::thread thread;

    // The reply of the request on the answering thread.
    std::mutex mutex;
    std::condition_variable answered;
    bool stopping = false;
    quint64 asked = 0;
    quint64 replied = 0;
    QByteArray reply;

    ~Worker()
    {
        if (pipe != INVALID_HANDLE_VALUE)
            CloseHandle(pipe);
        if (stop != nullptr)
            CloseHandle(stop);
    }

    static void Run(const std::shared_ptr<Worker>& self)
    {
        Overlapped io;
        for (;;)
        {
            DWORD bytes = 0;
            DWORD error = 0;
            OVERLAPPED* overlapped = io.Fresh();
            const BOOL started = ConnectNamedPipe(self->pipe, overlapped);
            const Waited waited =
                Finish(self->pipe, *overlapped, started, INFINITE, self->stop, &bytes, &error);
            if (waited == Waited::Stopped)
                return;
            // A client that came and went before the wait began is served
            // as any other (its request may already be there).
            if (waited == Waited::Done || error == ERROR_PIPE_CONNECTED)
            {
                if (!self->Serve(self, io))
                    return;
            }
            else if (error != ERROR_NO_DATA)
            {
                // The pipe itself failed: nothing more can come over it.
                self->Log(self, QStringLiteral("WARNING: The control pipe failed (error %1): no "
                                               "more control from scripts")
                                    .arg(error));
                return;
            }
            DisconnectNamedPipe(self->pipe);
        }
    }

    // One connection: its request, checked, and the reply. False once the
    // server stops.
    bool Serve(const std::shared_ptr<Worker>& self, Overlapped& io)
    {
        QByteArray request;
        bool oversized = false;
        if (!ReadMessage(pipe, io, kServeMs, stop, &request, &oversized))
        {
            if (oversized)
                Log(self, QStringLiteral("WARNING: A request over the control pipe longer than %1 "
                                         "bytes was refused")
                              .arg(kPipeMessageMax));
            return WaitForSignalled(stop, 0) == false;
        }
        // Only this user drives their program: the pipe's DACL lets nobody
        // else open it, and the caller is checked all the same.
        ULONG client = 0;
        if (!GetNamedPipeClientProcessId(pipe, &client) || !ProcessIsThisUser(client))
        {
            Log(self, QStringLiteral("WARNING: A call over the control pipe from another user "
                                     "(process %1) was refused")
                          .arg(client));
            return true;
        }
        std::unique_lock<std::mutex> lock(mutex);
        const quint64 ticket = ++asked;
        lock.unlock();
        QMetaObject::invokeMethod(
            context,
            [self, ticket, request]
            {
                const QByteArray answer = self->handler(request);
                const std::lock_guard<std::mutex> guard(self->mutex);
                self->reply = answer;
                self->replied = ticket;
                self->answered.notify_all();
            },
            Qt::QueuedConnection);
        lock.lock();
        if (!answered.wait_for(lock, kAnswerWait,
                               [&] { return stopping || replied == ticket; }) ||
            stopping)
            return !stopping;
        const QByteArray answer = reply;
        lock.unlock();
        if (!WriteMessage(pipe, io, kServeMs, stop, answer))
            return !WaitForSignalled(stop, 0);
        // Disconnecting throws away what the client has not read yet: it
        // reads its reply and closes its end, which ends this read.
        QByteArray rest;
        ReadMessage(pipe, io, kServeMs, stop, &rest, &oversized);
        return !WaitForSignalled(stop, 0);
    }

    // The log is written on the thread that made the server.
    void Log(const std::shared_ptr<Worker>& self, const QString& line)
    {
        QMetaObject::invokeMethod(
            context, [self, line] { self->refused(line); }, Qt::QueuedConnection);
    }

    static bool WaitForSignalled(HANDLE event, DWORD milliseconds)
    {
        return WaitForSingleObject(event, milliseconds) == WAIT_OBJECT_0;
    }
};

PipeServer::PipeServer(Handler handler, Logger refused) : m_pWorker(std::make_shared<Worker>())
{
    m_pWorker->handler = std::move(handler);
    m_pWorker->refused = std::move(refused);
    m_pWorker->context = &m_context;
}

PipeServer::~PipeServer()
{
    if (!m_pWorker->thread.joinable())
        return;
    SetEvent(m_pWorker->stop);
    {
        const std::lock_guard<std::mutex> lock(m_pWorker->mutex);
        m_pWorker->stopping = true;
        m_pWorker->answered.notify_all();
    }
    m_pWorker->thread.join();
}

PipeServer::Listening PipeServer::Listen(const QString& name)
{
    if (m_pWorker->thread.joinable())
        return Listening::Listening;
    // Only this user may open the pipe: a DACL with their SID alone.
    const QString sid = CurrentUserSidString();
    const QString sddl = QStringLiteral("D:P(A;;GA;;;%1)").arg(sid);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (sid.isEmpty() ||
        !ConvertStringSecurityDescriptorToSecurityDescriptorW(Wide(sddl).c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return Listening::NoPipe;
    SECURITY_ATTRIBUTES attributes{};
    attributes.nLength = sizeof attributes;
    attributes.lpSecurityDescriptor = descriptor;
    // The first instance of its name, and the only one: nobody can have
    // made it before to hear this user's calls, nor add one beside it.
    const HANDLE pipe = CreateNamedPipeW(
        Wide(name).c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
        kPipeMessageMax, kPipeMessageMax, 0, &attributes);
    const DWORD error = GetLastError();
    LocalFree(descriptor);
    if (pipe == INVALID_HANDLE_VALUE)
        return error == ERROR_ACCESS_DENIED || error == ERROR_PIPE_BUSY ? Listening::Taken
                                                                        : Listening::NoPipe;
    m_pWorker->pipe = pipe;
    m_pWorker->stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (m_pWorker->stop == nullptr)
        return Listening::NoPipe;
    m_pWorker->thread = std::thread([worker = m_pWorker] { Worker::Run(worker); });
    return Listening::Listening;
}

PipeExchange ExchangeOverPipe(const QByteArray& request, int milliseconds, const QString& name)
{
    PipeExchange exchange;
    const QDeadlineTimer deadline(milliseconds);
    const std::wstring wide = Wide(name);
    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (;;)
    {
        // The server may learn who calls, but not act as this user.
        pipe = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                           nullptr);
        if (pipe != INVALID_HANDLE_VALUE)
            break;
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED)
        {
            exchange.status = PipeExchange::Refused;
            return exchange;
        }
        if (error != ERROR_PIPE_BUSY)
            return exchange;
        // Serving another caller: its turn comes.
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !WaitNamedPipeW(wide.c_str(), static_cast<DWORD>(left)))
        {
            exchange.status = GetLastError() == ERROR_FILE_NOT_FOUND ? PipeExchange::NotRunning
                                                                     : PipeExchange::NotAnswering;
            return exchange;
        }
    }
    // Someone else's pipe of this name (made before this user's copy) is
    // told nothing.
    ULONG server = 0;
    if (!GetNamedPipeServerProcessId(pipe, &server) || !ProcessIsThisUser(server))
    {
        CloseHandle(pipe);
        exchange.status = PipeExchange::Refused;
        return exchange;
    }
    AllowSetForegroundWindow(server);
    DWORD mode = PIPE_READMODE_MESSAGE;
    SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr);
    Overlapped io;
    const auto left = [&] { return static_cast<DWORD>(std::max<qint64>(0, deadline.remainingTime())); };
    QByteArray reply;
    bool oversized = false;
    exchange.status = PipeExchange::NotAnswering;
    if (WriteMessage(pipe, io, left(), nullptr, request) &&
        ReadMessage(pipe, io, left(), nullptr, &reply, &oversized))
    {
        exchange.status = PipeExchange::Done;
        exchange.reply = reply;
    }
    CloseHandle(pipe);
    return exchange;
}

} // namespace platform
