// The clocks a pause and a suspend are measured on, against what the kernel
// says of itself; the idle time's count of 32-bit ticks across their wrap.
#include "platform/services/IdleTime.h"
#include "platform/services/SteadyClocks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

class TestSteadyClocks : public QObject
{
    Q_OBJECT

private slots:
    void bootClockIsTheUptime();
    void bothRunInMilliseconds();
    void ticksSinceAcrossTheWrap_data();
    void ticksSinceAcrossTheWrap();
};

void TestSteadyClocks::bootClockIsTheUptime()
{
    // The first number in /proc/uptime is the boot clock, in seconds with
    // two decimals.
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!uptime.open(QIODevice::ReadOnly))
        QSKIP("no /proc/uptime here");
    const qint64 before = platform::BootClockMilliseconds();
    const QByteArray text = uptime.readAll();
    const qint64 after = platform::BootClockMilliseconds();
    bool ok = false;
    const qint64 uptimeMs = qRound64(text.split(' ').value(0).toDouble(&ok) * 1000);
    QVERIFY2(ok, text.constData());
    QVERIFY2(before - 10 <= uptimeMs && uptimeMs <= after + 10,
             qPrintable(QStringLiteral("%1 <= %2 <= %3").arg(before).arg(uptimeMs).arg(after)));
    // Time asleep is never less than none.
    QVERIFY(platform::AwakeClockMilliseconds() <= platform::BootClockMilliseconds());
}

void TestSteadyClocks::bothRunInMilliseconds()
{
    QElapsedTimer elapsed;
    const qint64 boot = platform::BootClockMilliseconds();
    const qint64 awake = platform::AwakeClockMilliseconds();
    elapsed.start();
    QTest::qSleep(200);
    const qint64 ran = elapsed.elapsed();
    const qint64 bootRan = platform::BootClockMilliseconds() - boot;
    const qint64 awakeRan = platform::AwakeClockMilliseconds() - awake;
    // Read around the timer's own start and end: at least what it saw (less
    // a millisecond of rounding), and not many seconds more, as a clock in the
    // wrong unit would be.
    QVERIFY2(bootRan >= ran - 1 && bootRan < ran + 10000, qPrintable(QString::number(bootRan)));
    QVERIFY2(awakeRan >= ran - 1 && awakeRan < ran + 10000, qPrintable(QString::number(awakeRan)));
}

void TestSteadyClocks::ticksSinceAcrossTheWrap_data()
{
    QTest::addColumn<quint32>("now");
    QTest::addColumn<quint32>("then");
    QTest::addColumn<qint64>("since");

    QTest::newRow("a minute") << quint32(160000) << quint32(100000) << qint64(60000);
    QTest::newRow("the same tick") << quint32(5) << quint32(5) << qint64(0);
    QTest::newRow("the count wrapped between")
        << quint32(999) << quint32(0xFFFFFC17) << qint64(2000);
    QTest::newRow("just before the wrap")
        << quint32(0xFFFFFFFF) << quint32(0) << qint64(0xFFFFFFFF);
    QTest::newRow("at the wrap") << quint32(0) << quint32(0xFFFFFFFF) << qint64(1);
}

void TestSteadyClocks::ticksSinceAcrossTheWrap()
{
    QFETCH(quint32, now);
    QFETCH(quint32, then);
    QFETCH(qint64, since);
    QCOMPARE(platform::TicksSince(now, then), since);
}

QTEST_GUILESS_MAIN(TestSteadyClocks)
#include "tst_steadyclocks.moc"
