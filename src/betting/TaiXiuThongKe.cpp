/*
 * Slides a statistics panel between the table and its parked height, and passes each round's three
 * dice on to two displays: the charts in thongke1 and the roads component on the same object.
 * ViewXucxac does not look at isOpen, so both displays keep collecting rounds while the panel is
 * parked. The backdrop image goes on before the opening slide starts, and is switched off by the
 * callback given to the closing slide.
 */
#include "betting/TaiXiuThongKe.h"

#include "betting/TaiXiuRoads.h"
#include "betting/ThongKe1.h"
#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

TaiXiuThongKe* TaiXiuThongKe::Of(const engine::GameObject* member) {
    const engine::Scene* scene = member ? member->OwnerScene() : nullptr;
    return scene && scene->Root() ? scene->Root()->GetComponentInChildren<TaiXiuThongKe>(true) : nullptr;
}

void TaiXiuThongKe::Bind(engine::Binder& b) {
    b.Field("thongke1", thongke1);
    b.Field("txtTitler", txtTitler);
    b.Field("txtTotal", txtTotal);
    b.Field("txtXucxac1", txtXucxac1);
    b.Field("txtXucxac2", txtXucxac2);
    b.Field("txtXucxac3", txtXucxac3);
    b.Field("btnQuit", btnQuit);
}

void TaiXiuThongKe::Awake() {
    DialogHandler::Awake();
    roads = gameObject->GetComponent<TaiXiuRoads>();
    if (btnQuit) btnQuit->AddListener([this] { OnQuitClick(); });
    Helper::Init();
    if (txtTitler) txtTitler->SetText(Helper::GetText("thong_ke_titler"));
    if (txtTotal) txtTotal->SetText("__" + Helper::GetText("total"));
    engine::Text* dice[] = {txtXucxac1, txtXucxac2, txtXucxac3};
    for (int i = 0; i < 3; ++i)
        if (dice[i]) dice[i]->SetText("__" + Helper::GetText("dice") + " " + std::to_string(i + 1));
    SetBackdrop(false);
}

void TaiXiuThongKe::SetBackdrop(bool on) {
    if (engine::GameObject* layer = Layer())
        if (auto* image = layer->GetComponent<engine::Image>()) {
            // Switching off only disables the image and leaves the layer object active. Switching
            // on also activates the layer, since an enabled image on an inactive object would not
            // be drawn.
            image->enabled = on;
            if (on) layer->SetActive(true);
        }
}

void TaiXiuThongKe::Open() {
    isOpen = true;
    SetBackdrop(true);
    RunAnimationY(0.0f, OPEN_SECONDS);
    DialogHandler::Open();
}

void TaiXiuThongKe::Close() {
    isOpen = false;
    RunAnimationY(PARKED_Y, CLOSE_SECONDS, [this] { SetBackdrop(false); });
    DialogHandler::Close();
}

void TaiXiuThongKe::ViewXucxac(int32_t result1, int32_t result2, int32_t result3) {
    if (thongke1) thongke1->ViewXucxac(result1, result2, result3);
    if (roads) roads->ViewXucxac(result1, result2, result3);
}
