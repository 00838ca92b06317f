/*
 * Tells whether the window the window manager marks active is full screen, by reading the root
 * window's _NET_ACTIVE_WINDOW and then that window's _NET_WM_STATE atom list. The result has three
 * values. It is none when there is no X connection, no build support, or the active window cannot
 * be read. It is false when no window is active or the window carries no readable state, and true
 * only when the full-screen atom is among its states.
 */
#include "platform/services/FullScreenWatch.h"

#include "platform/services/X11.h"

namespace platform
{
#if defined(KINDREST_HAVE_XCB)
namespace
{
// A window property, or none.
x11::Reply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                              xcb_atom_t property, xcb_atom_t type)
{
    // Asks for at most 1024 four-byte units from offset 0, and does not delete the property.
    return x11::Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
}
} // namespace
#endif

std::optional<bool> IsActiveWindowFullScreen()
{
#if defined(KINDREST_HAVE_XCB)
    xcb_connection_t* connection = x11::Connection();
    if (connection == nullptr)
        return std::nullopt;
    const xcb_atom_t activeAtom = x11::Atom(connection, "_NET_ACTIVE_WINDOW", true);
    const xcb_atom_t stateAtom = x11::Atom(connection, "_NET_WM_STATE", true);
    const xcb_atom_t fullScreenAtom = x11::Atom(connection, "_NET_WM_STATE_FULLSCREEN", true);
    if (activeAtom == XCB_ATOM_NONE || stateAtom == XCB_ATOM_NONE ||
        fullScreenAtom == XCB_ATOM_NONE)
        return std::nullopt; // a desktop that speaks no EWMH
    const xcb_window_t root = x11::Root(connection);

    const auto active = Property(connection, root, activeAtom, XCB_ATOM_WINDOW);
    // One 32-bit window id needs at least 4 bytes of value.
    if (!active || active->format != 32 || xcb_get_property_value_length(active.get()) < 4)
        return std::nullopt;
    const xcb_window_t window = *static_cast<xcb_window_t*>(xcb_get_property_value(active.get()));
    if (window == XCB_WINDOW_NONE)
        return false;

    const auto states = Property(connection, window, stateAtom, XCB_ATOM_ATOM);
    if (!states || states->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
    // The length is in bytes: at format 32, 12 bytes are 3 atoms.
    const int count = xcb_get_property_value_length(states.get()) / 4;
    for (int i = 0; i < count; ++i)
    {
        if (atoms[i] == fullScreenAtom)
            return true;
    }
    return false;
#else
    return std::nullopt;
#endif
}

} // namespace platform
