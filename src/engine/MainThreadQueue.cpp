#include "engine/MainThreadQueue.h"

namespace engine {

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> f) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(f));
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
