/*
 * Tells, within a time limit, whether a process of this user other than this one holds a video
 * device open. VideoDevices lists the device folder's videoN entries. IsVideoDeviceOpen then walks
 * the process folder's numeric entries owned by this user and hands each one's fd folder to
 * HoldsDevice, which compares each descriptor's link text with those device paths. Running out of
 * time anywhere reads as no device open.
 */
#include "platform/services/VideoDevices.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

using Clock = std::chrono::steady_clock;

struct CloseDir
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using Dir = std::unique_ptr<DIR, CloseDir>;

// True for a non-empty run of decimal digits only: "12" yes, "" and "1a" no.
bool IsNumber(const char* name)
{
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name)
        if (!std::isdigit(static_cast<unsigned char>(*name)))
            return false;
    return true;
}

// The video devices there are, named as an open file's link names them.
std::vector<std::string> VideoDevices(const std::string& devFolder)
{
    std::vector<std::string> devices;
    const Dir dev(::opendir(devFolder.c_str()));
    if (!dev)
        return devices;
    static constexpr std::string_view kVideo = "video";
    while (const dirent* entry = ::readdir(dev.get()))
    {
        // Takes names such as video0 or video12; video alone or videox fails the digit test.
        if (std::strncmp(entry->d_name, kVideo.data(), kVideo.size()) != 0 ||
            !IsNumber(entry->d_name + kVideo.size()))
            continue;
        struct stat info
        {
        };
        // Flag 0 follows a link, so an entry whose target is gone is left out.
        if (::fstatat(::dirfd(dev.get()), entry->d_name, &info, 0) == 0)
            devices.push_back(devFolder + '/' + entry->d_name);
    }
    return devices;
}

enum class Found
{
    No,
    Yes,
    TimeUp,
};

// The descriptors between two looks at the clock.
constexpr int kDescriptorsPerClockLook = 64;

// Whether one of the open files in this fd folder is one of the devices.
template <typename TimeUp>
Found HoldsDevice(DIR* fds, const std::vector<std::string>& devices, TimeUp timeUp)
{
    size_t longest = 0;
    for (const std::string& device : devices)
        longest = std::max(longest, device.size());
    // One byte more than the longest device: a longer target is no device,
    // and is not read whole.
    std::vector<char> target(longest + 1);
    int sinceClockLook = 0;
    while (const dirent* entry = ::readdir(fds))
    {
        // Looking at the clock only every 64 entries spares a process with many descriptors a
        // clock call for each one.
        if (++sinceClockLook == kDescriptorsPerClockLook)
        {
            sinceClockLook = 0;
            if (timeUp())
                return Found::TimeUp;
        }
        // Skips . and .. along with any other non-numeric entry.
        if (!IsNumber(entry->d_name))
            continue;
        const ssize_t length =
            ::readlinkat(::dirfd(fds), entry->d_name, target.data(), target.size());
        // readlinkat fills at most target.size() bytes and adds no NUL. With /dev/video0 (11
        // bytes) as the longest device, a /dev/video10 link gives 12 and is skipped.
        if (length <= 0 || static_cast<size_t>(length) > longest)
            continue;
        const std::string_view name(target.data(), static_cast<size_t>(length));
        if (std::find(devices.begin(), devices.end(), name) != devices.end())
            return Found::Yes;
    }
    return Found::No;
}

} // namespace

bool IsVideoDeviceOpen(const VideoDeviceLook& look)
{
    // The deadline is fixed once here; timeUp is checked before each process and every 64
    // descriptors within one.
    const Clock::time_point deadline = look.clock() + std::chrono::milliseconds(look.timeoutMs);
    const auto timeUp = [&look, deadline] { return look.clock() >= deadline; };

    const std::vector<std::string> devices = VideoDevices(look.devFolder);
    if (devices.empty())
        return false;
    const Dir processes(::opendir(look.procFolder.c_str()));
    if (!processes)
        return false;
    const int procFd = ::dirfd(processes.get());
    const uid_t user = ::getuid();
    const std::string self = std::to_string(::getpid());
    while (const dirent* entry = ::readdir(processes.get()))
    {
        if (timeUp())
            return false;
        // This program's own process is skipped, so a device it holds open itself does not count.
        if (!IsNumber(entry->d_name) || self == entry->d_name)
            continue;
        struct stat info
        {
        };
        // A process's folder belongs to its user: only our own are looked into.
        if (::fstatat(procFd, entry->d_name, &info, 0) != 0 || info.st_uid != user)
            continue;
        const std::string fdFolder = std::string(entry->d_name) + "/fd";
        // The path is relative to the process folder, such as 1234/fd under it.
        const int fd = ::openat(procFd, fdFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue; // gone, or not ours to read
        const Dir fds(::fdopendir(fd));
        // fdopendir takes fd over only when it succeeds; otherwise fd is closed here.
        if (!fds)
        {
            ::close(fd);
            continue;
        }
        switch (HoldsDevice(fds.get(), devices, timeUp))
        {
        case Found::Yes: return true;
        case Found::TimeUp: return false;
        case Found::No: break;
        }
    }
    return false;
}

} // namespace platform
