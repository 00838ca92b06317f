#include "gui/app/ControlCommands.h"

#include "BuildSettings.h"
#include "core/control/ControlCommand.h"
#include "core/control/ControlStatus.h"
#include "core/history/HistoryCommand.h"
#include "gui/app/ControlRequests.h"
#include "platform/services/BusNameOwner.h"
#include "platform/services/ControlPipe.h"
#include "platform/services/SessionBus.h"
#include "platform/services/SessionBusConnect.h"
#include "platform/services/TerminalText.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDate>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
using Reply = platform::BusPeer::Reply;
using Owner = platform::BusNameOwner;

// The history is read from its file, whether Kindrest runs or not; it
// prints straight to the process's own outputs.
int History(const ControlCommand& command, std::FILE* out, std::FILE* err, QTextStream& outStream,
            QTextStream& errStream)
{
    outStream.flush();
    errStream.flush();
    return HistoryCommand(command.ownArguments, out, err, QDate::currentDate(),
                          platform::EncodeForTerminal);
}

// The line that stands for the copy when it cannot be asked, and its code.
struct Absence
{
    int code;
    QString sentence;
    QString json;
};
Absence AbsenceOf(Reply::Status status)
{
    if (status == Reply::NotAnswering)
        return {ControlExit_NotAnswering, NotAnsweringSentence(), NotAnsweringJson()};
    return {ControlExit_NotRunning, NotRunningSentence(), NotRunningJson()};
}

// A status line: the running copy's state, or the line that stands for it.
QString StatusLine(const QVariantMap& properties, bool json)
{
    const ControlStatus status = StatusFromProperties(properties);
    return json ? StatusJson(status) : StatusSentence(status);
}
QString AbsenceLine(Reply::Status status, bool json)
{
    const Absence absence = AbsenceOf(status);
    return json ? absence.json : absence.sentence;
}

// A watch's output: a line only when it differs from the one before.
class ChangedLines
{
public:
    explicit ChangedLines(QTextStream& out) : m_out(out) {}

    void Write(const QString& line)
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

    // The first line could not be written: nothing reads it.
    bool Ended() const
    {
        return m_out.status() != QTextStream::Ok || platform::IsOutputReaderGone();
    }

private:
    QTextStream& m_out;
    QString m_strLast;
};

// Each command's outcome: its line on stderr and its exit code.
int Outcome(const Reply& reply, QTextStream& err)
{
    switch (reply.status)
    {
    case Reply::Done: return ControlExit_Done;
    case Reply::NotRunning:
    case Reply::NotAnswering:
    {
        const Absence absence = AbsenceOf(reply.status);
        err << "kindrest: " << absence.sentence << Qt::endl;
        return absence.code;
    }
    case Reply::Refused:
        // The reason comes from another program: plain text only.
        err << "kindrest: " << PlainText(reply.message) << Qt::endl;
        return ControlExit_Refused;
    }
    return ControlExit_Refused;
}

// The running copy of this user, at its own connection's name: another
// user's program that took the name first is not asked anything.
struct Target
{
    QString service; // empty: none to ask
    bool busAnswers = true;
};

// The warning comes once for each connection of another user's (a watch
// reads again at every signal that connection sends).
Target FindTarget(const QDBusConnection& bus, QTextStream& err, QString* warnedAbout = nullptr)
{
    Target target;
    const Owner owner = platform::FindBusNameOwner(bus, control::kBusService);
    switch (owner.status)
    {
    case Owner::ThisUser: target.service = owner.uniqueName; break;
    case Owner::NoAnswer: target.busAnswers = false; break;
    case Owner::OtherUser:
        if (warnedAbout == nullptr || *warnedAbout != owner.uniqueName)
            err << "kindrest: " << OtherUserOwnerWarning() << Qt::endl;
        if (warnedAbout != nullptr)
            *warnedAbout = owner.uniqueName;
        break;
    case Owner::None: break;
    }
    return target;
}

// Follows the running copy: a line at every change of what it shows, and
// the not-running line while none runs, until the stream is closed.
class StatusFollower final : public QObject
{
public:
    StatusFollower(const QDBusConnection& bus, bool json, QTextStream& out, QTextStream& err)
        : m_bus(bus), m_peer(bus, control::kBusService, control::kBusPath, control::kBusInterface),
          m_bJson(json), m_lines(out), m_err(err)
    {
        connect(&m_peer, &platform::BusPeer::propertiesChanged, this,
                [this](const QVariantMap& changed)
                {
                    // After a read that failed while it ran, read all afresh
                    // (and see whose the name is first).
                    if (!m_bKnown)
                        return ReadAll();
                    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it)
                        m_properties.insert(it.key(), it.value());
                    Print();
                });
        connect(&m_peer, &platform::BusPeer::ownerChanged, this,
                [this](bool running) { running ? ReadAll() : Absent(Reply::NotRunning); });
        // Without its bus nothing more can come: the session is over.
        connect(&m_peer, &platform::BusPeer::busLost, this,
                [this]
                {
                    Absent(Reply::NotRunning);
                    QCoreApplication::exit(ControlExit_NotRunning);
                });
        // Watched before the first read, so that no change falls between.
        m_peer.Watch();
        ReadAll();
        // While nothing changes nothing is written, and a reader that went
        // would not be noticed: the pipe is looked at now and then.
        m_readerCheck.setInterval(kReaderCheckMs);
        connect(&m_readerCheck, &QTimer::timeout, this,
                []
                {
                    if (platform::IsOutputReaderGone())
                        QCoreApplication::exit(ControlExit_Done);
                });
        m_readerCheck.start();
    }

    bool Ended() const { return m_lines.Ended(); }

private:
    static constexpr int kReaderCheckMs = 5000;

    void ReadAll()
    {
        m_bKnown = false;
        const Target target = FindTarget(m_bus, m_err, &m_strWarnedAbout);
        if (!target.busAnswers)
            return m_lines.Write(m_bJson ? BusNotAnsweringJson() : BusNotAnsweringSentence());
        if (target.service.isEmpty())
            return Absent(Reply::NotRunning);
        platform::BusPeer peer(m_bus, target.service, control::kBusPath, control::kBusInterface);
        const Reply reply = peer.GetAllProperties();
        if (reply.status != Reply::Done)
            return Absent(reply.status);
        m_properties = reply.value.toMap();
        m_bKnown = true;
        Print();
    }
    void Absent(Reply::Status status)
    {
        m_bKnown = false;
        m_lines.Write(AbsenceLine(status, m_bJson));
    }
    void Print() { m_lines.Write(StatusLine(m_properties, m_bJson)); }

    QDBusConnection m_bus;
    platform::BusPeer m_peer;
    bool m_bJson;
    ChangedLines m_lines;
    QTextStream& m_err;
    QVariantMap m_properties;
    bool m_bKnown = false;
    QString m_strWarnedAbout;
    QTimer m_readerCheck;
};

// One request over the pipe, where the system has one instead of the bus;
// another user's pipe is warned of (once, for a watch) and asked nothing.
Reply AskPipe(const QByteArray& request, QTextStream& err, bool* warned = nullptr)
{
    bool otherUser = false;
    const Reply reply = AskOverPipe(request, &otherUser);
    if (otherUser && (warned == nullptr || !*warned))
        err << "kindrest: " << OtherUserOwnerWarning() << Qt::endl;
    if (warned != nullptr)
        *warned = otherUser;
    return reply;
}

// The watch over the pipe: it tells nothing by itself, so it is read once a
// second, and a line is written when what it shows changed.
class PipeStatusFollower final : public QObject
{
public:
    PipeStatusFollower(bool json, QTextStream& out, QTextStream& err)
        : m_bJson(json), m_lines(out), m_err(err)
    {
        m_timer.setInterval(kReadMs);
        connect(&m_timer, &QTimer::timeout, this, &PipeStatusFollower::Read);
        Read();
        m_timer.start();
    }

    bool Ended() const { return m_lines.Ended(); }

private:
    static constexpr int kReadMs = 1000;

    void Read()
    {
        if (platform::IsOutputReaderGone())
            return QCoreApplication::exit(ControlExit_Done);
        const Reply reply = AskPipe(PropertiesRequest(), m_err, &m_bWarned);
        m_lines.Write(reply.status == Reply::Done ? StatusLine(reply.value.toMap(), m_bJson)
                                                  : AbsenceLine(reply.status, m_bJson));
    }

    bool m_bJson;
    ChangedLines m_lines;
    QTextStream& m_err;
    bool m_bWarned = false;
    QTimer m_timer;
};

// What a status read gave: its line, and its code.
int StatusOutcome(const Reply& reply, bool json, QTextStream& out, QTextStream& err)
{
    if (reply.status == Reply::Done)
        out << StatusLine(reply.value.toMap(), json) << Qt::endl;
    else if (reply.status != Reply::Refused && json)
        // Panel scripts read a state even then.
        out << AbsenceLine(reply.status, true) << Qt::endl;
    return Outcome(reply, err);
}

int PipeStatus(const ControlCommand& command, QTextStream& out, QTextStream& err)
{
    if (!command.watch)
        return StatusOutcome(AskPipe(PropertiesRequest(), err), command.json, out, err);
    PipeStatusFollower follower(command.json, out, err);
    if (follower.Ended())
        return ControlExit_Done;
    return QCoreApplication::exec();
}

// The session bus did not answer: a line of its own, and its code.
int BusNotAnswering(bool json, QTextStream& out, QTextStream& err)
{
    if (json)
        out << BusNotAnsweringJson() << Qt::endl;
    err << "kindrest: " << BusNotAnsweringSentence() << Qt::endl;
    return ControlExit_BusNotAnswering;
}

int Status(const ControlCommand& command, QTextStream& out, QTextStream& err)
{
    if (platform::ControlPipeIsTheWay())
        return PipeStatus(command, out, err);
    QDBusConnection bus{QString()};
    switch (platform::ConnectSessionBus(platform::kBusCallTimeoutMs, &bus))
    {
    case platform::BusReach::Connected: break;
    case platform::BusReach::NoAnswer: return BusNotAnswering(command.json, out, err);
    case platform::BusReach::NoBus:
        // Panel scripts read a state even then.
        if (command.json || command.watch)
            out << (command.json ? NotRunningJson() : NotRunningSentence()) << Qt::endl;
        return Outcome(Reply{}, err);
    }
    if (command.watch)
    {
        StatusFollower follower(bus, command.json, out, err);
        if (follower.Ended())
            return ControlExit_Done;
        return QCoreApplication::exec();
    }
    const Target target = FindTarget(bus, err);
    if (!target.busAnswers)
        return BusNotAnswering(command.json, out, err);
    Reply reply;
    if (!target.service.isEmpty())
    {
        platform::BusPeer peer(bus, target.service, control::kBusPath, control::kBusInterface);
        reply = peer.GetAllProperties();
    }
    return StatusOutcome(reply, command.json, out, err);
}

int Call(const QString& method, const QVariantList& arguments, QTextStream& out, QTextStream& err)
{
    if (platform::ControlPipeIsTheWay())
        return Outcome(AskPipe(CallRequest(method, arguments), err), err);
    QDBusConnection bus{QString()};
    switch (platform::ConnectSessionBus(platform::kBusCallTimeoutMs, &bus))
    {
    case platform::BusReach::Connected: break;
    case platform::BusReach::NoAnswer: return BusNotAnswering(false, out, err);
    case platform::BusReach::NoBus: return Outcome(Reply{}, err);
    }
    const Target target = FindTarget(bus, err);
    if (!target.busAnswers)
        return BusNotAnswering(false, out, err);
    if (target.service.isEmpty())
        return Outcome(Reply{}, err);
    platform::BusPeer peer(bus, target.service, control::kBusPath, control::kBusInterface);
    return Outcome(peer.Call(method, arguments), err);
}

int Run(const QStringList& arguments, std::FILE* outFile, std::FILE* errFile, QTextStream& out,
        QTextStream& err)
{
    ControlCommand command;
    std::string error;
    if (!ParseControlCommand(arguments, &command, &error))
    {
        // The message repeats what was typed: plain text only.
        err << "kindrest: " << PlainText(QString::fromStdString(error)) << Qt::endl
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
    case ControlCommand::Status: return Status(command, out, err);
    case ControlCommand::BreakNow:
        return Call(command.eye ? QStringLiteral("TakeEyeBreakNow")
                                : QStringLiteral("TakeBreakNow"),
                    {}, out, err);
    case ControlCommand::Pause: return Call(QStringLiteral("Pause"), {minutes}, out, err);
    case ControlCommand::Resume: return Call(QStringLiteral("Resume"), {}, out, err);
    case ControlCommand::Postpone: return Call(QStringLiteral("Postpone"), {minutes}, out, err);
    case ControlCommand::Quit: return Call(QStringLiteral("Quit"), {}, out, err);
    case ControlCommand::StartMeeting:
        return Call(QStringLiteral("StartMeeting"), {minutes}, out, err);
    case ControlCommand::EndMeeting: return Call(QStringLiteral("EndMeeting"), {}, out, err);
    case ControlCommand::History: return History(command, outFile, errFile, out, err);
    }
    return ControlExit_Usage;
}
} // namespace

int RunControlCommand(const QStringList& arguments, std::FILE* outFile, std::FILE* errFile)
{
    platform::TerminalOutput outDevice(outFile);
    platform::TerminalOutput errDevice(errFile);
    QTextStream out(&outDevice);
    QTextStream err(&errDevice);
    int code = Run(arguments, outFile, errFile, out, err);
    out.flush();
    // A reader that went has read all it wanted (a watch piped into a bar);
    // any other failed write is an error, as a full disk.
    if (outDevice.WriteError() != 0 && outDevice.WriteError() != EPIPE)
    {
        err << "kindrest: "
            << QCoreApplication::translate("ControlCommands", "cannot write the output: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(outDevice.WriteError())))
            << Qt::endl;
        if (code == ControlExit_Done)
            code = ControlExit_Failed;
    }
    err.flush();
    return code;
}
