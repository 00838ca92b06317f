#pragma once

#include <QObject>

#include <windows.h>

namespace platform
{

// A hidden window of this thread that hears what Windows tells each program
// of its session: the lock and a disconnected session (WM_WTSSESSION_CHANGE,
// once registered for them) and sleep and wake (WM_POWERBROADCAST, which
// reaches top-level windows alone, so not a message-only one, but where
// none can be made). Never shown.
class SessionWindow final : public QObject
{
    Q_OBJECT

public:
    explicit SessionWindow(QObject* parent = nullptr);
    ~SessionWindow() override;
    SessionWindow(const SessionWindow&) = delete;
    SessionWindow& operator=(const SessionWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    // Whether Windows sends it the session's changes.
    bool HearsSession() const { return m_bRegistered; }
    // Locked or disconnected: nobody can be at this session's screen.
    bool IsAway() const { return m_bLocked || m_bDisconnected; }

signals:
    void awayChanged(bool away);
    void suspending();
    void resumed();

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnSessionChange(WPARAM change);
    void OnPower(WPARAM event);

    HWND m_hwnd = nullptr;
    bool m_bRegistered = false;
    bool m_bLocked = false;
    bool m_bDisconnected = false;
    bool m_bAsleep = false;
};

} // namespace platform
