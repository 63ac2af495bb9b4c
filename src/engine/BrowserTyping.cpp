#include "engine/BrowserTyping.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/EngineServices.h"
#include "engine/Input.h"

// In the page's JavaScript library (src/engine/browser/library.js).
extern "C" void dade_typing_begin(const char* text, int limit);
extern "C" void dade_typing_end();
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
void BrowserTyping::Begin(const std::string& text, int characterLimit) {
    dade_typing_begin(text.c_str(), characterLimit);
}
void BrowserTyping::End() { dade_typing_end(); }

// The page calls these from its box's events, between frames: they are queued like any key.
extern "C" EMSCRIPTEN_KEEPALIVE void dade_typing_changed(const char* text) {
    EngineServices* engine = EngineServices::Running();
    if (engine && text) engine->GetInput().ReplaceText(text);
}
extern "C" EMSCRIPTEN_KEEPALIVE void dade_typing_submitted() {
    if (EngineServices* engine = EngineServices::Running()) engine->GetInput().Enter();
}
#else
void BrowserTyping::Begin(const std::string&, int) {}
void BrowserTyping::End() {}
#endif

}  // namespace engine
