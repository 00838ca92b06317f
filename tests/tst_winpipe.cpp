// Windows' control pipe and the session's one copy, under Wine: the pipe's
// server in this process, its callers on threads of their own with handles
// of their own (the program's command line, a second process, is the
// end-to-end test's): requests and replies at the size bound and past it,
// callers that say nothing or wait their turn, a second server on the name,
// who may open the pipe, and the session's mutex.
#include "core/cycle/CycleState.h"
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"
#include "gui/app/ControlRequests.h"
#include "gui/app/ControlService.h"
#include "platform/services/ControlPipe.h"
#include "platform/services/SessionCopy.h"
#include "platform/windows/UserToken.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

namespace
{
using Exchange = platform::PipeExchange;
using Server = platform::PipeServer;

QString FreshPipeName()
{
    static int count = 0;
    return QStringLiteral("\\\\.\\pipe\\kindrest-test-%1-%2")
        .arg(GetCurrentProcessId())
        .arg(++count);
}

// Runs `call` on a thread of its own while this one serves the pipe's
// requests, and gives its result.
template <typename Call> auto OffThread(Call call) -> decltype(call())
{
    auto future = std::async(std::launch::async, std::move(call));
    while (future.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return future.get();
}

Exchange Ask(const QString& name, const QByteArray& request, int milliseconds = 5000)
{
    return OffThread([=] { return platform::ExchangeOverPipe(request, milliseconds, name); });
}

// A caller that does not go through ExchangeOverPipe: it sends what it
// likes, and reads what comes back (empty: nothing did).
struct RawCaller
{
    explicit RawCaller(const QString& name)
    {
        handle = CreateFileW(name.toStdWString().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             OPEN_EXISTING, 0, nullptr);
        DWORD mode = PIPE_READMODE_MESSAGE;
        if (handle != INVALID_HANDLE_VALUE)
            SetNamedPipeHandleState(handle, &mode, nullptr, nullptr);
    }
    ~RawCaller()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    QByteArray SendAndRead(const QByteArray& request)
    {
        DWORD bytes = 0;
        WriteFile(handle, request.constData(), DWORD(request.size()), &bytes, nullptr);
        QByteArray reply(platform::kPipeMessageMax, '\0');
        if (!ReadFile(handle, reply.data(), DWORD(reply.size()), &bytes, nullptr))
            return {};
        reply.resize(qsizetype(bytes));
        return reply;
    }
    HANDLE handle = INVALID_HANDLE_VALUE;
};

class FakeMinuteTimer final : public MinuteTimer
{
public:
    void Restart(int) override {}
    void Stop() override {}
};
} // namespace

class TestWinPipe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestsUpToTheBound_data();
    void requestsUpToTheBound();
    void theControlServiceOverThePipe();
    void callersTakeTheirTurns();
    void aCallerThatSaysNothingIsDropped();
    void aReplyThatComesTooLate();
    void theServerEndsWhileACallWaits();
    void aSecondServerIsRefused();
    void onlyThisUserMayOpenIt();
    void oneCopyASession();

private:
    QString m_strName;
    std::unique_ptr<Server> m_server;
    QStringList m_logged;
    std::function<QByteArray(const QByteArray&)> m_answer;
};

void TestWinPipe::init()
{
    m_strName = FreshPipeName();
    m_logged.clear();
    m_answer = [](const QByteArray& request) { return "reply to " + request.left(16); };
    m_server = std::make_unique<Server>([this](const QByteArray& request)
                                        { return m_answer(request); },
                                        [this](const QString& line) { m_logged << line; });
    QCOMPARE(m_server->Listen(m_strName), Server::Listening::Listening);
}

void TestWinPipe::cleanup()
{
    m_server.reset();
}

void TestWinPipe::requestsUpToTheBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("answered");
    QTest::newRow("a few bytes") << 12 << true;
    QTest::newRow("at the bound") << platform::kPipeMessageMax << true;
    QTest::newRow("a byte past it") << platform::kPipeMessageMax + 1 << false;
    QTest::newRow("four times it") << 4 * platform::kPipeMessageMax << false;
}

void TestWinPipe::requestsUpToTheBound()
{
    QFETCH(int, size);
    QFETCH(bool, answered);
    const QByteArray request(size, 'r');
    // Sent by a caller of its own: ExchangeOverPipe itself sends nothing
    // past the bound.
    const QByteArray reply = OffThread([&] { return RawCaller(m_strName).SendAndRead(request); });
    QCOMPARE(reply, answered ? "reply to " + request.left(16) : QByteArray());
    // The pipe serves the next caller all the same.
    const Exchange next = Ask(m_strName, "next");
    QCOMPARE(next.status, Exchange::Done);
    QCOMPARE(next.reply, QByteArray("reply to next"));
    // Told on this thread, by then.
    QCOMPARE(m_logged.size(), answered ? 0 : 1);
    if (!answered)
        QVERIFY2(m_logged.front().contains("longer than 65536 bytes"), qPrintable(m_logged.front()));
}

void TestWinPipe::theControlServiceOverThePipe()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    cycle.SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    int shown = 0;
    // "class": windows.h has a function of this name.
    class ControlService service(cycle, ControlService::Actions{[&] { ++shown; }, [] {}});
    m_answer = [&](const QByteArray& request) { return AnswerControlRequest(service, request); };

    const auto ask = [&](const QByteArray& request)
    { return ReplyOfExchange(Ask(m_strName, request)); };
    QCOMPARE(ask(CallRequest("Pause", {30})).status, platform::BusPeer::Reply::Done);
    QVERIFY(cycle.IsPaused());
    const platform::BusPeer::Reply properties = ask(PropertiesRequest());
    QCOMPARE(properties.status, platform::BusPeer::Reply::Done);
    QCOMPARE(StatusFromProperties(properties.value.toMap()), StatusOfCycle(cycle));
    QCOMPARE(StatusFromProperties(properties.value.toMap()).state, QStringLiteral("paused"));
    const platform::BusPeer::Reply refused = ask(CallRequest("EndMeeting", {}));
    QCOMPARE(refused.status, platform::BusPeer::Reply::Refused);
    QCOMPARE(refused.message, QStringLiteral("No meeting is on"));
    QCOMPARE(ask(CallRequest("ShowMainWindow", {})).status, platform::BusPeer::Reply::Done);
    QCOMPARE(shown, 1);
}

void TestWinPipe::callersTakeTheirTurns()
{
    // One connection at a time: the others wait for the pipe and are all
    // answered, each its own reply.
    std::vector<std::future<Exchange>> callers;
    for (int i = 0; i < 6; ++i)
        callers.push_back(std::async(std::launch::async,
                                     [this, i]
                                     {
                                         return platform::ExchangeOverPipe(QByteArray::number(i),
                                                                           10000, m_strName);
                                     }));
    for (int i = 0; i < 6; ++i)
    {
        while (callers[i].wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
            QCoreApplication::processEvents();
        const Exchange exchange = callers[i].get();
        QCOMPARE(exchange.status, Exchange::Done);
        QCOMPARE(exchange.reply, "reply to " + QByteArray::number(i));
    }
}

void TestWinPipe::aCallerThatSaysNothingIsDropped()
{
    // Connected, silent, and never closing its end: after the server's
    // wait, the next caller gets its turn.
    RawCaller silent(m_strName);
    QVERIFY(silent.handle != INVALID_HANDLE_VALUE);
    QElapsedTimer waited;
    waited.start();
    const Exchange next = Ask(m_strName, "after", 15000);
    QCOMPARE(next.status, Exchange::Done);
    QVERIFY2(waited.elapsed() >= 4000, qPrintable(QString::number(waited.elapsed())));
}

void TestWinPipe::aReplyThatComesTooLate()
{
    m_answer = [](const QByteArray& request)
    {
        if (request == "slow")
            QThread::msleep(1500);
        return "reply to " + request;
    };
    QCOMPARE(Ask(m_strName, "slow", 500).status, Exchange::NotAnswering);
    const Exchange next = Ask(m_strName, "quick");
    QCOMPARE(next.status, Exchange::Done);
    QCOMPARE(next.reply, QByteArray("reply to quick"));
}

void TestWinPipe::theServerEndsWhileACallWaits()
{
    // The request waits for this thread, which takes the server down
    // instead of answering: neither side hangs.
    std::atomic<bool> asked{false};
    auto caller = std::async(std::launch::async,
                             [&]
                             {
                                 asked = true;
                                 return platform::ExchangeOverPipe("never answered", 10000,
                                                                   m_strName);
                             });
    // Without turning this thread's loop, which would answer it.
    while (!asked)
        std::this_thread::yield();
    QThread::msleep(300);
    m_server.reset();
    QVERIFY(caller.wait_for(std::chrono::seconds(5)) == std::future_status::ready);
    QVERIFY(caller.get().status != Exchange::Done);
    QCOMPARE(Ask(m_strName, "gone").status, Exchange::NotRunning);
}

void TestWinPipe::aSecondServerIsRefused()
{
    // Whoever made the name first keeps it: no second server hears its calls.
    Server second([](const QByteArray&) { return QByteArray("second"); }, [](const QString&) {});
    QCOMPARE(second.Listen(m_strName), Server::Listening::Taken);
    QCOMPARE(Ask(m_strName, "who").reply, QByteArray("reply to who"));
    // Once it is gone, the name is free again.
    m_server.reset();
    QCOMPARE(Ask(m_strName, "who").status, Exchange::NotRunning);
    Server third([](const QByteArray&) { return QByteArray("third"); }, [](const QString&) {});
    QCOMPARE(third.Listen(m_strName), Server::Listening::Listening);
    QCOMPARE(Ask(m_strName, "who").reply, QByteArray("third"));
}

void TestWinPipe::onlyThisUserMayOpenIt()
{
    // Wine runs every program as one user: a caller of another cannot be
    // made. What keeps one out is the pipe's DACL, read back: one entry,
    // allowing this user's SID, and no other.
    RawCaller caller(m_strName);
    QVERIFY(caller.handle != INVALID_HANDLE_VALUE);
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    QCOMPARE(GetSecurityInfo(caller.handle, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                             nullptr, &dacl, nullptr, &descriptor),
             DWORD(ERROR_SUCCESS));
    const auto freeDescriptor = qScopeGuard([&] { LocalFree(descriptor); });
    QVERIFY(dacl != nullptr);
    QCOMPARE(int(dacl->AceCount), 1);
    void* entry = nullptr;
    QVERIFY(GetAce(dacl, 0, &entry));
    const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
    QCOMPARE(int(allowed->Header.AceType), int(ACCESS_ALLOWED_ACE_TYPE));
    wchar_t* sid = nullptr;
    QVERIFY(ConvertSidToStringSidW(const_cast<DWORD*>(&allowed->SidStart), &sid));
    const QString allowedSid = QString::fromWCharArray(sid);
    LocalFree(sid);
    QCOMPARE(allowedSid, platform::CurrentUserSidString());
    QVERIFY(allowedSid.startsWith(QLatin1String("S-1-5-")));
    // The name the program uses is this user's and this session's.
    QVERIFY(platform::ControlPipeName().contains(allowedSid));
    // The callers are checked too: this process is this user's, a process
    // that is not there is nobody's.
    QVERIFY(platform::ProcessIsThisUser(GetCurrentProcessId()));
    QVERIFY(!platform::ProcessIsThisUser(0xFFFFFFF0u));
}

void TestWinPipe::oneCopyASession()
{
    using Claim = platform::SessionCopy::Claim;
    auto first = std::make_unique<platform::SessionCopy>();
    QCOMPARE(first->Take(), Claim::Ours);
    platform::SessionCopy second;
    QCOMPARE(second.Take(), Claim::Held);
    QCOMPARE(second.Take(), Claim::Held);
    // Its holder's end frees it, for the next start.
    first.reset();
    QCOMPARE(second.Take(), Claim::Ours);
    platform::SessionCopy third;
    QCOMPARE(third.Take(), Claim::Held);
}

QTEST_GUILESS_MAIN(TestWinPipe)
#include "tst_winpipe.moc"
