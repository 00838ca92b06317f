#pragma once

#include <string>

namespace platform
{

// Whether a process of this user other than this one holds a video device
// (a camera, "/dev/video*") open, read from each process's open files under
// /proc. Other users' processes are not looked at, and one that goes away
// while it is read is skipped. The folder and the device prefix are there
// for the tests.
bool IsVideoDeviceOpen(const std::string& procFolder = "/proc",
                       const std::string& devicePrefix = "/dev/video");

} // namespace platform
