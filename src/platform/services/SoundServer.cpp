/*
 * Answers each question from the sound server on a connection of its own: libpulse's functions are
 * loaded once, then a main loop and a context are made, the sources and the recording streams are
 * listed together, and everything is torn down before returning. The two list callbacks fill a
 * Listing on the stack of IsMicrophoneInUse, so both operations are cancelled and released before
 * that frame ends. One deadline, set at the start, bounds both the wait for the connection and the
 * wait for the listings. A passed deadline, any failure or a missing library gives no answer
 * rather than false.
 */
#include "platform/services/SoundServer.h"

#include "platform/services/LibraryFunction.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <type_traits>
#include <vector>

namespace platform
{

// libpulse's functions, resolved at the first question so that the library
// and all it pulls in stay out of a program that only waits.
struct SoundServer::Library
{
// Each entry is a pointer typed after libpulse's own declaration, so a call through it is checked
// as a direct call would be; it stays null until Load resolves it.
#define KINDREST_PA_FUNCTION(name) decltype(&::name) name = nullptr
    KINDREST_PA_FUNCTION(pa_mainloop_new);
    KINDREST_PA_FUNCTION(pa_mainloop_free);
    KINDREST_PA_FUNCTION(pa_mainloop_get_api);
    KINDREST_PA_FUNCTION(pa_mainloop_prepare);
    KINDREST_PA_FUNCTION(pa_mainloop_poll);
    KINDREST_PA_FUNCTION(pa_mainloop_dispatch);
    KINDREST_PA_FUNCTION(pa_context_new);
    KINDREST_PA_FUNCTION(pa_context_connect);
    KINDREST_PA_FUNCTION(pa_context_disconnect);
    KINDREST_PA_FUNCTION(pa_context_unref);
    KINDREST_PA_FUNCTION(pa_context_get_state);
    KINDREST_PA_FUNCTION(pa_context_get_source_info_list);
    KINDREST_PA_FUNCTION(pa_context_get_source_output_info_list);
    KINDREST_PA_FUNCTION(pa_operation_get_state);
    KINDREST_PA_FUNCTION(pa_operation_cancel);
    KINDREST_PA_FUNCTION(pa_operation_unref);
    KINDREST_PA_FUNCTION(pa_proplist_gets);
#undef KINDREST_PA_FUNCTION

    bool Load()
    {
        return LoadFunctions("libpulse.so.0",
                             [this](auto resolve)
                             {
// The name is given twice, as the pointer to fill and as its symbol string, so a field added above
// and not listed here stays null.
#define KINDREST_PA_RESOLVE(name) resolve(name, #name)
                                 KINDREST_PA_RESOLVE(pa_mainloop_new);
                                 KINDREST_PA_RESOLVE(pa_mainloop_free);
                                 KINDREST_PA_RESOLVE(pa_mainloop_get_api);
                                 KINDREST_PA_RESOLVE(pa_mainloop_prepare);
                                 KINDREST_PA_RESOLVE(pa_mainloop_poll);
                                 KINDREST_PA_RESOLVE(pa_mainloop_dispatch);
                                 KINDREST_PA_RESOLVE(pa_context_new);
                                 KINDREST_PA_RESOLVE(pa_context_connect);
                                 KINDREST_PA_RESOLVE(pa_context_disconnect);
                                 KINDREST_PA_RESOLVE(pa_context_unref);
                                 KINDREST_PA_RESOLVE(pa_context_get_state);
                                 KINDREST_PA_RESOLVE(pa_context_get_source_info_list);
                                 KINDREST_PA_RESOLVE(pa_context_get_source_output_info_list);
                                 KINDREST_PA_RESOLVE(pa_operation_get_state);
                                 KINDREST_PA_RESOLVE(pa_operation_cancel);
                                 KINDREST_PA_RESOLVE(pa_operation_unref);
                                 KINDREST_PA_RESOLVE(pa_proplist_gets);
#undef KINDREST_PA_RESOLVE
                             });
    }
};

namespace
{

using Clock = std::chrono::steady_clock;

// What the two listings collect; each callback's last call says the end.
struct Listing
{
    std::set<uint32_t> monitors; // sources that record an output
    struct Recording
    {
        uint32_t source;
        bool corked;
        bool ours;
    };
    std::vector<Recording> recordings;
    // Set by the end-of-list call of each callback; the wait loop runs until both are set.
    bool sourcesDone = false;
    bool recordingsDone = false;
    // Set when either list ends with an error (eol below zero), which leaves the answer empty.
    bool failed = false;
    // Copied in so that the plain callbacks can read a property list without reaching
    // SoundServer's Library.
    decltype(&::pa_proplist_gets) proplistGets = nullptr;
    long long programPid = 0;
};

// Collects the indices of monitor sources, those that record a sink, so that a recording from one
// is not taken for a microphone.
void OnSource(pa_context*, const pa_source_info* info, int eol, void* data)
{
    auto* listing = static_cast<Listing*>(data);
    if (eol != 0)
    {
        listing->failed = listing->failed || eol < 0;
        listing->sourcesDone = true;
        return;
    }
    if (info != nullptr && info->monitor_of_sink != PA_INVALID_INDEX)
        listing->monitors.insert(info->index);
}

void OnSourceOutput(pa_context*, const pa_source_output_info* info, int eol, void* data)
{
    auto* listing = static_cast<Listing*>(data);
    if (eol != 0)
    {
        listing->failed = listing->failed || eol < 0;
        listing->recordingsDone = true;
        return;
    }
    if (info == nullptr)
        return;
    const char* pid = listing->proplistGets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    // The program's own streams (a sound of its own, some day) are no call.
    char* end = nullptr;
    // Only a full decimal match is ours: with programPid 1234, "1234" is ours, while "12345",
    // "1234x" (end not at the terminator) and a missing property are not.
    const bool ours = pid != nullptr && *pid != '\0' &&
                      std::strtoll(pid, &end, 10) == listing->programPid && *end == '\0';
    // Streams are kept whether ours or not and judged only once both lists are complete, since the
    // monitor set may still be filling.
    listing->recordings.push_back({info->source, info->corked != 0, ours});
}

} // namespace

// Defined here, where Library is complete, because the unique_ptr to it needs the full type to be
// destroyed.
SoundServer::SoundServer() = default;
SoundServer::~SoundServer() = default;

std::optional<bool> SoundServer::IsMicrophoneInUse(long long programPid, int timeoutMs)
{
    // A null result leaves the question without an answer, as with no server.
    const Library* loaded = LoadOnce(m_library, m_bLoadTried);
    if (loaded == nullptr)
        return std::nullopt;
    const Library& pa = *loaded;

    // One deadline for the whole question: time spent connecting is taken from the time left for
    // listing.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pa_mainloop* loop = pa.pa_mainloop_new();
    if (loop == nullptr)
        return std::nullopt;
    pa_context* context = pa.pa_context_new(pa.pa_mainloop_get_api(loop), "Kindrest");
    // One step of the loop, never past the deadline; false when the time is up
    // or the loop failed.
    const auto step = [&]
    {
        // The time left in microseconds, the unit pa_mainloop_prepare takes: with the default 1000
        // ms at most 1,000,000, well inside an int.
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        return pa.pa_mainloop_prepare(loop, static_cast<int>(left)) >= 0 &&
               pa.pa_mainloop_poll(loop) >= 0 && pa.pa_mainloop_dispatch(loop) >= 0;
    };

    std::optional<bool> inUse;
    // No server started for us: where none runs, there is no microphone to hold for.
    if (context != nullptr &&
        pa.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0)
    {
        bool ready = false;
        while (true)
        {
            const pa_context_state_t state = pa.pa_context_get_state(context);
            if (state == PA_CONTEXT_READY)
            {
                ready = true;
                break;
            }
            // A failed or terminated context ends the wait at once; otherwise one loop step runs,
            // and a passed deadline stops it.
            if (!PA_CONTEXT_IS_GOOD(state) || !step())
                break;
        }
        if (ready)
        {
            Listing listing;
            listing.proplistGets = pa.pa_proplist_gets;
            listing.programPid = programPid;
            // Both requests go out before waiting, so their replies come in over the same loop
            // steps.
            pa_operation* sources = pa.pa_context_get_source_info_list(context, OnSource, &listing);
            pa_operation* outputs =
                pa.pa_context_get_source_output_info_list(context, OnSourceOutput, &listing);
            // A request that could not be made leaves the answer empty at once, without stepping
            // the loop.
            bool answered = sources != nullptr && outputs != nullptr;
            while (answered && !(listing.sourcesDone && listing.recordingsDone))
                answered = step();
            // Callbacks that come later must find no listing.
            for (pa_operation* operation : {sources, outputs})
            {
                if (operation == nullptr)
                    continue;
                // Only a request still running is cancelled; a finished one is just released.
                if (pa.pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
                    pa.pa_operation_cancel(operation);
                pa.pa_operation_unref(operation);
            }
            if (answered && !listing.failed)
            {
                // Example: an uncorked stream on source 5 from another process, with 5 not among
                // the monitors, gives true; a corked one, one of ours, or one on a monitor leaves
                // false.
                inUse = false;
                for (const Listing::Recording& recording : listing.recordings)
                    if (!recording.corked && !recording.ours &&
                        listing.monitors.count(recording.source) == 0)
                        inUse = true;
            }
        }
        // Disconnect follows only a connect that started; the context is released below in either
        // case.
        pa.pa_context_disconnect(context);
    }
    if (context != nullptr)
        pa.pa_context_unref(context);
    pa.pa_mainloop_free(loop);
    return inUse;
}

} // namespace platform
