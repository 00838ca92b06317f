/*
 * Keeps a window out of the taskbar and the pager. On every platform it gets the Qt::Tool flag.
 * Under X11 it also gets the skip-taskbar and skip-pager states, appended to its _NET_WM_STATE
 * property through the application's XCB connection.
 */
#include "platform/TaskbarHint.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(KINDREST_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace platform
{
namespace
{
#if defined(KINDREST_HAVE_XCB)
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists at 0 the server creates the atom when it has none; a failed reply gives
    // XCB_ATOM_NONE, and the caller then gives up.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

void SetSkipStates(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // All three atoms are needed; if any one is missing, the property is left alone.
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE)
        return;
    // On a window not yet mapped the state is a property the window manager
    // reads when it maps the window; the toolkit adds its own states to it.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(window->winId()), state, XCB_ATOM_ATOM, 32, 2,
                        skip);
    // Sends the buffered request now rather than on the toolkit's next flush.
    xcb_flush(connection);
}
#endif
} // namespace

void KeepOffTaskbar(QWidget* window)
{
    window->setWindowFlag(Qt::Tool);
#if defined(KINDREST_HAVE_XCB)
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        SetSkipStates(window);
#endif
}

} // namespace platform
