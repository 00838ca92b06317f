/*
 * Checks the program's log file through LogFile. Each test starts with no log in the working
 * directory, writes through a printf-style helper, then reads the file back and splits it at the
 * system's line end. Each line is taken apart with kLine into a time stamp and a message. The
 * tests pin down these rules: the first written line empties an older file, a run that writes
 * nothing leaves it alone, and messages of 990 or more characters are dropped. Stamps are in UTC,
 * and a failed open stays failed. On POSIX, links and FIFOs under the log's name are refused
 * without blocking.
 */
#include "core/support/LogFile.h"

#include "TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

#include <cstdlib>
#include <ctime>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace
{
// The name is relative, so it resolves against whatever directory is current when the log is
// opened or read back.
const QString kLog = QString::fromLatin1(LogFile::kFileName);

// Declared apart from its definition so the GNU format attribute can be attached: argument 2 is
// the format and checking of the variadic arguments starts at 3, so a mismatched %s or %d in a
// test becomes a compile warning.
void Write(LogFile& log, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

void Write(LogFile& log, const char* format, ...)
{
    va_list args;
    // The va_list goes straight to WriteV, so LogFile does all the formatting; va_end must run
    // before returning.
    va_start(args, format);
    log.WriteV(format, args);
    va_end(args);
}

// The lines of the log, each ended with the system's line end.
QStringList Lines()
{
    // Splitting a file that ends in a line end leaves one empty last element, e.g. "a", "b" and ""
    // for two lines; that one is dropped below, while empty lines inside the file stay.
    QStringList lines =
        QString::fromUtf8(testfiles::Read(kLog)).split(QString::fromLatin1(testfiles::kLineEnd));
    // Only the single trailing empty element goes; an empty or missing file gives one empty
    // element and so an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the final line break
    return lines;
}

// Time stamp, ':', message.
const QRegularExpression kLine(QStringLiteral("^(\\d{8} \\d{2}:\\d{2}:\\d{2}):(.*)$"));
} // namespace

// Runs in the test's own scratch working directory, where the log lands.
class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstLineEmptiesTheOldLog();
    void runWithoutLinesLeavesTheFileAlone();
    void messageLength_data();
    void messageLength();
    void ownLineEndOfAMessageIsKept();
    void timeStampIsUtc();
    void failedOpenIsNeverRetried();
    void writeLogUsesTheCurrentDirectoryAtItsFirstLine();
#if !defined(_WIN32) // links and FIFOs
    void neverFollowsALinkNorBlocks_data();
    void neverFollowsALinkNorBlocks();
#endif
};

void TestLog::init()
{
    // Every test starts without a log, so line counts and sizes come only from that test's own
    // writes.
    QFile::remove(kLog);
}

void TestLog::firstLineEmptiesTheOldLog()
{
    // Seeds a line as an earlier run would leave it; the count of 2 below shows the first write
    // emptied the file instead of appending to it.
    QVERIFY(testfiles::Write(kLog, "20100203 08:05:09:from an earlier run\n"));
    LogFile log;
    Write(log, "Load Config %s Successfully", "HealthSetting.xml");
    Write(log, "second");
    const QStringList lines = Lines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(kLine.match(lines[0]).captured(2),
             QStringLiteral("Load Config HealthSetting.xml Successfully"));
    QCOMPARE(kLine.match(lines[1]).captured(2), QStringLiteral("second"));
}

void TestLog::runWithoutLinesLeavesTheFileAlone()
{
    const QByteArray earlier = "20100203 08:05:09:from an earlier run\n";
    QVERIFY(testfiles::Write(kLog, earlier));
    {
        // Constructed and destroyed without a single write: the earlier content must come back
        // byte for byte.
        LogFile log;
    }
    QCOMPARE(testfiles::Read(kLog), earlier);
}

void TestLog::messageLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("written");

    // The boundary: 989 characters are logged whole, while 990 and anything longer are dropped
    // entirely rather than cut.
    QTest::newRow("empty") << 0 << true;
    QTest::newRow("989") << 989 << true;
    QTest::newRow("990") << 990 << false;
    QTest::newRow("5000") << 5000 << false;
}

void TestLog::messageLength()
{
    QFETCH(int, length);
    QFETCH(bool, written);

    LogFile log;
    const QByteArray message(length, 'm');
    Write(log, "%s", message.constData());
    Write(log, "after");

    const QStringList lines = Lines();
    // A dropped message leaves no line at all, so only "after" remains.
    QCOMPARE(lines.size(), written ? 2 : 1);
    if (written)
    {
        const QRegularExpressionMatch match = kLine.match(lines[0]);
        QVERIFY2(match.hasMatch(), qPrintable(lines[0].left(40)));
        QCOMPARE(match.captured(2), QString::fromLatin1(message)); // never cut
    }
    // Whatever happened to the long message, the following write is unaffected.
    QCOMPARE(kLine.match(lines.last()).captured(2), QStringLiteral("after"));
}

// The log adds one line end to each message and keeps any the message
// carries, so none of the program's messages may end with one.
void TestLog::ownLineEndOfAMessageIsKept()
{
    LogFile log;
    Write(log, "INFO: Failed to load Poem \"%s\"\n", "autumn.xml");
    Write(log, "next");
    const QStringList lines = Lines();
    // The message's own line end plus the one the log adds give an empty line between the two
    // messages, hence three lines.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(kLine.match(lines[0]).captured(2),
             QStringLiteral("INFO: Failed to load Poem \"autumn.xml\""));
    QCOMPARE(lines[1], QString());
    QCOMPARE(kLine.match(lines[2]).captured(2), QStringLiteral("next"));
}

void TestLog::timeStampIsUtc()
{
    // Eight hours east of UTC, so local time and UTC differ.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "UTC-8");
    // tzset makes the C runtime reread TZ now; without it the runtime may keep the zone it cached
    // earlier.
    tzset();

    LogFile log;
    Write(log, "stamp");

    // TZ is restored before any check can return early, so a failure still leaves the environment
    // as it was; a null value means TZ was unset, which differs from empty.
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();

    const QRegularExpressionMatch match = kLine.match(Lines().value(0));
    QVERIFY(match.hasMatch());
    // The stamp carries no zone; marking it UTC and comparing with the current UTC time passes
    // only if it was written in UTC, since a local stamp would be 8 × 3600 = 28800 seconds off.
    QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd HH:mm:ss"));
    stamp.setTimeZone(QTimeZone::utc());
    // Local time would be eight hours off.
    QVERIFY2(qAbs(stamp.secsTo(QDateTime::currentDateTimeUtc())) < 60,
             qPrintable(match.captured(1)));
}

void TestLog::failedOpenIsNeverRetried()
{
    // A folder of that name cannot be opened as the log, even by root.
    QVERIFY(QDir().mkdir(kLog));
    // The state is read after a write, once opening has been tried.
    LogFile log;
    Write(log, "lost");
    QCOMPARE(log.State, LogFile::OpenFailed);

    // With the folder gone an open would now succeed, so the file still being absent shows the
    // failed state is kept and nothing is retried.
    QVERIFY(QDir().rmdir(kLog));
    Write(log, "also lost");
    QVERIFY(!QFile::exists(kLog));
}

void TestLog::writeLogUsesTheCurrentDirectoryAtItsFirstLine()
{
    const QString home = QDir::currentPath();
    QVERIFY(QDir().mkpath(QStringLiteral("elsewhere")));
    // The log's name is relative, so the directory that is current at its first line decides where
    // the file goes.
    QVERIFY(QDir::setCurrent(QStringLiteral("elsewhere")));
    LogFile log;
    // Installs the process-wide log that WriteLog writes to; it is cleared again before log goes
    // out of scope.
    SetProcessLog(&log);
    WriteLog("first %d", 1);
    QVERIFY(QDir::setCurrent(home));
    // Written after changing back, yet expected in elsewhere/ too: the log keeps the place chosen
    // at its first line.
    WriteLog("second");
    SetProcessLog(nullptr);

    QVERIFY(!QFile::exists(kLog));
    const QStringList lines =
        QString::fromUtf8(testfiles::Read(QStringLiteral("elsewhere/") + kLog))
            .split(QString::fromLatin1(testfiles::kLineEnd));
    // Three parts: the two lines and the empty element after the final line end, which this split
    // does not drop.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(kLine.match(lines[0]).captured(2), QStringLiteral("first 1"));
    QCOMPARE(kLine.match(lines[1]).captured(2), QStringLiteral("second"));
}

#if !defined(_WIN32)
void TestLog::neverFollowsALinkNorBlocks_data()
{
    QTest::addColumn<QString>("entry");

    // A link to an existing file, a link whose target does not exist, and a named pipe with
    // nothing reading it.
    QTest::newRow("link to a file") << "link";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("fifo") << "fifo";
}

// A log in the working directory must never empty or create a file elsewhere,
// nor hang the program: it runs on without a log instead.
void TestLog::neverFollowsALinkNorBlocks()
{
    QFETCH(QString, entry);

    const QString target = QDir::current().absoluteFilePath("elsewhere.txt");
    QFile::remove(target);
    const QByteArray precious = "the user's own file\n";
    // Only the link case has a real target to protect; for the dangling link the target must stay
    // absent.
    if (entry == "link")
        QVERIFY(testfiles::Write(target, precious));
    // 0600 gives read and write to the owner only; mkfifo returns 0 on success.
    if (entry == "fifo")
        QCOMPARE(::mkfifo(LogFile::kFileName, 0600), 0);
    else
        QVERIFY(QFile::link(target, kLog));
    // The guard watches the log's name in every row; Stop returning true fails the test with the
    // FIFO message below.
    testfiles::FifoGuard guard(LogFile::kFileName);

    LogFile log;
    Write(log, "a line");
    Write(log, "another");
    QVERIFY2(!guard.Stop(), "the log blocked on a FIFO");
    // Each entry must leave the log refused, which for the links means the target was never opened
    // through them.
    QCOMPARE(int(log.State), int(LogFile::OpenFailed));
    if (entry == "link")
        QCOMPARE(testfiles::Read(target), precious);
    else
        QVERIFY(!QFile::exists(target));
}
#endif

// A QCoreApplication is enough: nothing here needs widgets.
QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
