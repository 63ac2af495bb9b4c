/*
 * Keeps the road of past throws and draws it as a grid of cells with the counts beside it. Awake
 * loads the stored road, builds the cells once and draws; after that each ViewXucxac adds a throw,
 * stages the whole road for saving and draws again. Draw only reads the road, so the road must be
 * changed first.
 */
#include "betting/TaiXiuRoads.h"

#include "core/ExtraText.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/Text.h"

namespace {

std::string Sprite(TaiXiuRoad::Mark m) {
    switch (m) {
        case TaiXiuRoad::Mark::Big:
            return "ketqua_tai";
        case TaiXiuRoad::Mark::Small:
            return "ketqua_xiu";
        case TaiXiuRoad::Mark::Triple:
            return "ketqua_bo_ba";
    }
    return "";
}

// Sums 10 and 11 become "10, 11"; the separator is left out while the text is still empty.
std::string Join(const std::vector<int32_t>& sums) {
    std::string text;
    for (int32_t s : sums) text += (text.empty() ? "" : ", ") + std::to_string(s);
    return text;
}

std::string WithN(const std::string& key, int64_t n) { return ExtraText::With(key, std::to_string(n)); }

void Set(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void TaiXiuRoads::Bind(engine::Binder& b) {
    b.Field("btnPage", btnPage);
    b.Field("txtPage", txtPage);
    b.Field("charts", charts);
    b.Field("page", page);
    b.Field("bead", bead);
    b.Field("cell", cell);
    b.Field("txtCounts", txtCounts);
    b.Field("txtBig", txtBig);
    b.Field("txtSmall", txtSmall);
    b.Field("txtTriple", txtTriple);
    b.Field("txtHot", txtHot);
    b.Field("txtCold", txtCold);
    b.Field("txtHonest", txtHonest);
}

void TaiXiuRoads::Awake() {
    if (engine::Engine::Exists())
        if (const auto text = engine::Engine::Get().Prefs().FindRecord(GROUP, KEY)) {
            // An unreadable record leaves the road empty, and the next throw then stages a new
            // text over it.
            if (auto stored = TaiXiuRoad::FromText(*text)) road = *stored;
            else engine::Log("the stored Tài Xỉu road cannot be read; it starts empty");
        }
    if (bead && cell)
        for (size_t i = 0; i < TaiXiuRoad::CELLS; ++i) {
            engine::GameObject* c = cell.Instantiate(bead);
            const float col = static_cast<float>(i / TaiXiuRoad::ROWS);
            const float row = static_cast<float>(i % TaiXiuRoad::ROWS);
            // Cells fill a column from top to bottom before the next begins. Taking off half of
            // the last index centres the grid on its parent: three columns would stand at -42, 0
            // and 42.
            c->anchoredPosition = {(col - (TaiXiuRoad::COLUMNS - 1) / 2.0f) * CELL_STEP,
                                   ((TaiXiuRoad::ROWS - 1) / 2.0f - row) * CELL_STEP};
            cells.push_back(c);
        }
    // The button reverses what the page's active state says, so there is no separate flag to keep
    // in step.
    if (btnPage) btnPage->AddListener([this] { ShowRoads(!ShowingRoads()); });
    Set(txtHonest, ExtraText::Get("road_honest"));
    ShowRoads(false);
    // Has to follow the building of the cells, since Draw goes through that list.
    Draw();
}

bool TaiXiuRoads::ShowingRoads() const { return page && page->ActiveSelf(); }

void TaiXiuRoads::ShowRoads(bool on) {
    if (page) page->SetActive(on);
    for (engine::GameObject* o : charts)
        if (o) o->SetActive(!on);
    // The label names the page the button leads to, so it offers the roads while the charts are
    // showing.
    Set(txtPage, ExtraText::Get(on ? "road_page_charts" : "road_page_roads"));
}

void TaiXiuRoads::ViewXucxac(int32_t result1, int32_t result2, int32_t result3) {
    road.Add({result1, result2, result3});
    // Staged now, written by the settlement's save a few seconds later (or by leaving).
    if (engine::Engine::Exists()) engine::Engine::Get().Prefs().SetRecord(GROUP, KEY, road.Text());
    Draw();
}

void TaiXiuRoads::Draw() {
    const std::vector<TaiXiuRoad::Throw>& throws = road.Throws();
    for (size_t i = 0; i < cells.size(); ++i) {
        engine::GameObject* c = cells[i];
        // Cells are reused, not rebuilt: those past the last throw are hidden until the road grows
        // to reach them.
        c->SetActive(i < throws.size());
        if (i >= throws.size()) continue;
        const TaiXiuRoad::Throw& t = throws[i];
        const TaiXiuRoad::Mark mark = TaiXiuRoad::MarkOf(t);
        if (auto* image = c->GetComponent<engine::Image>()) image->SetSprite(Sprite(mark));
        if (c->ChildCount() > 0)
            if (auto* label = c->Child(0)->GetComponent<engine::Text>()) {
                // A throw of 2, 5 and 6 is labelled 13.
                label->SetText(std::to_string(t[0] + t[1] + t[2]));
                // Cream on the red and blue cells, dark on the gold one.
                const bool triple = mark == TaiXiuRoad::Mark::Triple;
                label->color = triple ? engine::Color{0x3A, 0x24, 0x00, 255} : engine::Color{0xFF, 0xF6, 0xE0, 255};
                label->outline = !triple;
            }
    }
    const TaiXiuRoad::Counts n = road.Count();
    Set(txtCounts, n.rounds ? WithN("road_counts", n.rounds) : ExtraText::Get("road_none"));
    Set(txtBig, ExtraText::Get("road_big") + ": " + std::to_string(n.big));
    Set(txtSmall, ExtraText::Get("road_small") + ": " + std::to_string(n.small));
    Set(txtTriple, ExtraText::Get("road_triple") + ": " + std::to_string(n.triples));
    // The sums in one list were thrown equally often, so the count of the first stands for all: if
    // 10 and 11 each came nine times, both are listed with a single 9. The empty list has to
    // return early because front() on it is undefined.
    const auto line = [&](const char* key, const std::vector<int32_t>& sums) {
        if (sums.empty()) return ExtraText::Get(key) + ": —";
        return ExtraText::Get(key) + ": " + Join(sums) + " (" + WithN("road_times", n.sums[sums.front()]) + ")";
    };
    Set(txtHot, line("road_hot", n.Hottest()));
    Set(txtCold, line("road_cold", n.Coldest()));
}
