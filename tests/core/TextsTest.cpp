/*
 * Checks the text files under the asset folder: a JSON table of strings per language, and two
 * plain help files. The fixture parses the table afresh for each of its tests, which then compare
 * its keys with the two key sets here and examine the numbers written inside certain texts. The
 * help files are read straight from disk without the fixture, so a broken table does not hide
 * their result. Both paths share the file reader and the UTF-8 check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string TEXT_DIR = std::string(DADE_ASSET_DIR) + "/texts/";

// Every key a screen looks up, spelled as the screens spell it.
const std::set<std::string> EXPECTED_KEYS = {
    "an_trang",
    "binh_dan",
    "bo_day",
    "cancel",
    "card_doi",
    "card_invalids",
    "chan",
    "coin",
    "count_player",
    "dai_gia",
    "dia_chu",
    "dialog_pause",
    "dice",
    "enought_money_bet",
    "enought_not_enter_table",
    "enought_spin",
    "event_online_noti",
    "exit_game",
    "exit_lobby",
    "game_start_after",
    "get_gift",
    "gift",
    "giftonline_titler",
    "gold",
    "gold_enter_table",
    "good_luck",
    "help_titler",
    "homedesk_cancua",
    "homedesk_startbet",
    "input_name_hint",
    "kick_advertisement",
    "le",
    "left_turn",
    "level",
    "load_txt",
    "lose",
    "lost_turn",
    "lucky_wheel",
    "menu_titler",
    "mission",
    "mission_titler",
    "music",
    "must_choosen_card",
    "must_choosen_cards_have_3_spades",
    "must_play_big_card",
    "next_good_luck",
    "no",
    "not_bet_game_pause",
    "not_time_bet",
    "notifi",
    "ok",
    "play_card",
    "play_same_card",
    "profile_titler",
    "ready",
    "sam_co",
    "sanh_rong",
    "second",
    "setting",
    "sort_card",
    "sound",
    "ta_dien",
    "tai",
    "the_bet",
    "thieu_gia",
    "thong_ke",
    "thong_ke_titler",
    "time_online",
    "total",
    "tu_quy",
    "unselect_card",
    "user_lenght",
    "video_not_ready",
    "wait_for_game_start",
    "wait_for_your_turn",
    "wait_full_player",
    "watch_video",
    "watch_video_complete",
    "win",
    "xiu",
    "yes",
};

// The card table's helpers (hint, computer speed, last-hand review), beside the screens' keys.
const std::set<std::string> HELPER_KEYS = {
    "computer_speed", "hint",          "review",       "review_cut", "review_fine",   "review_paid",
    "review_round",   "review_titler", "review_won",   "speed_fast", "speed_instant", "speed_normal",
    "computer_level", "level_easy",    "level_normal", "level_hard",
};

// Gives the file's raw bytes, or an empty string when it can't be opened; callers rely on that and
// test the size instead of an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Walks the text one character at a time: the lead byte tells how many continuation bytes must
// follow, and each of those must look like 10xxxxxx. An empty text passes.
bool IsValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        if (lead < 0x80) extra = 0;
        else if (lead >= 0xC2 && lead <= 0xDF) extra = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) extra = 2;
        else if (lead >= 0xF0 && lead <= 0xF4) extra = 3;
        else return false;
        // A character cut off by the end of the text fails here, before the loop below could read
        // past it: with 5 bytes, a three-byte lead at index 3 gives 3 + 2 >= 5.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Moves on by one after each match, so overlapping matches count too. It knows nothing of whole
// numbers: "10" is found once in "100".
size_t CountOf(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

// Searches again from the front after each cut, so a piece formed by the join goes as well. The
// piece must not be empty, or the loop would never end.
std::string Without(std::string text, const std::string& piece) {
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece)) text.erase(at, piece.size());
    return text;
}

bool HasDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class TextsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can take the table to be
    // a parsed object.
    void SetUp() override {
        const std::string raw = ReadFile(TEXT_DIR + "cod_strings.json");
        ASSERT_FALSE(raw.empty()) << "missing " << TEXT_DIR << "cod_strings.json";
        // The last argument turns exceptions off: bad JSON comes back as a discarded value, which
        // the next check reports.
        table = nlohmann::json::parse(raw, nullptr, false);
        ASSERT_FALSE(table.is_discarded()) << "cod_strings.json is not valid JSON";
        ASSERT_TRUE(table.is_object());
    }

    // Throws if the language or key is absent or the value is not a string, which ends the calling
    // test as failed.
    std::string Text(const std::string& lang, const std::string& key) const {
        return table.at(lang).at(key).get<std::string>();
    }

    nlohmann::json table;
    const std::vector<std::string> languages = {"vi", "en"};
};

}  // namespace

TEST_F(TextsTest, BothLanguagesHoldExactlyTheScreensKeys) {
    // A set drops repeats, so this count also notices a key listed twice in place of another.
    EXPECT_EQ(EXPECTED_KEYS.size(), 81u);
    ASSERT_EQ(table.size(), 2u);
    for (const auto& lang : languages) {
        SCOPED_TRACE(lang);
        // The presence check comes first because operator[] on a non-const table would add a
        // missing language as null.
        ASSERT_TRUE(table.contains(lang) && table[lang].is_object());
        std::set<std::string> keys;
        for (const auto& [key, value] : table[lang].items()) {
            keys.insert(key);
            ASSERT_TRUE(value.is_string()) << key;
            const auto text = value.get<std::string>();
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_TRUE(IsValidUtf8(text)) << key;
        }
        // Gathers the names first, so one run reports all missing and surplus keys of a language
        // together.
        std::string missing;
        std::string extra;
        for (const auto& key : EXPECTED_KEYS)
            if (!keys.count(key)) missing += " " + key;
        for (const auto& key : HELPER_KEYS)
            if (!keys.count(key)) missing += " " + key;
        for (const auto& key : keys)
            if (!EXPECTED_KEYS.count(key) && !HELPER_KEYS.count(key)) extra += " " + key;
        EXPECT_TRUE(missing.empty()) << "missing:" << missing;
        EXPECT_TRUE(extra.empty()) << "not used by any screen:" << extra;
    }
}

// The reward screens swap a fixed number in these texts for the amount actually paid, so
// the number must be there once and no other digits may be caught by the swap.
TEST_F(TextsTest, NumbersTheScreensReplaceAppearOnce) {
    struct Rule {
        const char* key;
        std::vector<std::string> numbers;
    };
    const std::vector<Rule> rules = {
        {"kick_advertisement", {"10"}},
        {"watch_video", {"2000"}},
        {"watch_video_complete", {"20000"}},
        {"event_online_noti", {"8", "1000"}},
    };
    for (const auto& lang : languages) {
        for (const auto& rule : rules) {
            SCOPED_TRACE(lang + "/" + rule.key);
            std::string rest = Text(lang, rule.key);
            for (const auto& number : rule.numbers) {
                EXPECT_EQ(CountOf(rest, number), 1u) << number;
                // Cutting the number out leaves only what the swap would not touch. If a text said
                // "100" where the rule has "10", the count would still be 1, but the "0" left over
                // fails the digit check below.
                rest = Without(rest, number);
            }
            EXPECT_FALSE(HasDigit(rest)) << "other digits left: " << rest;
        }
    }
}

TEST(HelpTextTest, BothHelpTextsArePresent) {
    for (const char* name : {"help_vi.txt", "help_en.txt"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadFile(TEXT_DIR + name);
        // Counts bytes, not characters; a missing file reads as 0 and fails here too.
        EXPECT_GT(text.size(), 2000u);
        EXPECT_TRUE(IsValidUtf8(text));
    }
}
