#include "engine/MainThreadQueue.h"

#include <SDL.h>

namespace engine {

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> f) {
    {
        std::lock_guard lock(queueMutex);
        queue.push_back(std::move(f));
    }
    // A sleeping window loop wakes for it (pushing an event is safe from any thread).
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(queueMutex);
        now.swap(queue);
    }
    for (auto& f : now) f();
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

}  // namespace engine
