/*
 * Fills a strip of cells from front to back and counts even and odd results. A cell's active state
 * is the only record of its use, so hiding the cells is what empties the strip. SetResutlSprite
 * makes room when the strip is full, then SetResult updates the counts and takes the first hidden
 * cell. The counts are separate from the strip and go on when it starts again.
 */
#include "betting/XocDiaResult.h"

#include <algorithm>

#include "core/Helper.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

void XocDiaResult::Bind(engine::Binder& b) {
    b.Field("txtEven", txtEven);
    b.Field("txtOdd", txtOdd);
    b.Field("txtEvenNumber", txtEvenNumber);
    b.Field("txtOddNumber", txtOddNumber);
    b.Field("arrResultItem", arrResultItem);
}

void XocDiaResult::Start() { Init(); }

void XocDiaResult::Init() {
    Helper::Init();
    if (txtEven) txtEven->SetText(Helper::GetText("chan"));
    if (txtOdd) txtOdd->SetText(Helper::GetText("le"));
    ShowCounts();
    ResetHistory();
}

void XocDiaResult::ShowCounts() {
    if (txtEvenNumber) txtEvenNumber->SetText(std::to_string(totalEven));
    if (txtOddNumber) txtOddNumber->SetText(std::to_string(totalOdd));
}

void XocDiaResult::ResetHistory() {
    for (engine::Image* cell : arrResultItem)
        if (cell) cell->gameObject->SetActive(false);
}

void XocDiaResult::SetResutlSprite(int32_t result) {
    const size_t n = arrResultItem.size();
    // Cells fill in order, so a visible last cell means the strip is full.
    if (n > 0 && arrResultItem.back() && arrResultItem.back()->gameObject->ActiveSelf()) {
        // Room is left for the new result, however short the strip.
        const size_t carried = std::min(CARRIED_OVER, n - 1);
        std::vector<std::string> last;
        // The sprites must be read before the reset, as CellSprite returns an empty string for a
        // hidden cell. With 16 cells, cells 12 to 15 move to 0 to 3 and the new result goes into
        // cell 4; with 3 cells only two are carried.
        for (size_t i = n - carried; i < n; ++i) last.push_back(CellSprite(i));
        ResetHistory();
        for (size_t i = 0; i < carried; ++i) {
            if (!arrResultItem[i]) continue;
            arrResultItem[i]->SetSprite(last[i]);
            arrResultItem[i]->gameObject->SetActive(true);
        }
    }
    SetResult(result);
}

void XocDiaResult::SetResult(int32_t result) {
    // The counts go on even where no cell is left to show the result.
    const bool odd = result % 2 != 0;
    if (odd) ++totalOdd;
    else ++totalEven;
    ShowCounts();
    for (engine::Image* cell : arrResultItem) {
        // Missing cells are skipped, so a gap in the bound list does not stop the search.
        if (!cell || cell->gameObject->ActiveSelf()) continue;
        cell->SetSprite(Utils::LoadSprite(odd ? odd_sprite : even_sprite));
        cell->gameObject->SetActive(true);
        return;
    }
}

size_t XocDiaResult::ShownCount() const {
    return static_cast<size_t>(std::count_if(arrResultItem.begin(), arrResultItem.end(),
                                             [](engine::Image* c) { return c && c->gameObject->ActiveSelf(); }));
}

std::string XocDiaResult::CellSprite(size_t i) const {
    if (i >= arrResultItem.size() || !arrResultItem[i] || !arrResultItem[i]->gameObject->ActiveSelf()) return "";
    return arrResultItem[i]->Sprite();
}
