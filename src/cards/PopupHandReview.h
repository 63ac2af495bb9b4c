#pragma once
#include <array>
#include <string>

#include "core/DialogHandler.h"

namespace engine {
class Binder;
class GameObject;
class ScrollView;
class Text;
}  // namespace engine
class HandRecord;
struct HandEvent;

// The last hand told again: every play and pass in order with the cards drawn small and the
// kind named, the new rounds, the cuts and fines, the win and each seat's payment. It shows the
// table's own record of the hand and closes with its button or the back key.
class PopupHandReview : public DialogHandler {
public:
    static constexpr float REST_Y = 0.0f;
    static constexpr float PARKED_Y = 2000.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float ROW_HEIGHT = 58.0f;
    static constexpr float CARD_W = 38.0f;
    static constexpr float CARD_H = 55.0f;
    static constexpr float CARD_STEP = 26.0f;

    engine::Text* txtTitler = nullptr;
    engine::GameObject* btnQuit = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::GameObject* content = nullptr;

    // Rows for `record`; `names` are the seats' names, seat 0 first.
    void Fill(const HandRecord& record, const std::array<std::string, 4>& names);
    int RowCount() const { return rows; }

    void Open() override;
    void Close() override;
    bool IsShown() const override { return IsUp(); }
    void OnQuitClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    int rows = 0;
    engine::GameObject* AddRow(const std::string& seat);
    void AddCards(engine::GameObject* row, const std::vector<uint8_t>& cards);
    void AddNote(engine::GameObject* row, const std::string& text, bool isMoney);
};
