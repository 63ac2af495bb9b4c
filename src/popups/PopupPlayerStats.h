#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/DialogHandler.h"
#include "engine/Layout.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

// The player's statistics, reached from the lobby's player panel: Tiến lên's hands, wins and
// gold, each betting table's rounds, gold and favourite door, and a line of the profile's gold
// over the last 50 hands and rounds. Read from PlayerStats each time it opens.
class PopupPlayerStats : public DialogHandler {
public:
    static constexpr float REST_Y = 0.0f;
    static constexpr float PARKED_Y = 2000.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float LINE_THICKNESS = 3.0f;
    static constexpr float POINT_SIZE = 12.0f;

    engine::Text* txtTitler = nullptr;
    engine::GameObject* btnQuit = nullptr;
    // Each holds one child per figure, named as the figure, with a "Label" and a "Value" text.
    engine::GameObject* tienLenRows = nullptr;
    engine::GameObject* taiXiuRows = nullptr;
    engine::GameObject* xocDiaRows = nullptr;
    engine::Text* txtTienLen = nullptr;
    engine::Text* txtTaiXiu = nullptr;
    engine::Text* txtXocDia = nullptr;
    engine::Text* txtChart = nullptr;
    engine::Text* txtNoChart = nullptr;  // shown instead of the line before anything was played
    engine::Text* txtChartLow = nullptr;
    engine::Text* txtChartHigh = nullptr;
    engine::GameObject* chart = nullptr;  // the line is drawn inside this rectangle
    engine::Prefab point;
    engine::Prefab line;

    void Open() override;
    void Close() override;
    bool IsShown() const override { return IsUp(); }
    void OnQuitClick() { Close(); }

    // A door's name for the favourite-door figure ("Big", "Sum 9", "4 red"…).
    static std::string DoorName(const std::string& game, int32_t door);
    // Signed gold: "+1.2K", "-300", "0".
    static std::string Signed(int64_t gold);

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void Fill();
    void DrawChart();
    static void SetRow(engine::GameObject* rows, const char* name, const std::string& label, const std::string& value);
    std::vector<engine::GameObject*> drawn;
};
