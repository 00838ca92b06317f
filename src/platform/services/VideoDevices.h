#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform
{

// Where and how long the camera look looks; the folders and the clock are
// there for the tests.
struct VideoDeviceLook
{
    static constexpr int kTimeoutMs = 500;

    std::string procFolder = "/proc";
    std::string devFolder = "/dev"; // the devices are its video* entries
    int timeoutMs = kTimeoutMs;
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
};

// Whether a process of this user other than this one holds a video device
// (a camera, /dev/video*) open, read from each process's open files under
// /proc. With no such device there is nothing to look for and no process is
// looked at. Other users' processes are not looked at, and one that goes
// away while it is read is skipped. The look stops at its deadline, and what
// it could not see by then counts as no camera in use. On Windows: an
// application other than this one using the webcam by the capability access
// store, within the same deadline.
bool IsVideoDeviceOpen(const VideoDeviceLook& look = {});

} // namespace platform
