/*
 * Tells whether the active window on an X11 desktop is full screen, by reading EWMH properties
 * over Qt's own xcb connection. The root window's _NET_ACTIVE_WINDOW names the window, and that
 * window's _NET_WM_STATE list is searched for the full-screen atom. An empty optional means the
 * question cannot be answered: another platform, no connection, no EWMH atoms, or a build without
 * xcb.
 */
#include "platform/FullScreenWatch.h"

#include <QGuiApplication>

#if defined(KINDREST_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace platform
{
#if defined(KINDREST_HAVE_XCB)
namespace
{
struct FreeReply
{
    // xcb replies are allocated with malloc and left for the caller to free, so the unique_ptrs
    // release them with free.
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists set to 1, a name the server does not know yields XCB_ATOM_NONE instead
    // of a new atom; a failed request gives NONE as well.
    std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit items of a window property, or none.
std::unique_ptr<xcb_get_property_reply_t, FreeReply>
Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // Asks for up to 1024 32-bit items from offset 0 without deleting the property; a failed
    // request gives a null pointer, which callers check.
    return std::unique_ptr<xcb_get_property_reply_t, FreeReply>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
}
} // namespace
#endif

std::optional<bool> IsActiveWindowFullScreen()
{
#if defined(KINDREST_HAVE_XCB)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return std::nullopt;
    const xcb_atom_t activeAtom = Atom(connection, "_NET_ACTIVE_WINDOW");
    const xcb_atom_t stateAtom = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t fullScreenAtom = Atom(connection, "_NET_WM_STATE_FULLSCREEN");
    if (activeAtom == XCB_ATOM_NONE || stateAtom == XCB_ATOM_NONE ||
        fullScreenAtom == XCB_ATOM_NONE)
        return std::nullopt; // a desktop that speaks no EWMH
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    const auto active = Property(connection, root, activeAtom, XCB_ATOM_WINDOW);
    // The active-window property must hold at least one 32-bit item, 4 bytes, before its value is
    // read.
    if (!active || active->format != 32 || xcb_get_property_value_length(active.get()) < 4)
        return std::nullopt;
    const xcb_window_t window = *static_cast<xcb_window_t*>(xcb_get_property_value(active.get()));
    // No active window counts as not full screen, not as unknown.
    if (window == XCB_WINDOW_NONE)
        return false;

    const auto states = Property(connection, window, stateAtom, XCB_ATOM_ATOM);
    if (!states || states->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
    // The value length is in bytes, so dividing by 4 gives the number of 32-bit atoms.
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
