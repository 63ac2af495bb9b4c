#include "engine/BrowserLoop.h"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
struct Driven {
    std::function<bool()> pass;
    std::function<void()> done;
};
std::unique_ptr<Driven> driven;

void OneFrame() {
    if (!driven || driven->pass()) return;
    emscripten_cancel_main_loop();
    // Taken out first: `done` may start another loop.
    std::unique_ptr<Driven> finished = std::move(driven);
    if (finished->done) finished->done();
}
}  // namespace

void BrowserLoop::Run(std::function<bool()> pass, std::function<void()> done) {
    driven = std::make_unique<Driven>(Driven{std::move(pass), std::move(done)});
    // 0: at the display's own rate (requestAnimationFrame); and no pretend endless loop, so the
    // caller returns normally.
    emscripten_set_main_loop(OneFrame, 0, 0);
}
#else
void BrowserLoop::Run(std::function<bool()> pass, std::function<void()> done) {
    while (pass()) {}
    if (done) done();
}
#endif

}  // namespace engine
