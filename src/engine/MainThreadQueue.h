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
};

}  // namespace engine
