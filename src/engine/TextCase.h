#pragma once
#include <string>

namespace engine {

// Upper-casing with the whole of Unicode's case mapping, Vietnamese included (ư → Ư, ỹ → Ỹ,
// đ → Đ), the same in every locale. Text that is not UTF-8 is given back as it came.
class TextCase {
public:
    static std::string Upper(const std::string& utf8);
    static bool IsUtf8(const std::string& text);
};

}  // namespace engine
