/*
 * Finds the session bus address and probes a bus daemon by hand. Start connects a non-blocking
 * local socket to the first reachable socket the address names and sends the opening AUTH line,
 * and Read takes any reply bytes as the answer. Ask polls for that reply up to a deadline. Follow
 * keeps a Silent probe going on the event loop through a socket notifier and a single-shot retry
 * timer, until answered() is emitted. Start calls Close first, so each new try drops the previous
 * socket and notifier.
 */
#include "platform/services/BusProbe.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <vector>

#if !defined(_WIN32)
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace platform
{
namespace
{
#if !defined(_WIN32)
struct LocalSocket
{
    bool abstract = false;
    QByteArray name;
};

// The local sockets an address names, in its order ("unix:path=..." and
// "unix:abstract=..." entries, separated by ';'); others is set when it names
// anything else as well.
std::vector<LocalSocket> LocalSockets(const QByteArray& address, bool* others)
{
    std::vector<LocalSocket> sockets;
    for (const QByteArray& entry : address.split(';'))
    {
        if (entry.isEmpty())
            continue;
        bool found = false;
        if (entry.startsWith("unix:"))
        {
            for (const QByteArray& pair : entry.mid(5).split(','))
            {
                const int equals = pair.indexOf('=');
                const QByteArray key = pair.left(equals);
                // Only the first path or abstract key of an entry counts, its value
                // percent-decoded: in unix:path=/tmp/b,guid=x the socket is /tmp/b. A pair with no
                // '=' is passed over.
                if (equals > 0 && (key == "path" || key == "abstract"))
                {
                    sockets.push_back(
                        {key == "abstract", QByteArray::fromPercentEncoding(pair.mid(equals + 1))});
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            *others = true;
    }
    return sockets;
}

// A connected socket, or -1; busy is set when the daemon takes no more
// connections for now (its queue is full: it does not accept them).
int Connect(const LocalSocket& socket, bool* busy)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte of sun_path is held back, for the terminating NUL of a path or the leading NUL of
    // an abstract name, which the zeroed address already holds.
    const std::size_t room = sizeof(address.sun_path) - 1;
    if (socket.name.isEmpty() || std::size_t(socket.name.size()) > room ||
        socket.name.contains('\0'))
        return -1;
    socklen_t length = offsetof(sockaddr_un, sun_path);
    if (socket.abstract)
    {
        std::memcpy(address.sun_path + 1, socket.name.constData(), socket.name.size());
        length += socklen_t(socket.name.size() + 1);
    }
    else
    {
        std::memcpy(address.sun_path, socket.name.constData(), socket.name.size());
        length += socklen_t(socket.name.size() + 1);
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return fd;
    // On a non-blocking local socket, a full listen queue gives EAGAIN instead of waiting.
    if (errno == EAGAIN || errno == EINPROGRESS)
        *busy = true;
    ::close(fd);
    return -1;
}
#endif
} // namespace

QByteArray SessionBusAddress()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
#if !defined(_WIN32)
    // Where the bus library looks without the variable.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status
    {
    };
    // Used only when it is a socket owned by this user: with XDG_RUNTIME_DIR set to /run/user/1000
    // the address is unix:path=/run/user/1000/bus, '/' left unencoded.
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &status) == 0 &&
        S_ISSOCK(status.st_mode) && status.st_uid == ::getuid())
        return "unix:path=" + (runtime + "/bus").toPercentEncoding("/");
#endif
    return {};
}

BusProbe::BusProbe(QByteArray address, QObject* parent)
    : QObject(parent), m_address(std::move(address))
{
}

BusProbe::~BusProbe()
{
    Close();
}

BusProbe::Answer BusProbe::Start()
{
    Close();
#if defined(_WIN32)
    return Answer::Unknown;
#else
    // An empty address counts as naming something else, so it ends as Unknown unless a socket was
    // busy.
    bool others = m_address.isEmpty();
    bool busy = false;
    for (const LocalSocket& socket : LocalSockets(m_address, &others))
    {
        m_fd = Connect(socket, &busy);
        if (m_fd >= 0)
            break;
    }
    // A busy daemon gives Silent with no socket open, so Follow retries it by timer.
    if (m_fd < 0)
        return busy ? Answer::Silent : others ? Answer::Unknown : Answer::Absent;
    // The first line of the handshake (a NUL, then the request to be known
    // by this process's user); any daemon that runs answers it at once.
    const QByteArray uid = QByteArray::number(qulonglong(::getuid()));
    // The user id goes as its decimal digits in hex: uid 1000 becomes 31303030.
    const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid.toHex() + "\r\n";
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; a short or failed send counts as
    // Absent.
    if (::send(m_fd, hello.constData(), std::size_t(hello.size()), MSG_NOSIGNAL) != hello.size())
    {
        Close();
        return Answer::Absent;
    }
    return Answer::Silent;
#endif
}

BusProbe::Answer BusProbe::Read()
{
#if defined(_WIN32)
    return Answer::Unknown;
#else
    char buffer[256];
    const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
    // Any bytes at all count as an answer; their content is not looked at.
    if (got > 0)
    {
        Close();
        return Answer::Answers;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return Answer::Silent;
    Close();
    return Answer::Absent;
#endif
}

void BusProbe::Close()
{
    // Closed from the notifier's own signal too: it goes once that returns.
    if (m_pNotifier != nullptr)
    {
        // Disabled first, so it fires no more before it is deleted.
        m_pNotifier->setEnabled(false);
        m_pNotifier->deleteLater();
        m_pNotifier = nullptr;
    }
#if !defined(_WIN32)
    if (m_fd >= 0)
        ::close(m_fd);
#endif
    m_fd = -1;
}

BusProbe::Answer BusProbe::Ask(int milliseconds)
{
    Answer answer = Start();
#if !defined(_WIN32)
    const QDeadlineTimer deadline(milliseconds);
    while (m_fd >= 0)
    {
        pollfd wait{m_fd, POLLIN, 0};
        // Waits only for the time left, so interrupted polls do not stretch the deadline.
        const int ready = ::poll(&wait, 1, int(deadline.remainingTime()));
        // Read closes the socket on an answer or an error, which ends the loop; a timeout leaves
        // it open with Silent, for Follow to watch.
        if (ready > 0)
            answer = Read();
        else if (ready == 0 || errno != EINTR || deadline.hasExpired())
            break;
    }
#else
    Q_UNUSED(milliseconds);
#endif
    return answer;
}

void BusProbe::Follow(int retryMs)
{
    m_nRetryMs = retryMs;
    if (m_pRetry == nullptr)
    {
        m_pRetry = new QTimer(this);
        m_pRetry->setSingleShot(true);
        connect(m_pRetry, &QTimer::timeout, this, &BusProbe::Retry);
    }
    if (m_fd < 0)
    {
        // With no socket open (a busy daemon, or one gone), the next try comes by timer.
        m_pRetry->start(m_nRetryMs);
        return;
    }
    // A stopped daemon answers the connection it holds once it goes on.
    m_pNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &BusProbe::OnReadable);
}

void BusProbe::OnReadable()
{
    switch (Read())
    {
    case Answer::Answers: emit answered(); break;
    case Answer::Silent: break;
    case Answer::Absent:
    // Read has already closed the socket and its notifier, so only a new Start by timer follows.
    case Answer::Unknown: m_pRetry->start(m_nRetryMs); break;
    }
}

void BusProbe::Retry()
{
    // Start closes what was left open; a Silent start is followed again through a new notifier.
    switch (Start())
    {
    case Answer::Silent: Follow(m_nRetryMs); break;
    case Answer::Answers: emit answered(); break;
    case Answer::Absent:
    case Answer::Unknown: m_pRetry->start(m_nRetryMs); break;
    }
}

} // namespace platform
