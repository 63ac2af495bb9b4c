#include "engine/TextCase.h"

#include <cstdint>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The browser's own mapping: String.prototype.toUpperCase ignores the page's locale.
EM_JS(char*, dade_text_upper, (const char* text), {
    var upper = UTF8ToString(text).toUpperCase();
    var size = lengthBytesUTF8(upper) + 1;
    var out = _malloc(size);
    if (out) stringToUTF8(upper, out, size);
    return out;
});
#else
#include <glib.h>
#endif

namespace engine {

bool TextCase::IsUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        unsigned char c = *p++;
        if (c < 0x80) continue;
        int more = 0;
        uint32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (end - p < more) return false;
        for (int i = 0; i < more; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        p += more;
        // Overlong forms, UTF-16 halves and code points past Unicode's end are not UTF-8.
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
    }
    return true;
}

std::string TextCase::Upper(const std::string& utf8) {
    // An embedded NUL would cut the text short on its way through C strings.
    if (!IsUtf8(utf8) || utf8.find('\0') != std::string::npos) return utf8;
#ifdef __EMSCRIPTEN__
    char* upper = dade_text_upper(utf8.c_str());
    std::string out = upper ? upper : utf8;
    std::free(upper);
#else
    gchar* upper = g_utf8_strup(utf8.data(), static_cast<gssize>(utf8.size()));
    std::string out = upper ? upper : utf8;
    g_free(upper);
#endif
    return out;
}

}  // namespace engine
