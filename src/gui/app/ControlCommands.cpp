#include "gui/app/ControlCommands.h"

#include "BuildSettings.h"
#include "core/control/ControlCommand.h"
#include "core/control/ControlStatus.h"
#include "core/history/HistoryCommand.h"
#include "platform/services/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDate>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace
{
using Reply = platform::BusPeer::Reply;

// The history is read from its file, whether Kindrest runs or not; it
// prints straight to the process's own outputs.
int History(const ControlCommand& command, QTextStream& out, QTextStream& err)
{
    out.flush();
    err.flush();
    const int code = HistoryCommand(command.ownArguments, stdout, stderr, QDate::currentDate());
    std::fflush(stdout);
    return code;
}

// Each command's outcome: its line on stderr and its exit code.
int Outcome(const Reply& reply, QTextStream& err)
{
    switch (reply.status)
    {
    case Reply::Done: return ControlExit_Done;
    case Reply::NotRunning:
        err << "kindrest: " << NotRunningSentence() << Qt::endl;
        return ControlExit_NotRunning;
    case Reply::Refused:
        err << "kindrest: " << reply.message << Qt::endl;
        return ControlExit_Refused;
    }
    return ControlExit_Refused;
}

// Follows the running copy: a line at every change of what it shows, and
// the not-running line while none runs, until the stream is closed.
class StatusFollower final : public QObject
{
public:
    StatusFollower(const QDBusConnection& bus, bool json, QTextStream& out)
        : m_peer(bus, control::kBusService, control::kBusPath, control::kBusInterface),
          m_bJson(json), m_out(out)
    {
        connect(&m_peer, &platform::BusPeer::propertiesChanged, this,
                [this](const QVariantMap& changed)
                {
                    // After a read that failed while it ran, read all afresh.
                    if (!m_bKnown)
                        return ReadAll();
                    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it)
                        m_properties.insert(it.key(), it.value());
                    Print();
                });
        connect(&m_peer, &platform::BusPeer::ownerChanged, this,
                [this](bool running) { running ? ReadAll() : NotRunning(); });
        // Without its bus nothing more can come: the session is over.
        connect(&m_peer, &platform::BusPeer::busLost, this,
                [this]
                {
                    NotRunning();
                    QCoreApplication::exit(ControlExit_NotRunning);
                });
        // Watched before the first read, so that no change falls between.
        m_peer.Watch();
        ReadAll();
        // While nothing changes nothing is written, and a reader that went
        // would not be noticed: the pipe is looked at now and then.
        m_readerCheck.setInterval(kReaderCheckMs);
        connect(&m_readerCheck, &QTimer::timeout, this,
                [this]
                {
                    if (ReaderGone())
                        QCoreApplication::exit(ControlExit_Done);
                });
        m_readerCheck.start();
    }

    // The first line could not be written: nothing reads it.
    bool Ended() const { return m_out.status() != QTextStream::Ok || ReaderGone(); }

private:
    static constexpr int kReaderCheckMs = 5000;

    static bool ReaderGone()
    {
        pollfd output{STDOUT_FILENO, 0, 0};
        return poll(&output, 1, 0) == 1 && (output.revents & (POLLERR | POLLHUP)) != 0;
    }

    void ReadAll()
    {
        const Reply reply = m_peer.GetAllProperties();
        if (reply.status != Reply::Done)
            return NotRunning();
        m_properties = reply.value.toMap();
        m_bKnown = true;
        Print();
    }
    void NotRunning()
    {
        m_bKnown = false;
        Line(m_bJson ? NotRunningJson() : NotRunningSentence());
    }
    void Print()
    {
        const ControlStatus status = StatusFromProperties(m_properties);
        Line(m_bJson ? StatusJson(status) : StatusSentence(status));
    }
    void Line(const QString& line)
    {
        if (line == m_strLast)
            return;
        m_strLast = line;
        m_out << line << Qt::endl;
        // The reader is gone (a bar restarted); with SIGPIPE ignored nothing
        // else would end this process.
        if (m_out.status() != QTextStream::Ok)
            QCoreApplication::exit(ControlExit_Done);
    }

    platform::BusPeer m_peer;
    bool m_bJson;
    QTextStream& m_out;
    QVariantMap m_properties;
    bool m_bKnown = false;
    QString m_strLast;
    QTimer m_readerCheck;
};

int Status(const ControlCommand& command, const QDBusConnection& bus, QTextStream& out,
           QTextStream& err)
{
    if (command.watch)
    {
        if (!bus.isConnected())
        {
            out << (command.json ? NotRunningJson() : NotRunningSentence()) << Qt::endl;
            return Outcome(Reply{}, err);
        }
        StatusFollower follower(bus, command.json, out);
        if (follower.Ended())
            return ControlExit_Done;
        return QCoreApplication::exec();
    }
    platform::BusPeer peer(bus, control::kBusService, control::kBusPath, control::kBusInterface);
    const Reply reply = peer.GetAllProperties();
    if (reply.status == Reply::Done)
    {
        const ControlStatus status = StatusFromProperties(reply.value.toMap());
        out << (command.json ? StatusJson(status) : StatusSentence(status)) << Qt::endl;
    }
    else if (reply.status == Reply::NotRunning && command.json)
    {
        // Panel scripts read a state even then.
        out << NotRunningJson() << Qt::endl;
    }
    return Outcome(reply, err);
}

int Call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments,
         QTextStream& err)
{
    platform::BusPeer peer(bus, control::kBusService, control::kBusPath, control::kBusInterface);
    return Outcome(peer.Call(method, arguments), err);
}
} // namespace

int RunControlCommand(const QStringList& arguments, const QDBusConnection& bus, QTextStream& out,
                      QTextStream& err)
{
    ControlCommand command;
    std::string error;
    if (!ParseControlCommand(arguments, &command, &error))
    {
        err << "kindrest: " << QString::fromStdString(error) << Qt::endl
            << QCoreApplication::translate("ControlCommands", "Try 'kindrest --help'.") << Qt::endl;
        return ControlExit_Usage;
    }
    const QVariant minutes = QVariant::fromValue(uint(command.minutes));
    // One branch a command of the table.
    switch (command.action)
    {
    case ControlCommand::Help: out << ControlHelpText() << Qt::flush; return ControlExit_Done;
    case ControlCommand::Version:
        out << "kindrest " << KINDREST_VERSION << Qt::endl;
        return ControlExit_Done;
    case ControlCommand::Status: return Status(command, bus, out, err);
    case ControlCommand::BreakNow: return Call(bus, QStringLiteral("TakeBreakNow"), {}, err);
    case ControlCommand::Pause: return Call(bus, QStringLiteral("Pause"), {minutes}, err);
    case ControlCommand::Resume: return Call(bus, QStringLiteral("Resume"), {}, err);
    case ControlCommand::Postpone: return Call(bus, QStringLiteral("Postpone"), {minutes}, err);
    case ControlCommand::Quit: return Call(bus, QStringLiteral("Quit"), {}, err);
    case ControlCommand::StartMeeting:
        return Call(bus, QStringLiteral("StartMeeting"), {minutes}, err);
    case ControlCommand::EndMeeting: return Call(bus, QStringLiteral("EndMeeting"), {}, err);
    case ControlCommand::History: return History(command, out, err);
    }
    return ControlExit_Usage;
}
