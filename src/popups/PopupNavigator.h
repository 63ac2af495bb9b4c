#pragma once
#include <functional>

#include "core/DialogHandler.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

// The tables' drop-down navigator: leave the table, settings, statistics. It unfolds from
// its top edge; whatever the opener or a button set as `_okCallback` runs once it has folded.
class PopupNavigator : public DialogHandler {
public:
    static constexpr float SCALE_SECONDS = 0.3f;

    engine::GameObject* btnLogout = nullptr;
    engine::GameObject* btnSetting = nullptr;
    engine::GameObject* btnThongKe = nullptr;
    engine::Text* txtLogout = nullptr;
    engine::Text* txtSetting = nullptr;
    engine::Text* txtThongke = nullptr;

    // Opens the statistics popup; set by the table that has one (Tài Xỉu). Without it the
    // statistics row is left out.
    std::function<void()> openThongKe;

    void Open() override;
    void Close() override;
    bool IsShown() const override;

    // The table's navigator control: closes the navigator (dropping any pending action) when
    // it is shown; otherwise opens it with `afterSetting` as the action of the settings row.
    void Toggle(std::function<void()> afterSetting);
    // Drops down beside `opener`, on its side of the screen: a button at the top left opens
    // the navigator at the left edge, one at the top right at the right edge.
    void PlaceBeside(const engine::GameObject* opener);

    void OnLogoutClick();
    void OnSettingClick();
    void OnThongKeClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void Finish();
    float fullHeight = 0;
};
