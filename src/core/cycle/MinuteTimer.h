#pragma once

#include <QObject>
#include <QTimer>

// The clock that drives the reminder cycle. The program uses a Qt timer;
// tests use a fake whose timeout they emit themselves.
class MinuteTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the period afresh from now, as killing and setting a timer again does.
    virtual void Restart(int periodMs) = 0;
    virtual void Stop() = 0;

signals:
    void timeout();
};

class QtMinuteTimer final : public MinuteTimer
{
    Q_OBJECT

public:
    explicit QtMinuteTimer(QObject* parent = nullptr);

    void Restart(int periodMs) override { m_timer.start(periodMs); }
    void Stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};
