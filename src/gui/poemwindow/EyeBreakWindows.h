#pragma once

#include "core/poemwindow/PoemLook.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QScreen;

// One eye break's window on one monitor: a line to read and the seconds
// left, on the reminder's background. It never takes the keyboard when it
// appears, so what the user types goes on into their own window; the pointer
// on it hands it the keyboard, and then Escape reaches it.
class EyeBreakWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit EyeBreakWindow(const PoemLook& look);

    void SetSecondsLeft(int seconds);
    // One more line under the others (empty: none).
    void SetNote(const QString& note);
    QString SecondsText() const;
    const QString& GetNote() const { return m_note; }

signals:
    // A click or Escape: the user would end it now.
    void closeAsked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    PoemLook m_look;
    QImage m_photo; // scaled to the window once, when it is first drawn
    int m_nSecondsLeft = 0;
    QString m_note;
};

// The windows of the eye break on screen: on the reminder's monitor, or on
// every monitor when reminders show on each. They count down and end by
// themselves; an early end is asked of a gate first.
class EyeBreakWindows final : public QObject
{
    Q_OBJECT

public:
    // Whether the user may end it now, elapsedMs into its lifeMs.
    using CloseGate = std::function<bool(qint64 elapsedMs, qint64 lifeMs)>;

    explicit EyeBreakWindows(QObject* parent = nullptr);
    ~EyeBreakWindows() override;

    void SetCloseGate(CloseGate gate) { m_gate = std::move(gate); }
    // monitors: a BreakRules::Monitors value. The note is the extra line.
    void Show(int seconds, const PoemLook& look, bool followPointer, int monitors,
              const QString& note);
    // Off the screen at once, without an end to tell (a poem reminder came).
    void Drop();
    bool IsShowing() const { return !m_windows.empty(); }
    const std::vector<std::unique_ptr<EyeBreakWindow>>& GetWindows() const { return m_windows; }
    // What the windows say once an early end was refused.
    static QString RefusedNote();

signals:
    void ended(bool closedEarly);

private:
    void OnSecond();
    void OnCloseAsked();
    void End(bool closedEarly);

    std::vector<std::unique_ptr<EyeBreakWindow>> m_windows;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    int m_nSeconds = 0;
    CloseGate m_gate;
};
