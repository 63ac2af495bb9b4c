#include "frame/PlayerInfoConfig.h"

// The computer players' names: a few lower-case handles as players pick them, the rest
// plain given names. One word each, no accents, so they fit a seat's plate.
const std::array<std::string, 31> PlayerInfoConfig::PlayerListName = {
    "tuananh99",  "hoangnam",  "minhkhoi", "baongoc", "quanghuy", "ducmanh", "khanhvy88", "thanhtung",
    "phuonglinh", "vietdung7", "Hoang",    "Thao",    "Duong",    "Trang",   "Khanh",     "Phuong",
    "Quynh",      "Thanh",     "Long",     "Tuan",    "Linh",     "Nhung",   "Hieu",      "Dung",
    "Giang",      "Trung",     "Hanh",     "Vinh",    "Thuy",     "Nghia",   "Loan",
};

const std::array<std::string, 7> PlayerInfoConfig::PlayerListAvatar = {
    "avatar1", "avatar2", "avatar3", "avatar4", "avatar5", "avatar6", "avatar7",
};
