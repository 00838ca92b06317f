#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform
{

// Where and how far the look into Windows' capability access store goes;
// the root, the store and the program are there for the tests.
struct CapabilityLook
{
    static constexpr int kMaxKeys = 512;
    static constexpr int kTimeoutMs = 500;

    HKEY root = HKEY_CURRENT_USER;
    std::wstring store =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\CapabilityAccessManager\\ConsentStore";
    // The full path of the program that never counts; empty: this one.
    std::wstring program;
    int maxKeys = kMaxKeys; // the applications' keys read at most
    int timeoutMs = kTimeoutMs;
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
};

// The name of a program's key under NonPackaged: its path with each '\'
// as '#'.
std::wstring NonPackagedKeyName(const std::wstring& path);

// Whether an application other than this program uses the capability
// (L"microphone", L"webcam") now: one whose LastUsedTimeStart is set and
// whose LastUsedTimeStop is 0, among the packaged applications' keys and
// those under NonPackaged. None where the store has no key for it. The look
// stops after maxKeys keys or at its deadline; what it has not read by then
// counts as not in use.
std::optional<bool> IsCapabilityInUse(const std::wstring& capability,
                                      const CapabilityLook& look = {});

} // namespace platform
