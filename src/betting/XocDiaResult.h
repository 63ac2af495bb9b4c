#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace engine {
class Binder;
class Image;
class Text;
}  // namespace engine

// The Xóc Đĩa table's strip of the latest results, each cell marked chẵn (even) or lẻ (odd),
// with the running counts of both since the player sat down. It belongs to the table's scene
// and forgets everything when the scene goes.
class XocDiaResult : public Singleton<XocDiaResult> {
public:
    // The cells reuse the Tài Xỉu result pictures: big for even, small for odd.
    static inline const std::string odd_sprite = "ketqua_xiu";
    static inline const std::string even_sprite = "ketqua_tai";
    // Results still shown at the start of a new strip, so the player keeps reading the trend.
    static constexpr size_t CARRIED_OVER = 4;

    engine::Text* txtEven = nullptr;
    engine::Text* txtOdd = nullptr;
    engine::Text* txtEvenNumber = nullptr;
    engine::Text* txtOddNumber = nullptr;
    int32_t totalOdd = 0;
    int32_t totalEven = 0;
    // In display order; a cell is in use while it is shown.
    std::vector<engine::Image*> arrResultItem;

    void Init();
    void ResetHistory();
    // One round's count of coins showing face 1. A full strip starts again with its last
    // results in its first cells.
    void SetResutlSprite(int32_t result);
    void SetResult(int32_t result);

    // Cells in use, and what cell i shows ("" when hidden).
    size_t ShownCount() const;
    std::string CellSprite(size_t i) const;

    void Bind(engine::Binder& b) override;
    void Start() override;

private:
    void ShowCounts();
};
