#include "frame/PlayerInfoConfig.h"

// The computer players' names: a few lower-case handles as players pick them, the rest given
// names with their diacritics. One word each, so they fit a seat's plate.
const std::array<std::string, 31> PlayerInfoConfig::PlayerListName = {
    "tuananh99",  "hoangnam",  "minhkhoi", "baongoc", "quanghuy", "ducmanh", "khanhvy88", "thanhtung",
    "phuonglinh", "vietdung7", "Hoàng",    "Thảo",    "Dương",    "Trang",   "Khánh",     "Phương",
    "Quỳnh",      "Thành",     "Long",     "Tuấn",    "Linh",     "Nhung",   "Hiếu",      "Dũng",
    "Giang",      "Trung",     "Hạnh",     "Vinh",    "Thủy",     "Nghĩa",   "Loan",
};

const std::array<std::string, 7> PlayerInfoConfig::PlayerListAvatar = {
    "avatar1", "avatar2", "avatar3", "avatar4", "avatar5", "avatar6", "avatar7",
};

// avatar1 a young man, avatar2 a young woman, avatar3 a grandfather, avatar4 a woman with curls,
// avatar5 a bearded man, avatar6 a grandmother, avatar7 a man in a red cap.
const std::array<int, 31> PlayerInfoConfig::PlayerNameAvatar = {
    0, 0, 0, 1, 4, 4, 1, 6,  //
    3, 6, 0, 3, 4, 1, 4, 3,  //
    1, 6, 4, 0, 1, 5, 6, 2,  //
    3, 2, 5, 2, 5, 2, 5,
};
