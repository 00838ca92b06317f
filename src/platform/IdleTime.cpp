/*
 * Reads the time since the last user input from the X server's screen-saver extension and gives it
 * in milliseconds or in whole minutes. Without a connection, without the extension, or in a build
 * without it, both functions return an empty optional.
 */
#include "platform/IdleTime.h"

#include "platform/X11.h"

#if defined(KINDREST_HAVE_XCB_SCREENSAVER)
#include <xcb/screensaver.h>
#endif

namespace platform
{

std::optional<long long> UserIdleMilliseconds()
{
#if defined(KINDREST_HAVE_XCB_SCREENSAVER)
    xcb_connection_t* connection = x11::Connection();
    if (connection == nullptr)
        return std::nullopt;
    const x11::Reply<xcb_screensaver_query_info_reply_t> reply(xcb_screensaver_query_info_reply(
        connection, xcb_screensaver_query_info(connection, x11::Root(connection)), nullptr));
    if (!reply)
        return std::nullopt; // the server has no screen-saver extension
    return static_cast<long long>(reply->ms_since_user_input);
#else
    return std::nullopt;
#endif
}

std::optional<int> UserIdleMinutes()
{
    const std::optional<long long> ms = UserIdleMilliseconds();
    if (!ms)
        return std::nullopt;
    // Whole minutes, rounded down: 119999 ms gives 1.
    return static_cast<int>(*ms / 60000);
}

} // namespace platform
