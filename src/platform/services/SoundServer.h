#pragma once

#include <memory>
#include <optional>

namespace platform
{

// The sound server (PulseAudio, or PipeWire through pipewire-pulse), asked
// through libpulse, which is loaded at the first question: whether any
// program records from a microphone. Each question opens a connection of its
// own and closes it again: no subscription, nothing left running between
// questions. The program asks it through its helper (AskHelper.h), so that
// libpulse is never mapped in the program itself.
class SoundServer final
{
public:
    static constexpr int kTimeoutMs = 1000;

    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Whether a recording stream runs on an input that is not the monitor of
    // an output, from any process but programPid (the program that asks);
    // none where no server (or no libpulse) answers within the time.
    std::optional<bool> IsMicrophoneInUse(long long programPid, int timeoutMs = kTimeoutMs);

private:
    struct Library;
    std::unique_ptr<Library> m_library; // loaded at the first question
    bool m_bLoadTried = false;
};

} // namespace platform
