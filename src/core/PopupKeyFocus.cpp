/*
 * Gives Tab, Enter and Space to the topmost popup that has a usable button. HandleKeys does the
 * work, called from Update when standalone is set or directly by other code: it looks the popup up
 * afresh, drops a focus that no longer fits, then acts on one key. The popup and the focused
 * button are kept between steps, and the button changes only through Mark, which moves the visible
 * frame with it.
 */
#include "core/PopupKeyFocus.h"

#include <algorithm>
#include <vector>

#include "core/DialogHandler.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace {

// Built anew for each question, since a button may be disabled or hidden between steps; the order
// found is the Tab order.
std::vector<engine::Button*> UsableButtons(const DialogHandler* popup) {
    std::vector<engine::Button*> all;
    popup->gameObject->GetComponentsInChildren(all, false);
    std::vector<engine::Button*> usable;
    for (engine::Button* b : all)
        if (b->enabled && b->Interactable() && b->gameObject->ActiveInHierarchy()) usable.push_back(b);
    return usable;
}

}  // namespace

void PopupKeyFocus::Bind(engine::Binder& b) { b.Optional("standalone", standalone); }

void PopupKeyFocus::Update() {
    if (!standalone || !engine::Engine::Exists()) return;
    // Without a key or a focus shown there is nothing to do, and no need to search the scene.
    if (focused || engine::Engine::Get().GetInput().AnyKeyPressed()) HandleKeys();
}

namespace {

// Later in the tree draws on top.
template <class Takes>
DialogHandler* Topmost(const engine::Scene* scene, Takes takes) {
    if (!scene) return nullptr;
    std::vector<DialogHandler*> popups;
    scene->Root()->GetComponentsInChildren(popups, false);
    // Walked from the back, so the first match is the topmost: if only the first two of three
    // popups qualify, the second is returned.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if ((*it)->gameObject->ActiveInHierarchy() && takes(*it)) return *it;
    return nullptr;
}

}  // namespace

DialogHandler* PopupKeyFocus::ShownPopup() const {
    // A notice that only passes by (no button) takes no keys.
    return Topmost(gameObject->OwnerScene(), [](const DialogHandler* p) { return !UsableButtons(p).empty(); });
}

DialogHandler* PopupKeyFocus::ShownPopup(const engine::Scene* scene, const std::vector<DialogHandler*>& among) {
    // Unlike the other overload this asks for no usable button, so a listed popup without one can
    // be returned.
    return Topmost(scene, [&among](const DialogHandler* p) {
        return std::find(among.begin(), among.end(), p) != among.end() && p->IsShown();
    });
}

bool PopupKeyFocus::HandleKeys() {
    if (!engine::Engine::Exists()) return false;
    const engine::Input& input = engine::Engine::Get().GetInput();
    DialogHandler* shown = ShownPopup();
    if (shown != popup) {
        // Clears the old popup's focus before the switch, so the next Tab starts at the new
        // popup's first button.
        Mark(nullptr);
        popup = shown;
    }
    if (!popup) return false;
    const std::vector<engine::Button*> usable = UsableButtons(popup);
    if (focused && std::find(usable.begin(), usable.end(), focused) == usable.end()) Mark(nullptr);
    if (input.KeyPressed(engine::Key::Tab)) {
        MoveFocus();
    } else if (input.KeyPressed(engine::Key::Enter)) {
        // A popup with one button to press (a notice's OK) needs no Tab to find it.
        if (focused) focused->Click();
        else if (usable.size() == 1) usable.front()->Click();
    } else if (input.KeyPressed(engine::Key::Space) && focused) {
        focused->Click();
    }
    return true;
}

void PopupKeyFocus::MoveFocus() {
    const std::vector<engine::Button*> usable = UsableButtons(popup);
    if (usable.empty()) return;
    auto at = std::find(usable.begin(), usable.end(), focused);
    // The end test comes first because at + 1 is valid only for a found button. With three
    // buttons, no focus goes to the first and the third wraps to the first.
    Mark(at == usable.end() || at + 1 == usable.end() ? usable.front() : *(at + 1));
}

void PopupKeyFocus::Mark(engine::Button* button) {
    if (focused && focused != button)
        if (engine::GameObject* old = focused->gameObject->Find(MARK)) old->SetActive(false);
    focused = button;
    if (!button) return;
    engine::GameObject* mark = button->gameObject->Find(MARK);
    if (!mark) {
        mark = button->gameObject->CreateChild(MARK);
        mark->anchorMin = {0, 0};
        mark->anchorMax = {1, 1};
        mark->sizeDelta = {MARK_MARGIN, MARK_MARGIN};
        auto* frame = mark->AddComponent<engine::Image>();
        frame->SetSprite(MARK_SPRITE);
        frame->slice = 18;
        // The frame covers the button and must not take its taps.
        frame->raycastTarget = false;
    }
    mark->SetActive(true);
}
