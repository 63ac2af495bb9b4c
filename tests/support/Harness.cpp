/*
 * Runs the program inside a test and drives it as a player would. The constructor makes a headless
 * engine on a data folder, puts a virtual wall clock over the engine's time and then boots. Taps,
 * Back and typed text go to the engine's input and are followed by steps, so their effect can be
 * read when the call returns. Lookups and labels go by object path. The destructor takes down the
 * engine, then the clock, then a folder made here.
 */
#include "Harness.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Boot.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/SqlitePrefs.h"
#include "engine/Text.h"
#include "engine/WallClock.h"

Harness::Harness() : Harness(Config{}) {}

Harness::Harness(Config c) : config(std::move(c)) {
    dataDir = config.dataDir;
    if (dataDir.empty()) {
        dataDir = MakeTempDir();
        ownsDir = true;
    }
    engine::EngineOptions eo;
    eo.headless = true;
    eo.seed = config.seed;
    eo.dataDir = dataDir;
    eo.language = config.lang;
    eo.width = config.width;
    eo.height = config.height;
    eo.pixelsPerPoint = config.pixelsPerPoint;
    eo.bakedArtDir = config.bakedArtDir;
    engine = std::make_unique<engine::Engine>(std::move(eo));
    // The clock follows Engine::Time from the configured epoch. It is set before Boot, so that
    // start-up already sees the fixed date.
    engine::WallClock::UseVirtual(config.wallClockEpoch, config.utcOffsetMinutes,
                                  [] { return engine::Engine::Time(); });
    if (config.boot) {
        Options o;
        o.headless = true;
        o.seed = config.seed;
        o.lang = config.lang;
        o.scene = config.scene;
        o.autoplay = config.autoplay;
        o.videos = config.videos;
        o.dataDir = dataDir;
        Boot::Start(*engine, o);
    }
}

Harness::~Harness() {
    // The engine goes first, while the virtual clock and its data folder are still there. A folder
    // named by the caller is kept, so a later Harness can start from the same data.
    engine.reset();
    engine::WallClock::UseSystem();
    if (ownsDir) {
        // With an error code remove_all reports a failed delete instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
}

std::string Harness::MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dade-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    return made ? std::string(made) : std::string("/tmp");
}

void Harness::Advance(double seconds) { engine->Advance(seconds); }

void Harness::Steps(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
}

std::string Harness::SceneName() const {
    auto* s = engine->Scenes().Current();
    return s ? s->Name() : "";
}

engine::GameObject* Harness::Find(const std::string& path) const {
    // The current scene wins when a persistent object has the same path.
    if (auto* s = engine->Scenes().Current())
        if (auto* o = s->Root()->Find(path)) return o;
    return engine->Scenes().Persistent().Root()->Find(path);
}

bool Harness::IsShown(const std::string& path) const {
    auto* o = Find(path);
    return o && o->ActiveInHierarchy();
}

bool Harness::TapObject(engine::GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Vec2 centre = o->CanvasCentre();
    engine->GetInput().PointerDown(centre);
    engine->GetInput().PointerUp(centre);
    // The tap is handled in this step; a wait of 0 it starts runs in the next.
    engine->Step();
    engine->Step();
    return true;
}

bool Harness::Tap(const std::string& path) { return TapObject(Find(path)); }

std::string Harness::Label(const std::string& path) const {
    auto* o = Find(path);
    if (!o) return "<missing " + path + ">";
    // The object's own text comes before a child's. A failed lookup gives a marker with the path,
    // so a failed comparison shows what was missing.
    auto* t = o->GetComponent<engine::Text>();
    if (!t) t = o->GetComponentInChildren<engine::Text>(true);
    return t ? t->text : "<no text at " + path + ">";
}

void Harness::Back() {
    engine->GetInput().Back();
    engine->Step();
}

void Harness::Type(const std::string& utf8) {
    engine->GetInput().TypeText(utf8);
    engine->Step();
}

engine::PrefsStore& Harness::Store() { return engine->Prefs(); }

std::unique_ptr<engine::PrefsStore> Harness::ReopenStore() const {
    return engine::SqlitePrefs::Open(dataDir + "/dade.db");
}

std::string Harness::Screenshot(const std::string& name) {
    std::filesystem::create_directories(DADE_TEST_OUT);
    std::string path = std::string(DADE_TEST_OUT) + "/" + name + ".png";
    engine->Screenshot(path);
    return path;
}
