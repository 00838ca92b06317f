#include "platform/services/IdleTime.h"

#include "platform/services/X11.h"

#include <QtGlobal>

#if defined(KINDREST_HAVE_XCB_SCREENSAVER)
#include <xcb/screensaver.h>
#endif

namespace platform
{

std::optional<long long> X11IdleMilliseconds()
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

std::optional<long long> SystemInputIdleMilliseconds()
{
    // Under Wayland an X server sees only the input of its own clients.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return X11IdleMilliseconds();
}

} // namespace platform
