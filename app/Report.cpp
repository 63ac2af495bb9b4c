#include "Report.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"

std::string Report::Profile(const engine::PrefsStore& prefs) {
    // Gold is kept as text; a store that holds it as an integer is shown as it holds it.
    std::string gold = "0";
    if (auto text = prefs.FindString("gold0")) gold = *text;
    else if (auto number = prefs.FindInt("gold0")) gold = std::to_string(*number);
    std::string name = prefs.GetString("username0");
    // One line per report, whatever the name holds.
    for (char& c : name)
        if (c == '\n' || c == '\r') c = ' ';
    return "gold=" + gold + " win0=" + std::to_string(prefs.GetInt("win0")) +
           " lose0=" + std::to_string(prefs.GetInt("lose0")) + " name=" + name;
}

void Report::Loaded(const engine::PrefsStore& prefs) const {
    if (enabled) Print("dade: loaded " + Profile(prefs));
}

std::string Report::SavedLine(const engine::PrefsStore& prefs) const {
    return enabled ? "dade: saved " + Profile(prefs) : std::string();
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
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}
