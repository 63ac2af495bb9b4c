#pragma once
#include <functional>
#include <string>

#include "core/DialogHandler.h"

namespace engine {
class Binder;
class GameObject;
}  // namespace engine

// The avatar chooser inside the profile popup: one ButtonAvatar per picture. It unfolds
// downwards from its top edge; picking a picture saves it in the profile at once.
class PopupChoosenAvatar : public DialogHandler {
public:
    static constexpr float SCALE_SECONDS = 0.15f;

    // Its children are the avatar buttons.
    engine::GameObject* content = nullptr;
    // The profile popup around it shows the new picture (it sets this as it wakes, before the
    // chooser can be seen).
    std::function<void()> onChosen;

    void OnLoadAvatar(const std::string& pathAvatar);

    void Open() override;
    void Close() override;
    // Open or opening; a chooser that is folding away counts as hidden.
    bool IsShown() const override;
    // Hidden at once, folded, with no motion left (the profile popup closing under it).
    void HideNow();

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void MarkCurrentAvatar();
};
