#pragma once
#include <string>

// The texts the screens' table lacks (the statistics page, the betting shortcuts, the missions'
// video countdown, ...), a small table of their own ("extra_texts") beside the screens' texts,
// in the language Helper chose. A key the table lacks gives the key itself, so a damaged file
// shows something rather than nothing.
class ExtraText {
public:
    static std::string Get(const std::string& key);
    // The text of `key` with every "{n}" replaced by `n`.
    static std::string With(const std::string& key, const std::string& n);
    static void Reset();  // a new run, or a test with another table

private:
    // The table is read once per run, at the first text asked, whatever scene asks it.
    static inline bool loaded = false;
};
