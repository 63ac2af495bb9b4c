#include "Report.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"

namespace {

// One whole line per report, whatever a stored text holds: a control character (a NUL would cut
// the line short, a newline run it into the next) is written as \xNN, and so is a backslash.
std::string Escaped(const std::string& text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\') out += std::string("\\x") + HEX[byte >> 4] + HEX[byte & 15];
        else out += c;
    }
    return out;
}

}  // namespace

std::string Report::Profile(const engine::PrefsStore& prefs) {
    // Gold is kept as text; a store that holds it as an integer is shown as it holds it.
    std::string gold = "0";
    if (auto text = prefs.FindString("gold0")) gold = Escaped(*text);
    else if (auto number = prefs.FindInt("gold0")) gold = std::to_string(*number);
    return "gold=" + gold + " win0=" + std::to_string(prefs.GetInt("win0")) +
           " lose0=" + std::to_string(prefs.GetInt("lose0")) + " name=" + Escaped(prefs.GetString("username0"));
}

void Report::Loaded(const engine::PrefsStore& prefs) const {
    if (enabled) Print("dade: loaded " + Profile(prefs));
}

std::string Report::SavedLine(const engine::PrefsStore& prefs) const {
    return enabled ? "dade: saved " + Profile(prefs) : std::string();
}

std::string Report::SavingLine(const engine::PrefsStore& prefs) const {
    return enabled ? "dade: saving " + Profile(prefs) : std::string();
}

void Report::AfterStep(engine::Engine& e) {
    if (!enabled) return;
    const engine::Scene* current = e.Scenes().Current();
    if (current != watched) {
        watched = current;
        shownAt = engine::Engine::Time();
        framesAtShow = e.Stats().framesDrawn;
        framed = false;
        named = false;
    }
    // Steps run before the frame of their pass: a frame counted since the scene came is its own.
    if (!framed && current && !e.Scenes().Loading() && e.Stats().framesDrawn > framesAtShow) {
        framed = true;
        Print("dade: frame " + current->Name());
    }
    // The page turns the phone's back gesture into this key; a script sees it arrive.
    if (current && e.GetInput().BackPressed()) Print("dade: back " + current->Name());
    if (!named && current && !e.Scenes().Loading() && engine::Engine::Time() + 1e-9 >= shownAt + SETTLE_SECONDS) {
        named = true;
        Print("dade: scene " + current->Name());
    }
}

void Report::Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
