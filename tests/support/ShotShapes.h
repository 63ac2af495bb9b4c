#pragma once
#include <gtest/gtest.h>

#include <string>
#include <tuple>

// The window shapes the screenshot tests draw each screen at, and the name a (language, shape)
// case takes in the test list and in its picture's file name: "en_wide", "vi_tall", ...
struct Shape {
    const char* name;
    int w, h;
};

inline constexpr Shape WIDE{"wide", 1280, 720};
inline constexpr Shape FOUR_BY_THREE{"4x3", 1024, 768};
inline constexpr Shape TALL{"tall", 2340, 1080};

using LanguageAndShape = std::tuple<const char*, Shape>;

inline std::string LanguageAndShapeName(const ::testing::TestParamInfo<LanguageAndShape>& info) {
    return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}
