#pragma once
#include <functional>

namespace engine {

// In the browser the page owns the frame loop: the program may not block or sleep, it is called
// once per display frame and must give control back each time. This drives a pass of the game's
// loop from there (elsewhere, the passes simply follow one another).
class BrowserLoop {
public:
    // Calls `pass` once per frame until it answers false, then `done` once. Returns at once in
    // the browser, where the frames come after the caller has gone.
    static void Run(std::function<bool()> pass, std::function<void()> done);
};

}  // namespace engine
