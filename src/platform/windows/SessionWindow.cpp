#include "platform/windows/SessionWindow.h"

#include <wtsapi32.h>

namespace platform
{

namespace
{

const wchar_t kClassName[] = L"KindrestSessionWindow";

bool RegisterWindowClass(WNDPROC proc)
{
    static const bool registered = [proc]
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0 ||
               GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registered;
}

} // namespace

SessionWindow::SessionWindow(QObject* parent) : QObject(parent)
{
    if (!RegisterWindowClass(WindowProc))
        return;
    // A tool window never shown: no taskbar button, no place on screen.
    m_hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    // Without a desktop to put one on (Wine without a display), a
    // message-only window: it hears the session's changes, though no
    // broadcast.
    if (m_hwnd == nullptr)
        m_hwnd = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (m_hwnd == nullptr)
        return;
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_bRegistered = WTSRegisterSessionNotification(m_hwnd, NOTIFY_FOR_THIS_SESSION) != FALSE;
}

SessionWindow::~SessionWindow()
{
    if (m_hwnd == nullptr)
        return;
    if (m_bRegistered)
        WTSUnRegisterSessionNotification(m_hwnd);
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
    DestroyWindow(m_hwnd);
}

LRESULT CALLBACK SessionWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<SessionWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && message == WM_WTSSESSION_CHANGE)
    {
        self->OnSessionChange(wParam);
        return 0;
    }
    if (self != nullptr && message == WM_POWERBROADCAST)
    {
        self->OnPower(wParam);
        return TRUE;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void SessionWindow::OnSessionChange(WPARAM change)
{
    const bool wasAway = IsAway();
    switch (change)
    {
    case WTS_SESSION_LOCK: m_bLocked = true; break;
    case WTS_SESSION_UNLOCK: m_bLocked = false; break;
    // A session nobody is connected to has nobody at its screen; connected
    // again, it may still be locked until its unlock.
    case WTS_CONSOLE_DISCONNECT:
    case WTS_REMOTE_DISCONNECT: m_bDisconnected = true; break;
    case WTS_CONSOLE_CONNECT:
    case WTS_REMOTE_CONNECT: m_bDisconnected = false; break;
    default: return;
    }
    if (IsAway() != wasAway)
        emit awayChanged(IsAway());
}

void SessionWindow::OnPower(WPARAM event)
{
    switch (event)
    {
    case PBT_APMSUSPEND:
        if (!m_bAsleep)
        {
            m_bAsleep = true;
            emit suspending();
        }
        break;
    // Every wake brings the automatic resume, and one the user woke it for
    // brings the other after it: one wake, told once.
    case PBT_APMRESUMEAUTOMATIC:
    case PBT_APMRESUMESUSPEND:
        if (m_bAsleep)
        {
            m_bAsleep = false;
            emit resumed();
        }
        break;
    default: break;
    }
}

} // namespace platform
