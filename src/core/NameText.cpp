#include "core/NameText.h"

std::string NameText::Shown(const std::string& name) {
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && characters++ == NAME_CHARACTERS)
            return name.substr(0, i) + "…";
    }
    return name;
}
