#include "platform/services/VideoDevices.h"

#include "platform/windows/CapabilityStore.h"

// Windows keeps no /dev/video* devices nor /proc to look through: a camera
// in use is told by the capability access store, within the same deadline.
namespace platform
{

bool IsVideoDeviceOpen(const VideoDeviceLook& deviceLook)
{
    CapabilityLook look;
    look.timeoutMs = deviceLook.timeoutMs;
    look.clock = deviceLook.clock;
    return IsCapabilityInUse(L"webcam", look).value_or(false);
}

} // namespace platform
