#include "platform/IdleTime.h"

#include <QGuiApplication>

#if defined(KINDREST_HAVE_XCB_SCREENSAVER)
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace platform
{

std::optional<long long> UserIdleMilliseconds()
{
#if defined(KINDREST_HAVE_XCB_SCREENSAVER)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_screensaver_query_info_reply_t* reply = xcb_screensaver_query_info_reply(
        connection, xcb_screensaver_query_info(connection, root), nullptr);
    if (reply == nullptr)
        return std::nullopt; // the server has no screen-saver extension
    const long long idle = reply->ms_since_user_input;
    std::free(reply);
    return idle;
#else
    return std::nullopt;
#endif
}

std::optional<int> UserIdleMinutes()
{
    const std::optional<long long> ms = UserIdleMilliseconds();
    if (!ms)
        return std::nullopt;
    return static_cast<int>(*ms / 60000);
}

} // namespace platform
