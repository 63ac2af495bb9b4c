/*
 * Keeps a road of even and odd results and draws it as a grid of pictures. Awake restores the
 * stored text and creates the full set of cells once; Add appends a round, stages the new text
 * under the same group and key, and redraws. Draw pairs cell i with result i, so the cells must
 * stay in the order in which they were created.
 */
#include "betting/XocDiaRoads.h"

#include "betting/XocDiaResult.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

void XocDiaRoads::Bind(engine::Binder& b) {
    b.Field("bead", bead);
    b.Field("cell", cell);
}

void XocDiaRoads::Awake() {
    if (engine::Engine::Exists())
        if (const auto text = engine::Engine::Get().Prefs().FindRecord(GROUP, KEY)) {
            if (auto stored = XocDiaRoad::FromText(*text)) road = *stored;
            else engine::Log("the stored Xóc Đĩa road cannot be read; it starts empty");
        }
    if (bead && cell)
        for (size_t i = 0; i < XocDiaRoad::CELLS; ++i) {
            engine::GameObject* c = cell.Instantiate(bead);
            // The index runs down a column before it moves right. Subtracting half the span of
            // columns and rows centres the grid on its parent, with row 0 highest.
            const float col = static_cast<float>(i / XocDiaRoad::ROWS);
            const float row = static_cast<float>(i % XocDiaRoad::ROWS);
            c->anchoredPosition = {(col - (XocDiaRoad::COLUMNS - 1) / 2.0f) * CELL_STEP,
                                   ((XocDiaRoad::ROWS - 1) / 2.0f - row) * CELL_STEP};
            cells.push_back(c);
        }
    Draw();
}

void XocDiaRoads::Add(int32_t faceOnes) {
    road.Add(faceOnes);
    // Staged now, written by the settlement's save a few seconds later (or by leaving).
    if (engine::Engine::Exists()) engine::Engine::Get().Prefs().SetRecord(GROUP, KEY, road.Text());
    Draw();
}

void XocDiaRoads::Draw() {
    const std::vector<int32_t>& results = road.Results();
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < results.size());
        if (i >= results.size()) continue;
        // The strip's own pictures: odd as the small cell, even as the big one.
        if (auto* image = cells[i]->GetComponent<engine::Image>())
            image->SetSprite(results[i] % 2 ? XocDiaResult::odd_sprite : XocDiaResult::even_sprite);
    }
}
