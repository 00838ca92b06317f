/*
 * Thin xcb helpers over the toolkit's X connection; Connection is null on any other platform, and
 * Atom waits for the server's reply, giving XCB_ATOM_NONE when none comes.
 */
#include "platform/services/X11.h"

#if defined(KINDREST_HAVE_XCB)
#include <QGuiApplication>

#include <cstring>

namespace platform::x11
{

xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection)
{
    // The root window of the setup's first screen.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, bool onlyIfExists)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, onlyIfExists ? 1 : 0,
                                              static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr));
    // A failed request gives no reply, and Reply frees the one given when it goes out of scope.
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

} // namespace platform::x11
#endif
