// The help text's door tables give each door's long-run return; the fractions there must be the
// ones the ratio table and the winning-door rule give, in both languages.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "rules/DoorOdds.h"

namespace {

std::string Read(const std::string& name) {
    std::ifstream in(std::string(DADE_ASSET_DIR) + "/texts/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text between two headings: the door table of one game.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const size_t a = text.find(from);
    const size_t b = a == std::string::npos ? a : text.find(to, a);
    return a == std::string::npos || b == std::string::npos ? "" : text.substr(a, b - a);
}

TEST(HelpReturns, EveryDoorsExactReturnIsInTheHelpText) {
    struct Lang {
        const char* file;
        const char* taiXiuDoors;
        const char* xocDiaDoors;
        const char* word;
    };
    for (const Lang& l : {Lang{"help_en.txt", "The doors (29 in all)", "The doors (6 in all)", "returns "},
                          Lang{"help_vi.txt", "Các cửa (29 cửa)", "Các cửa (6 cửa)", "hoàn trả "}}) {
        SCOPED_TRACE(l.file);
        const std::string text = Read(l.file);
        const std::string taiXiu = Between(text, l.taiXiuDoors, "XÓC ĐĨA");
        const std::string xocDia = text.substr(std::min(text.find(l.xocDiaDoors), text.size()));
        ASSERT_FALSE(taiXiu.empty());
        ASSERT_FALSE(xocDia.empty());
        std::set<std::string> shown;
        for (const auto& f : DoorOdds::TaiXiuReturns()) shown.insert(f.Text());
        for (const std::string& f : shown) EXPECT_NE(taiXiu.find(f + " ("), std::string::npos) << "Tài Xỉu " << f;
        for (const auto& f : DoorOdds::XocDiaReturns())
            EXPECT_NE(xocDia.find(l.word + f.Text() + " ("), std::string::npos) << "Xóc Đĩa " << f.Text();
    }
}

}  // namespace
