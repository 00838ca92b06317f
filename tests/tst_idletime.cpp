// The X11 idle time on a virtual display: it grows while nobody touches the
// pointer or the keyboard, and starts again from 0 when somebody does.
#include "platform/services/IdleTime.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

class TestIdleTime : public QObject
{
    Q_OBJECT

private slots:
    void growsWithoutInputAndResetsWithIt();
};

void TestIdleTime::growsWithoutInputAndResetsWithIt()
{
    const auto moveMouse = [](int x)
    {
        return QProcess::execute(
                   QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(x), QStringLiteral("10")}) == 0;
    };
    QVERIFY(moveMouse(10));
    const std::optional<long long> start = platform::X11IdleMilliseconds();
    QVERIFY2(start.has_value(), "no idle time from the X server");
    QTest::qWait(1500);
    const std::optional<long long> later = platform::X11IdleMilliseconds();
    QVERIFY(later.has_value());
    QVERIFY2(*later >= *start + 1000,
             qPrintable(QStringLiteral("%1 then %2").arg(*start).arg(*later)));
    platform::IdleWatch watch;
    QCOMPARE(watch.IdleMinutes(), std::optional<int>(0));

    QVERIFY(moveMouse(200));
    const std::optional<long long> after = platform::X11IdleMilliseconds();
    QVERIFY(after.has_value());
    QVERIFY2(*after < *later, qPrintable(QStringLiteral("%1 after input").arg(*after)));
}

int main(int argc, char** argv)
{
    // The real X11 platform of the virtual display, not the offscreen one.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    TestIdleTime test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_idletime.moc"
