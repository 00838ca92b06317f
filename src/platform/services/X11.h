#pragma once

// The few X11 calls the toolkit does not make for us, shared by the window
// hints, the full-screen check and the idle time. Only with xcb.
#if defined(KINDREST_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform::x11
{

// Frees what xcb hands back.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// The application's X connection, or null when it runs on another platform.
xcb_connection_t* Connection();
xcb_window_t Root(xcb_connection_t* connection);
// The atom of that name, or XCB_ATOM_NONE; with onlyIfExists nothing is
// created, and an atom nobody made yet is none.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name, bool onlyIfExists = false);

} // namespace platform::x11
#endif
