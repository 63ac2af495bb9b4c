#pragma once
#include <string>

// The device's language, as the platform reports it. "Error" when it cannot be told.
class Lang {
public:
    // Two-letter code in lower case ("vi", "en", ...). The --lang option stands in for the
    // device setting.
    static std::string GetLanguage();
    // Three-letter code ("vie", "eng", ...); not used to choose the texts.
    static std::string GetISO3Language();
};
