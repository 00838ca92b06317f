#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform
{

// Where the system has no session bus (Windows), the running copy is reached
// over a named pipe of this user's session instead: one request and one
// reply a connection, each a message of at most this many bytes.
constexpr int kPipeMessageMax = 64 * 1024;

// Whether this system's programs reach each other over the pipe.
bool ControlPipeIsTheWay();
// The pipe of this user in this session.
QString ControlPipeName();

// Serves the pipe on a thread of its own; each request is answered by the
// handler on the thread that made the server, between its other events. A
// caller of another user, or a request past the bound, is refused and told
// to `refused` there too.
class PipeServer final
{
public:
    using Handler = std::function<QByteArray(const QByteArray& request)>;
    using Logger = std::function<void(const QString& line)>;

    PipeServer(Handler handler, Logger refused);
    ~PipeServer();
    PipeServer(const PipeServer&) = delete;
    PipeServer& operator=(const PipeServer&) = delete;

    enum class Listening
    {
        Listening,
        Taken, // the name has a pipe already (another copy, or someone before it)
        NoPipe,
    };
    Listening Listen(const QString& name = ControlPipeName());

private:
    struct Worker;
    QObject m_context;
    std::shared_ptr<Worker> m_pWorker;
};

struct PipeExchange
{
    enum Status
    {
        Done,
        NotRunning,   // no pipe of that name
        Refused,      // the pipe is another user's
        NotAnswering, // no reply in time
    } status = NotRunning;
    QByteArray reply;
};
// Sends one request and waits for its reply, at most `milliseconds` in all.
// The server is let bring its window to the front (a second start asks it
// to show itself).
PipeExchange ExchangeOverPipe(const QByteArray& request, int milliseconds,
                              const QString& name = ControlPipeName());

} // namespace platform
