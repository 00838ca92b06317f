#include "platform/services/TaskbarHint.h"

#include "platform/services/X11.h"

#include <QWidget>

namespace platform
{

void KeepOffTaskbar(QWidget* window)
{
    window->setWindowFlag(Qt::Tool);
#if defined(KINDREST_HAVE_XCB)
    xcb_connection_t* connection = x11::Connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t state = x11::Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {x11::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               x11::Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE)
        return;
    // On a window not yet mapped the state is a property the window manager
    // reads when it maps the window; the toolkit adds its own states to it.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(window->winId()), state, XCB_ATOM_ATOM, 32, 2,
                        skip);
    xcb_flush(connection);
#endif
}

} // namespace platform
