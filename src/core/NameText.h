#pragma once
#include <string>

// A player's name as a label draws it. The name field takes at most NAME_CHARACTERS characters,
// but a stored name may be longer (an edited save file): the label shows that many and an
// ellipsis, so a huge name cannot make a huge texture. The stored name itself is left as it is.
class NameText {
public:
    static constexpr size_t NAME_CHARACTERS = 24;

    static std::string Shown(const std::string& name);
};
