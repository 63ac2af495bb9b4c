/*
 * Names the device's language codes as compile-time constants. Helper::SetLang compares the
 * device's code with VIET_NAM and falls back to ENGLISH. Lang::GetISO3Language spells the same
 * codes out as its table keys, so a code changed here has to be changed there too.
 */
#pragma once
#include <string_view>

// Two-letter language codes as the device reports them (lower case). Only Vietnamese
// chooses our Vietnamese texts; every other language plays in English.
class Language {
public:
    // Also a key into the text table, so it must match the table's own spelling.
    static constexpr std::string_view ENGLISH = "en";
    static constexpr std::string_view VIET_NAM = "vi";
    static constexpr std::string_view GERMAN = "de";
    static constexpr std::string_view FRENCH = "fr";
    static constexpr std::string_view SPANISH = "es";
    static constexpr std::string_view PORTUGUESE = "pt";
    static constexpr std::string_view ITALIAN = "it";
    static constexpr std::string_view DUTCH = "nl";
    // Language codes differ from country codes: Swedish is "sv", not "se".
    static constexpr std::string_view SWEDISH = "sv";
    // The code for Bokmål; "no" or "nn" would not match it.
    static constexpr std::string_view NORWEGIAN = "nb";
    static constexpr std::string_view DANISH = "da";
    static constexpr std::string_view FINNISH = "fi";
    static constexpr std::string_view POLISH = "pl";
    // Not "cz", which is the country.
    static constexpr std::string_view CZECH = "cs";
    static constexpr std::string_view SLOVAK = "sk";
    static constexpr std::string_view HUNGARIAN = "hu";
    static constexpr std::string_view ROMANIAN = "ro";
    static constexpr std::string_view BULGARIAN = "bg";
    static constexpr std::string_view CROATIAN = "hr";
    static constexpr std::string_view SERBIAN = "sr";
    // Easily confused with "sk", which is Slovak.
    static constexpr std::string_view SLOVENIAN = "sl";
    static constexpr std::string_view GREEK = "el";
    static constexpr std::string_view TURKISH = "tr";
    static constexpr std::string_view RUSSIAN = "ru";
    static constexpr std::string_view ARABIC = "ar";
    // Android still reports Hebrew and Indonesian under their old codes.
    static constexpr std::string_view HEBREW = "iw";
    static constexpr std::string_view PERSIAN = "fa";
    static constexpr std::string_view HINDI = "hi";
    static constexpr std::string_view BENGALI = "bn";
    static constexpr std::string_view THAI = "th";
    // The newer code "id" would not match this.
    static constexpr std::string_view INDONESIAN = "in";
    static constexpr std::string_view MALAY = "ms";
    // Strictly the code for Tagalog; the three-letter table turns it into "fil".
    static constexpr std::string_view FILIPINO = "tl";
    // Names the language only and does not tell Simplified from Traditional script.
    static constexpr std::string_view CHINESE = "zh";
    static constexpr std::string_view JAPANESE = "ja";
    static constexpr std::string_view KOREAN = "ko";
    // Ukrainian, not the United Kingdom.
    static constexpr std::string_view UKRAINIAN = "uk";
};
