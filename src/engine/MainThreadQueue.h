#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Routines posted from any thread, run on the main thread at the start of the next step.
class MainThreadQueue {
public:
    static void Post(std::function<void()> f);
    static void Drain();
    static size_t Pending();
    // Drops what is queued without running it: routines meant for an engine that is gone.
    static void Clear();
    // Called after every post, from the posting thread: the window uses it to wake its idle
    // wait, so a routine posted while nothing moves still runs at once. Must be thread-safe.
    static void SetWakeHook(void (*hook)());
};

}  // namespace engine
