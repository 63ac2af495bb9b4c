/*
 * Checks how the device language picks the text table's language and what a lookup returns on a
 * hit or a miss. The device code goes into the engine through Start, Helper::Init picks the
 * language and loads the table, and GetText reads from it. Because Init does its work once, a case
 * that needs another language first goes through Start, which resets the shared Helper state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/Helper.h"
#include "core/Lang.h"
#include "support/Harness.h"

namespace {

using Localisation = CoreTest;

struct LanguageCase {
    const char* name;
    const char* device;
    const char* chosen;
};

TEST_F(Localisation, OnlyAVietnameseDeviceGetsVietnameseTexts) {
    const std::vector<LanguageCase> cases = {
        {"Vietnamese device", "vi", "vi"},
        {"English device", "en", "en"},
        {"French device", "fr", "en"},
        {"Chinese device", "zh", "en"},
        {"code in capitals is not Vietnamese", "VI", "en"},
        {"region attached is not the bare code", "vi-VN", "en"},
        {"platform call failed", "Error", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.device);
        EXPECT_EQ(Lang::GetLanguage(), c.device);
        Helper::Init();
        EXPECT_EQ(Helper::lang, c.chosen);
        // Also proves that the chosen language really has a table behind it.
        EXPECT_FALSE(Helper::GetText("load_txt").empty());
    }
}

TEST_F(Localisation, NoPlatformMeansErrorAndEnglish) {
    // With the engine gone there is no platform to ask, yet the table itself still loads, as the
    // "ok" text below shows.
    engine.reset();
    Helper::Reset();
    EXPECT_EQ(Lang::GetLanguage(), "Error");
    EXPECT_EQ(Lang::GetISO3Language(), "Error");
    Helper::Init();
    EXPECT_EQ(Helper::lang, "en");
    EXPECT_EQ(Helper::GetText("ok"), "OK");
}

TEST_F(Localisation, VietnameseAndEnglishTextsOfTheSameKeyDiffer) {
    Start("vi");
    Helper::Init();
    EXPECT_EQ(Helper::GetText("load_txt"), Helper::GetText("vi", "load_txt"));
    EXPECT_NE(Helper::GetText("vi", "load_txt"), Helper::GetText("en", "load_txt"));
    EXPECT_EQ(Lang::GetISO3Language(), "vie");
}

TEST_F(Localisation, MissesGiveNoText) {
    EXPECT_EQ(Helper::GetText("ok"), "") << "before Init";
    Helper::Init();
    EXPECT_EQ(Helper::GetText("no_such_key"), "");
    EXPECT_EQ(Helper::GetText("fr", "ok"), "");
    EXPECT_EQ(Helper::GetText("", ""), "");

    // A key present only in English is not borrowed for a Vietnamese device.
    Helper::Node = nlohmann::json::parse(R"({"vi": {"a": "một"}, "en": {"a": "one", "only_en": "x"},
                                             "broken": 5})");
    // Table and language are overwritten after Init. "broken" holds a number instead of an object,
    // and a lookup in it must give an empty text too.
    Helper::lang = "vi";
    EXPECT_EQ(Helper::GetText("only_en"), "");
    EXPECT_EQ(Helper::GetText("a"), "một");
    EXPECT_EQ(Helper::GetText("broken", "a"), "");
}

TEST_F(Localisation, InitLoadsTheTableOnceAndKeepsItsLanguage) {
    Start("vi");
    Helper::Init();
    // The marker lives only in memory, so parsing the file again would wipe it out.
    Helper::Node["vi"]["load_txt"] = "marker";
    Helper::Init();
    EXPECT_EQ(Helper::GetText("load_txt"), "marker") << "the table was parsed again";
    EXPECT_EQ(Helper::lang, "vi");
}

TEST_F(Localisation, AMissingTableLeavesEveryTextEmpty) {
    const std::string emptyAssets = Harness::MakeTempDir();
    Start("en", emptyAssets);
    ::testing::internal::CaptureStderr();
    // A failed load still sets isCreated, and the log must name the table that was not found.
    Helper::Init();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Helper::isCreated);
    EXPECT_EQ(Helper::GetText("ok"), "");
    EXPECT_NE(log.find("cod_strings"), std::string::npos) << log;
}

}  // namespace
