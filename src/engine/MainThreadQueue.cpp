/*
 * Holds routines posted from any thread until Drain runs them on its caller's thread, with one
 * mutex guarding the queue.
 */
#include "engine/MainThreadQueue.h"

#include <atomic>

namespace engine {

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
std::atomic<void (*)()> wakeHook{nullptr};
}  // namespace

void MainThreadQueue::Post(std::function<void()> f) {
    {
        std::lock_guard lock(queueMutex);
        queue.push_back(std::move(f));
    }
    if (auto hook = wakeHook.load()) hook();
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(queueMutex);
        // Taken out whole so the routines run without the lock: one that posts again does not
        // deadlock, and its routine waits for the next Drain.
        now.swap(queue);
    }
    for (auto& f : now) f();
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

void MainThreadQueue::Clear() {
    // Declared before the lock and so destroyed after it: the dropped routines' captures are
    // released with the mutex free.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(queueMutex);
    dropped.swap(queue);
}

void MainThreadQueue::SetWakeHook(void (*hook)()) { wakeHook = hook; }

}  // namespace engine
