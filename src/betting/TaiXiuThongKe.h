#pragma once
#include <cstdint>

#include "core/DialogHandler.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine
class TaiXiuRoads;
class ThongKe1;

// The Tài Xỉu statistics popup: the charts of this visit's rounds, a title, the legend and a
// close button. It is part of the table from the start, parked out of view, so that every
// round's dice reach it; nothing of it is stored.
class TaiXiuThongKe : public DialogHandler {
public:
    static constexpr float OPEN_SECONDS = 0.3f;
    static constexpr float CLOSE_SECONDS = 0.5f;
    static constexpr float PARKED_Y = 2000.0f;

    // The popup of the table `member` is part of, or none.
    static TaiXiuThongKe* Of(const engine::GameObject* member);

    ThongKe1* thongke1 = nullptr;
    engine::Text* txtTitler = nullptr;
    engine::Text* txtTotal = nullptr;
    engine::Text* txtXucxac1 = nullptr;
    engine::Text* txtXucxac2 = nullptr;
    engine::Text* txtXucxac3 = nullptr;
    engine::Button* btnQuit = nullptr;
    TaiXiuRoads* roads = nullptr;  // the second page (a component beside this one), kept between visits

    void Open() override;
    void Close() override;
    void OnQuitClick() { Close(); }
    void ViewXucxac(int32_t result1, int32_t result2, int32_t result3);
    bool IsOpen() const { return isOpen; }
    // Parked off the table while closed, so open is what counts.
    bool IsShown() const override { return IsOpen(); }

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void SetBackdrop(bool on);
    bool isOpen = false;
};
