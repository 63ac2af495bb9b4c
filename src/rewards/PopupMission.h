#pragma once
#include <vector>

#include "core/DialogHandler.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine
class ItemFreeCoin;

// The missions: a list of free-gold offers, each row asking one of the video services to play.
// The popup pays nothing itself; the service reports the outcome with a notice.
class PopupMission : public DialogHandler {
public:
    static constexpr float REST_Y = 0.0f;
    static constexpr float PARKED_Y = 1500.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;

    engine::GameObject* btnQuit = nullptr;
    engine::Text* txtTitler = nullptr;
    std::vector<ItemFreeCoin*> listItemVideo;

    void Open() override;
    void Close() override;
    void OnQuitClick();
    void SetCallBack();
    void Finish();

    void Bind(engine::Binder& b) override;
    void Start() override;
};
