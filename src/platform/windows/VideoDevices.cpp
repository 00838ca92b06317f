#include "platform/services/VideoDevices.h"

// Windows keeps no /dev/video* devices nor /proc to look through: there is
// no camera to find this way, so none is ever in use.
namespace platform
{

bool IsVideoDeviceOpen(const VideoDeviceLook&)
{
    return false;
}

} // namespace platform
