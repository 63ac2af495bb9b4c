#include "Boot.h"

#include "DemoScene.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Scene.h"

void Boot::Start(engine::Engine& engine, const Options& options) {
    DemoScene::Register(engine);
    std::string first = options.scene.empty() ? FirstScene() : options.scene;
    if (!engine.Scenes().LoadNow(first)) engine.Scenes().LoadNow(FirstScene());
}

std::string Boot::FirstScene() { return "Demo"; }
