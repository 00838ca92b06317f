// The control pipe's requests and replies against the control service
// itself: its calls with their refusals, its properties with their types as
// the bus gives them, and requests that are none of ours. Without a pipe:
// the same on every system.
#include "core/control/ControlStatus.h"
#include "core/control/Duration.h"
#include "core/cycle/CycleState.h"
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"
#include "gui/app/ControlRequests.h"
#include "gui/app/ControlService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QtTest>

#include <memory>

namespace
{
// The single instant the cycle's clock returns in every test, so expected pause ends can be
// computed exactly: a 30-minute pause ends 1800 seconds after it, counted in seconds since the
// epoch.
const QDateTime kNow(QDate(2026, 12, 15), QTime(14, 0));

// A minute timer that never runs by itself. Restart and Stop do nothing, and Fire emits timeout on
// demand, so a test advances the cycle by exactly one minute when it chooses.
class FakeMinuteTimer final : public MinuteTimer
{
public:
    void Restart(int) override {}
    void Stop() override {}
    void Fire() { emit timeout(); }
};

using Reply = platform::BusPeer::Reply;
using Exchange = platform::PipeExchange;

// Passes a raw answer through ReplyOfExchange as a completed pipe exchange, so a test sees the
// reply as a caller of the pipe would, with its status and message already decoded.
Reply Decoded(const QByteArray& answer)
{
    return ReplyOfExchange(Exchange{Exchange::Done, answer});
}
} // namespace

// Each test starts from a fresh timer, cycle and service built in init. m_nShown and m_nQuit count
// the calls of the two actions given to the service, which is how the tests see ShowMainWindow and
// Quit take effect.
class TestControlRequests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void calls_data();
    void calls();
    void requestsNoneOfOurs_data();
    void requestsNoneOfOurs();
    void propertiesKeepTheirTypes();
    void repliesAsTheBusGivesThem_data();
    void repliesAsTheBusGivesThem();

private:
    std::unique_ptr<FakeMinuteTimer> m_timer;
    std::unique_ptr<ReminderCycle> m_cycle;
    std::unique_ptr<ControlService> m_service;
    int m_nShown = 0;
    int m_nQuit = 0;
};

void TestControlRequests::init()
{
    m_timer = std::make_unique<FakeMinuteTimer>();
    m_cycle = std::make_unique<ReminderCycle>(m_timer.get());
    // The first time pins the interval the Postpone rows rely on: 5 minutes fits within 10, while
    // 11 is past it and refused.
    m_cycle->SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    // With both the wall clock and the boot clock fixed, pausedUntil comes out the same on every
    // run.
    m_cycle->SetClock([] { return kNow; });
    m_cycle->SetBootClock([] { return qint64(0); });
    // No poem window exists in these tests, so the cycle's poemWindowEnded is looped back into its
    // own PoemClosed. An ended reminder is then reported closed without any window.
    connect(m_cycle.get(), &ReminderCycle::poemWindowEnded, m_cycle.get(),
            &ReminderCycle::PoemClosed);
    // The counters are zeroed before the service is built, because its actions capture this and
    // increment them from then on.
    m_nShown = 0;
    m_nQuit = 0;
    // The first action counts ShowMainWindow and the second counts Quit, as the checks in calls
    // bear out.
    m_service = std::make_unique<ControlService>(
        *m_cycle, ControlService::Actions{[this] { ++m_nShown; }, [this] { ++m_nQuit; }});
}

void TestControlRequests::cleanup()
{
    // Torn down in reverse order of creation. The service holds the cycle by reference and the
    // cycle was given the timer's raw pointer, so none of them may outlive what it points to.
    m_service.reset();
    m_cycle.reset();
    m_timer.reset();
}

void TestControlRequests::calls_data()
{
    QTest::addColumn<bool>("reminder"); // a reminder showing first
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("error"); // empty: done
    QTest::addColumn<QString>("state");
    // pausedUntil is in seconds since the epoch; every row that leaves the cycle unpaused expects
    // 0.
    QTest::addColumn<qlonglong>("pausedUntil");

    const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    const QString unknown = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
    // 30 * 60 = 1800 seconds after kNow, in seconds since the epoch like status.pausedUntil.
    const qlonglong halfHour = kNow.addSecs(30 * 60).toSecsSinceEpoch();
    // Builds a request through CallRequest, as a client does. The rows written as raw JSON below
    // test requests that lack an "arguments" key entirely.
    const auto call = [](const char* method, const QVariantList& arguments = {})
    { return CallRequest(QString::fromLatin1(method), arguments); };

    QTest::newRow("Pause 30") << false << call("Pause", {30}) << "" << "paused" << halfHour;
    // The largest accepted pause; 60LL keeps the product in seconds at 64 bits.
    QTest::newRow("Pause a year") << false << call("Pause", {kMaxDurationMinutes}) << ""
                                  << "paused"
                                  << kNow.addSecs(60LL * kMaxDurationMinutes).toSecsSinceEpoch();
    // One minute more than kMaxDurationMinutes is refused with InvalidArgs and leaves the cycle
    // counting and unpaused.
    QTest::newRow("Pause a minute past a year")
        << false << call("Pause", {kMaxDurationMinutes + 1}) << invalid << "counting" << 0LL;
    // A negative number is not taken round to a large unsigned one, nor a
    // fraction cut.
    QTest::newRow("Pause -1") << false << call("Pause", {-1}) << invalid << "counting" << 0LL;
    // 4294967296 is one past the 32-bit unsigned range, where a wrap would give 0 minutes. Passed
    // as a double, it must still be refused.
    QTest::newRow("Pause 2^32") << false << call("Pause", {4294967296.0}) << invalid << "counting"
                                << 0LL;
    QTest::newRow("Pause 1.5") << false << call("Pause", {1.5}) << invalid << "counting" << 0LL;
    // The string "30" is not read as a number.
    QTest::newRow("Pause with a text") << false << call("Pause", {QStringLiteral("30")}) << invalid
                                       << "counting" << 0LL;
    QTest::newRow("Pause without minutes") << false << call("Pause") << invalid << "counting"
                                           << 0LL;
    // A Pause without an "arguments" key has no minutes and is refused. Resume in the next row
    // needs none and succeeds, so a missing key is read as an empty list.
    QTest::newRow("Pause with the arguments left out")
        << false << QByteArray(R"({"call":"Pause"})") << invalid << "counting" << 0LL;
    QTest::newRow("Resume with the arguments left out")
        << false << QByteArray(R"({"call":"Resume"})") << "" << "counting" << 0LL;
    // Shows the reminder at once, whatever the count: the state becomes "reminder" and no pause
    // end is set.
    QTest::newRow("TakeBreakNow") << false << call("TakeBreakNow") << "" << "reminder" << 0LL;
    // reminder true makes calls run TakeBreakNow first, so there is a reminder to postpone;
    // postponing it returns the cycle to counting.
    QTest::newRow("Postpone while the reminder shows")
        << true << call("Postpone", {5}) << "" << "counting" << 0LL;
    QTest::newRow("Postpone past the interval")
        << true << call("Postpone", {11}) << invalid << "reminder" << 0LL;
    // A refusal caused by the cycle's state rather than by the arguments, so it carries
    // kRefusedError instead of InvalidArgs.
    QTest::newRow("Postpone with no reminder")
        << false << call("Postpone", {5}) << control::kRefusedError << "counting" << 0LL;
    QTest::newRow("EndMeeting with no meeting")
        << false << call("EndMeeting") << control::kRefusedError << "counting" << 0LL;
    // Neither call changes the cycle; their effect shows only in m_nShown and m_nQuit.
    QTest::newRow("ShowMainWindow") << false << call("ShowMainWindow") << "" << "counting" << 0LL;
    QTest::newRow("Quit") << false << call("Quit") << "" << "counting" << 0LL;
    // A name for which the service has no slot gives UnknownMethod, not InvalidArgs.
    QTest::newRow("a call it does not have") << false << call("Snooze") << unknown << "counting"
                                             << 0LL;
    // Only the service's own public slots: not QObject's, not its other
    // members.
    QTest::newRow("QObject's deleteLater") << false << call("deleteLater") << unknown
                                           << "counting" << 0LL;
    QTest::newRow("a member that is no slot") << false << call("StatusMayHaveChanged") << unknown
                                              << "counting" << 0LL;
}

void TestControlRequests::calls()
{
    QFETCH(bool, reminder);
    QFETCH(QByteArray, request);
    QFETCH(QString, error);
    QFETCH(QString, state);
    QFETCH(qlonglong, pausedUntil);

    // TakeBreakNow goes straight to the cycle, not through the pipe, so only the request under
    // test passes through AnswerControlRequest.
    if (reminder)
        m_cycle->TakeBreakNow();
    // AnswerControlRequest returns the JSON answer as bytes; Decoded turns them into a status and
    // a message.
    const Reply reply = Decoded(AnswerControlRequest(*m_service, request));
    if (error.isEmpty())
        QVERIFY2(reply.status == Reply::Done, qPrintable(reply.message));
    else
    {
        QCOMPARE(reply.status, Reply::Refused);
        // The same request is answered a second time to read the raw "error" name from its JSON.
        // This only works because a refused call leaves the cycle as it was, which the state
        // checks below confirm.
        QCOMPARE(QJsonDocument::fromJson(AnswerControlRequest(*m_service, request))
                     .object()
                     .value("error")
                     .toString(),
                 error);
        // A readable message, not a bare name.
        QVERIFY(reply.message.size() > 10);
    }
    // The status is read from the cycle itself, apart from the reply, so a call that answered Done
    // without changing anything is caught.
    const ControlStatus status = StatusOfCycle(*m_cycle);
    QCOMPARE(status.state, state);
    QCOMPARE(status.pausedUntil, pausedUntil);
    // ShowMainWindow's action runs during the call, so its count is checked at once;
    // request.contains looks at the raw request bytes.
    QCOMPARE(m_nShown, request.contains("ShowMainWindow") ? 1 : 0);
    // Quit comes after its reply, once the loop turns.
    if (request.contains("Quit"))
        QTRY_COMPARE(m_nQuit, 1);
    else
        QCOMPARE(m_nQuit, 0);
    // The refusal is the call's own: the next call starts without it.
    QCOMPARE(Decoded(AnswerControlRequest(*m_service, CallRequest("Resume", {}))).status,
             Reply::Done);
}

void TestControlRequests::requestsNoneOfOurs_data()
{
    // Each of these requests is refused whole: empty, not JSON, cut short, the wrong JSON type, a
    // field of the wrong type, or a known request carrying keys beyond its own.
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("Pause 30");
    QTest::newRow("cut short") << QByteArray(R"({"call":"Pause","arguments":[3)");
    QTest::newRow("an array") << QByteArray(R"(["Pause",30])");
    QTest::newRow("a call that is no name") << QByteArray(R"({"call":7})");
    QTest::newRow("arguments that are no list") << QByteArray(R"({"call":"Pause","arguments":30})");
    QTest::newRow("a get of something else") << QByteArray(R"({"get":"State"})");
    // A get that also carries a call is refused, so its Quit never runs.
    QTest::newRow("a get with more") << QByteArray(R"({"get":"properties","call":"Quit"})");
    QTest::newRow("a call with more") << QByteArray(R"({"call":"Quit","arguments":[],"x":1})");
    // The explicit length of 16 keeps the NUL byte and the characters after it; built from the
    // char pointer alone, the array would stop at the NUL.
    QTest::newRow("a nul inside") << QByteArray("{\"call\":\"Quit\0\"}", 16);
}

void TestControlRequests::requestsNoneOfOurs()
{
    QFETCH(QByteArray, request);
    const Reply reply = Decoded(AnswerControlRequest(*m_service, request));
    QCOMPARE(reply.status, Reply::Refused);
    QVERIFY(reply.message.size() > 10);
    // Quit runs only once the event loop turns, so pending events are processed before checking
    // that no Quit got through.
    QCoreApplication::processEvents();
    QCOMPARE(m_nQuit, 0);
    QCOMPARE(StatusOfCycle(*m_cycle).state, QStringLiteral("counting"));
}

void TestControlRequests::propertiesKeepTheirTypes()
{
    // A pause of a year: an end in seconds well past what an int holds in
    // milliseconds, as JSON's numbers carry it.
    m_timer->Fire();
    // The pause starts from kNow, so it ends kNow plus 60 × kMaxDurationMinutes seconds later.
    m_cycle->Pause(kMaxDurationMinutes);
    // PropertiesRequest asks for all properties in one answer, which arrives in reply.value as a
    // map keyed by property name.
    const Reply reply = Decoded(AnswerControlRequest(*m_service, PropertiesRequest()));
    QCOMPARE(reply.status, Reply::Done);
    const QVariantMap properties = reply.value.toMap();
    // Every property of the service, each of the type the bus gives it.
    const QMetaObject* meta = &ControlService::staticMetaObject;
    // Starting at propertyOffset skips the properties ControlService inherits, such as QObject's
    // objectName, so only its own are checked.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
    {
        const QMetaProperty property = meta->property(i);
        const QVariant value = properties.value(QString::fromLatin1(property.name()));
        // The exact metaType is compared, so a 64-bit property that came back as a double or an
        // int fails here whatever its value.
        QVERIFY2(value.metaType() == property.metaType(), property.name());
        // Each value must also equal what reading the property directly from the service gives
        // now.
        QCOMPARE(value, property.read(m_service.get()));
    }
    // Together with the loop, this count rules out any extra keys in the answer.
    QCOMPARE(properties.size(), meta->propertyCount() - meta->propertyOffset());
    // StatusFromProperties rebuilds the status from the map alone, and it must match the status
    // read from the cycle.
    QCOMPARE(StatusFromProperties(properties), StatusOfCycle(*m_cycle));
}

void TestControlRequests::repliesAsTheBusGivesThem_data()
{
    // The enums go in as int so these columns need no metatype registration.
    QTest::addColumn<int>("exchange");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<QString>("message");

    QTest::newRow("done") << int(Exchange::Done) << QByteArray(R"({"done":true})")
                          << int(Reply::Done) << false << "";
    // An error answer becomes Refused and keeps its message for the caller.
    QTest::newRow("an error")
        << int(Exchange::Done)
        << QByteArray(R"({"error":"org.kindrest.Kindrest1.Error.Refused","message":"No meeting is on"})")
        << int(Reply::Refused) << false << "No meeting is on";
    // A copy that answers what is no reply of ours does not answer.
    QTest::newRow("garbage") << int(Exchange::Done) << QByteArray("\x01\x02 not json")
                             << int(Reply::NotAnswering) << false << "";
    // Only "done": true counts as done; false is treated like garbage, as from a copy that does
    // not answer.
    QTest::newRow("done false") << int(Exchange::Done) << QByteArray(R"({"done":false})")
                                << int(Reply::NotAnswering) << false << "";
    // NotRunning and Refused both leave no peer to talk to; only Refused also sets the other-user
    // flag.
    QTest::newRow("no pipe") << int(Exchange::NotRunning) << QByteArray() << int(Reply::NotRunning)
                             << false << "";
    QTest::newRow("no reply in time") << int(Exchange::NotAnswering) << QByteArray()
                                      << int(Reply::NotAnswering) << false << "";
    // Another user's pipe is told nothing: as if none ran.
    QTest::newRow("another user's pipe") << int(Exchange::Refused) << QByteArray()
                                         << int(Reply::NotRunning) << true << "";
}

void TestControlRequests::repliesAsTheBusGivesThem()
{
    QFETCH(int, exchange);
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(bool, otherUser);
    QFETCH(QString, message);

    // other starts as the opposite of the expected value, so the check below proves that
    // ReplyOfExchange wrote it in every row.
    bool other = !otherUser;
    const Reply reply =
        ReplyOfExchange(Exchange{static_cast<Exchange::Status>(exchange), answer}, &other);
    QCOMPARE(int(reply.status), status);
    QCOMPARE(other, otherUser);
    QCOMPARE(reply.message, message);
}

QTEST_GUILESS_MAIN(TestControlRequests)
#include "tst_controlrequests.moc"
