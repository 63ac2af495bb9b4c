#pragma once
#include <string>

// The object names that mark the missions' video rows in the layout (compared exactly).
struct ItemName {
    static inline const std::string VUNGLE = "ItemVungLe";
    static inline const std::string ADMOD_REWARD_VIDEO = "ItemAdmod";
};
