#pragma once
#include <string>

#include "core/SceneBase.h"

namespace engine {
class Image;
class Text;
}
class PopupNotifi;

// The lobby as it stands for now: the local player's avatar, name and gold on the felt, and
// the notice popup. The tables, tiers and reward buttons come with the full lobby.
class LobbyScene : public SceneBase {
public:
    engine::Image* imgAvatar = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtGold = nullptr;
    PopupNotifi* popupNotifi = nullptr;

    void ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                         bool isCloseParent) override;
    void PlayerInfoUpdate() override;
    void PlayerUpdateAvatar() override;
    void ResizeCamera() override;

    void Bind(engine::Binder& b) override;
    void Start() override;
};
