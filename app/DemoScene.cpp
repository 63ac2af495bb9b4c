/*
 * Registers the demo component with its two card pictures, then moves a card and counts button
 * clicks. Start works on the pointers named in Bind and skips the part whose object is null.
 */
#include "DemoScene.h"

#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

void DemoScene::Register(engine::Engine& engine) {
    engine::Layout::RegisterComponent<DemoScene>("DemoScene");
    const std::string theme = "/usr/share/aisleriot/cards/anglo_poker.svgz";
    engine.GetResources().RegisterSvgElement("DemoCardFace", theme, "heart_1");
    engine.GetResources().RegisterSvgElement("DemoCardBack", theme, "back");
}

void DemoScene::Bind(engine::Binder& b) {
    b.Field("card", card);
    b.Field("txtClicks", txtClicks);
    b.Field("btnTap", btnTap);
}

void DemoScene::Start() {
    if (card) {
        auto seq = engine::Tweens::NewSequence();
        // Both targets are worked out here, before the card moves: from x = 100 it goes to 420 and
        // back to 100, three seconds each way.
        seq->Append(engine::Tweens::LocalMoveX(card, card->LocalPosition().x + 320, 3.0f))
            .Append(engine::Tweens::LocalMoveX(card, card->LocalPosition().x, 3.0f));
        // Two rounds, then the scene rests: an idle window should cost next to nothing.
        seq->SetLoops(2);
        engine::Tweens::Play(seq);
    }
    if (auto* b = btnTap ? btnTap->GetComponent<engine::Button>() : nullptr) {
        // The listener holds a bare this, so it must not be called after the component is gone.
        b->AddListener([this] {
            ++clicks;
            if (txtClicks) txtClicks->text = std::to_string(clicks);
        });
    }
}
