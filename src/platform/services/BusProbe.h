#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QTimer;

namespace platform
{

// The session bus's address as the bus library finds it: the variable, else
// the socket in the user's runtime folder; empty when neither names one.
QByteArray SessionBusAddress();

// Whether a bus daemon answers at an address, asked over a socket of our own.
// Qt's bus library makes every connection on one thread of its own and waits
// there without limit for a daemon that takes the connection but never
// answers (a stopped one); every other use of the bus in the process then
// waits with it. A daemon that answers this probe is safe to connect to.
class BusProbe final : public QObject
{
    Q_OBJECT

public:
    enum class Answer
    {
        Answers, // the daemon answered
        Silent,  // it takes no connection, or no answer came (yet)
        Absent,  // nothing listens there, or it went away
        Unknown, // no address, or one that names no local socket
    };

    explicit BusProbe(QByteArray address, QObject* parent = nullptr);
    ~BusProbe() override;

    // Asks, and waits at most milliseconds for the answer.
    Answer Ask(int milliseconds);
    // After Silent: waits on without blocking, and says answered() once the
    // daemon answers. One that takes no connection, or went away, is asked
    // again every retryMs.
    void Follow(int retryMs);

signals:
    void answered();

private:
    // Connects and sends the first line of the handshake: Silent with a
    // socket open when that went through.
    Answer Start();
    // What the open socket has to tell; Silent while nothing came.
    Answer Read();
    void Close();
    void OnReadable();
    void Retry();

    QByteArray m_address;
    int m_fd = -1;
    int m_nRetryMs = 0;
    QSocketNotifier* m_pNotifier = nullptr; // a child, while a socket is followed
    QTimer* m_pRetry = nullptr;             // a child, once followed
};

} // namespace platform
