/*
 * Fills and shows the player's statistics. Each Open reads PlayerStats afresh: Fill writes the
 * captions and figures, DrawChart draws the gold line, and then the popup slides in. Figures go
 * through SetRow, which finds a row by its object name and skips one the scene does not have. The
 * segments and dots of the chart are instantiated anew for each drawing and remembered in drawn,
 * so that the next drawing can remove them.
 */
#include "popups/PopupPlayerStats.h"

#include <algorithm>
#include <cmath>

#include "core/EventListener.h"
#include "core/ExtraText.h"
#include "core/Helper.h"
#include "core/TavikUtility.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "frame/PlayerStats.h"

namespace {

constexpr float RAD_TO_DEG = 57.29578f;
// The line in the table's gold; the points cream, so each hand stands out on it.
constexpr engine::Color LINE_COLOR{0xF2, 0xC1, 0x4E, 255};
constexpr engine::Color POINT_COLOR{0xFF, 0xF6, 0xE0, 255};

std::string WithNumber(const std::string& key, int32_t n) {
    // Only the first {n} is filled in; a text without the mark comes back unchanged.
    std::string text = ExtraText::Get(key);
    const size_t at = text.find("{n}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

}  // namespace

void PopupPlayerStats::Bind(engine::Binder& b) {
    b.Field("txtTitler", txtTitler);
    b.Field("btnQuit", btnQuit);
    b.Field("tienLenRows", tienLenRows);
    b.Field("taiXiuRows", taiXiuRows);
    b.Field("xocDiaRows", xocDiaRows);
    b.Field("txtTienLen", txtTienLen);
    b.Field("txtTaiXiu", txtTaiXiu);
    b.Field("txtXocDia", txtXocDia);
    b.Field("txtChart", txtChart);
    b.Field("txtNoChart", txtNoChart);
    b.Field("txtChartLow", txtChartLow);
    b.Field("txtChartHigh", txtChartHigh);
    b.Field("chart", chart);
    b.Field("point", point);
    b.Field("line", line);
}

void PopupPlayerStats::Awake() {
    DialogHandler::Awake();
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
}

std::string PopupPlayerStats::Signed(int64_t gold) {
    if (gold > 0) return "+" + TavikUtility::ConvertMoney(gold);
    // The sign is written by hand and the amount passed as a positive number. INT64_MIN has no
    // positive counterpart, so the largest value stands in for it.
    if (gold < 0) return "-" + TavikUtility::ConvertMoney(gold == INT64_MIN ? INT64_MAX : -gold);
    return "0";
}

std::string PopupPlayerStats::DoorName(const std::string& game, int32_t door) {
    // A negative door means that there is no favourite, whichever the game.
    if (door < 0) return ExtraText::Get("door_none");
    if (game == "xocdia") {
        switch (door) {
            case 0:
                return Helper::GetText("chan");
            case 1:
                return Helper::GetText("le");
            case 2:
                return ExtraText::Get("door_four_0");
            case 3:
                return ExtraText::Get("door_four_1");
            case 4:
                return ExtraText::Get("door_one_1");
            case 5:
                return ExtraText::Get("door_three_1");
            default:
                return ExtraText::Get("door_none");
        }
    }
    // Any game other than "xocdia" uses this numbering. 0, 7 and 8 are single doors and must be
    // tested before the ranges, which would otherwise take them in. Then 1 to 6 are triples, 9 to
    // 22 the sums 4 to 17, and 23 to 28 the faces 1 to 6: door 14 reads as sum 9.
    if (door == 0) return Helper::GetText("tai");
    if (door == 7) return Helper::GetText("xiu");
    if (door == 8) return ExtraText::Get("door_any_triple");
    if (door <= 6) return WithNumber("door_triple", door);
    if (door <= 22) return WithNumber("door_sum", door - 5);
    if (door <= 28) return WithNumber("door_face", door - 22);
    return ExtraText::Get("door_none");
}

void PopupPlayerStats::SetRow(engine::GameObject* rows, const char* name, const std::string& label,
                              const std::string& value) {
    engine::GameObject* row = rows ? rows->Find(name) : nullptr;
    if (!row) return;
    if (engine::GameObject* l = row->Find("Label"))
        if (auto* t = l->GetComponent<engine::Text>()) t->SetText(label);
    if (engine::GameObject* v = row->Find("Value"))
        if (auto* t = v->GetComponent<engine::Text>()) t->SetText(value);
}

void PopupPlayerStats::Fill() {
    auto text = [](const char* key) { return ExtraText::Get(key); };
    if (txtTitler) txtTitler->SetText(text("stats_title"));
    if (txtTienLen) txtTienLen->SetText(text("stats_tien_len"));
    if (txtTaiXiu) txtTaiXiu->SetText(text("stats_tai_xiu"));
    if (txtXocDia) txtXocDia->SetText(text("stats_xoc_dia"));
    if (txtChart) txtChart->SetText(text("stats_chart"));
    if (txtNoChart) txtNoChart->SetText(text("stats_none"));

    const PlayerStats::CardGame& t = PlayerStats::tienLen;
    // The rate is in thousandths, so one decimal comes from whole-number arithmetic: 523 is
    // written as "52.3%" and 1000 as "100.0%".
    const int64_t rate = t.WinRatePerMille();
    SetRow(tienLenRows, "Hands", text("stats_hands"), std::to_string(t.hands));
    SetRow(tienLenRows, "Won", text("stats_won"), std::to_string(t.won));
    SetRow(tienLenRows, "Lost", text("stats_lost"), std::to_string(t.lost));
    SetRow(tienLenRows, "WinRate", text("stats_win_rate"),
           std::to_string(rate / 10) + "." + std::to_string(rate % 10) + "%");
    SetRow(tienLenRows, "FastWins", text("stats_fast_wins"), std::to_string(t.fastWins));
    SetRow(tienLenRows, "Net", text("stats_net"), Signed(t.net));
    SetRow(tienLenRows, "BestWin", text("stats_best_win"), TavikUtility::ConvertMoney(t.bestWin));
    SetRow(tienLenRows, "Streak", text("stats_streak"), std::to_string(t.longestStreak));
    const std::pair<engine::GameObject*, const char*> tables[] = {{taiXiuRows, "taixiu"}, {xocDiaRows, "xocdia"}};
    for (const auto& [rows, game] : tables) {
        // The result is dereferenced at once, so both names in the table must be ones that Betting
        // knows. DoorName chooses its numbering by the same string.
        const PlayerStats::BetGame& g = *PlayerStats::Betting(game);
        SetRow(rows, "Rounds", text("stats_rounds"), std::to_string(g.rounds));
        SetRow(rows, "Net", text("stats_net"), Signed(g.net));
        SetRow(rows, "BiggestWin", text("stats_biggest_win"), TavikUtility::ConvertMoney(g.biggestWin));
        SetRow(rows, "Favourite", text("stats_favourite"), DoorName(game, g.FavouriteDoor()));
    }
}

void PopupPlayerStats::DrawChart() {
    // Done before the early return below, so a history that has become empty also loses its old
    // line, and reopening does not stack one chart on another.
    for (engine::GameObject* o : drawn) engine::GameObject::Destroy(o);
    drawn.clear();
    const auto& gold = PlayerStats::chart;
    if (txtNoChart) txtNoChart->gameObject->SetActive(gold.empty());
    if (txtChartLow) txtChartLow->gameObject->SetActive(!gold.empty());
    if (txtChartHigh) txtChartHigh->gameObject->SetActive(!gold.empty());
    if (!chart || gold.empty()) return;
    const auto [lowIt, highIt] = std::minmax_element(gold.begin(), gold.end());
    const int64_t low = *lowIt, high = *highIt;
    if (txtChartLow) txtChartLow->SetText(TavikUtility::ConvertMoney(low));
    if (txtChartHigh) txtChartHigh->SetText(TavikUtility::ConvertMoney(high));
    const engine::Size area = chart->RectSize();
    // Half a dot is kept free at each edge, so the outermost dots still fit: in an area 412 wide
    // the centres run from -200 to 200.
    const float w = area.w - POINT_SIZE, h = area.h - POINT_SIZE;
    // The points spread over the slots of a full chart, oldest on the left; a flat run sits in
    // the middle.
    auto at = [&](size_t i) {
        // Divided by the slots of a full chart and not by gold.size(), so the step between points
        // stays the same while the history grows.
        const float x = -w / 2 + w * static_cast<float>(i) / static_cast<float>(PlayerStats::CHART_POINTS - 1);
        // Both ends become doubles before the subtraction, which could overflow in int64_t. With
        // low 100, high 300 and h 200, a gold of 150 lies a quarter of the way up, at -100 + 50 =
        // -50.
        const double span = static_cast<double>(high) - static_cast<double>(low);
        const float y =
            span > 0 ? static_cast<float>(-h / 2 + h * ((static_cast<double>(gold[i]) - low) / span)) : 0.0f;
        return engine::Vec2{x, y};
    };
    for (size_t i = 0; i < gold.size(); ++i) {
        const engine::Vec2 p = at(i);
        // The first point has no predecessor, so n points give at most n - 1 segments.
        if (i > 0 && line) {
            const engine::Vec2 q = at(i - 1);
            if (engine::GameObject* seg = line.Instantiate(chart)) {
                const float dx = p.x - q.x, dy = p.y - q.y;
                // With the pivot in the middle of its left edge, the segment starts at q and turns
                // about that point. For dx 30 and dy 40 it is 50 long and turned by about 53
                // degrees, which ends it at p.
                seg->pivot = {0, 0.5f};
                seg->sizeDelta = {std::sqrt(dx * dx + dy * dy), LINE_THICKNESS};
                seg->SetLocalPosition({q.x, q.y, 0});
                seg->localScale = {1, 1, 1};
                seg->localEuler.z = std::atan2(dy, dx) * RAD_TO_DEG;
                if (auto* image = seg->GetComponent<engine::Image>()) image->color = LINE_COLOR;
                drawn.push_back(seg);
            }
        }
    }
    // The points over the line, so the segments meet under them.
    for (size_t i = 0; i < gold.size() && point; ++i) {
        engine::GameObject* dot = point.Instantiate(chart);
        if (!dot) continue;
        const engine::Vec2 p = at(i);
        dot->sizeDelta = {POINT_SIZE, POINT_SIZE};
        dot->SetLocalPosition({p.x, p.y, 0});
        dot->localScale = {1, 1, 1};
        // Whatever the prefab carries as children is switched off, leaving the dot's own image.
        for (const auto& child : dot->Children()) child->SetActive(false);
        if (auto* image = dot->GetComponent<engine::Image>()) image->color = POINT_COLOR;
        drawn.push_back(dot);
    }
}

void PopupPlayerStats::Open() {
    Fill();
    DrawChart();
    SlideIn(REST_Y, SLIDE_SECONDS);
}

void PopupPlayerStats::Close() {
    // The popup is hidden from the callback, once the slide has ended.
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] { Hide(true); });
}
