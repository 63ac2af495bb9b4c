#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The text table ("cod_strings") and the language in use, loaded once per run.
class Helper {
public:
    // Class-wide: every screen of the run reads the one table in the one language.
    static inline nlohmann::json Node;
    static inline std::string lang = "en";
    static inline bool isCreated = false;

    static void Init();
    // Takes the table from its text (none: missing), as Init does from the resources.
    static void Load(const std::optional<std::string>& raw);
    // The language, in this order: the command line's --lang, the player's choice in the
    // settings (stored under KEY_LANGUAGE), the device's ("vi" gives Vietnamese, all else English).
    static void SetLang();
    // The player's choice: in use from now on and stored for the next runs.
    static void ChooseLang(const std::string& language);
    static inline const std::string KEY_LANGUAGE = "LANGUAGE";
    // No text (empty) for a missing key or language, or before Init.
    static std::string GetText(const std::string& key);
    static std::string GetText(const std::string& language, const std::string& key);

    static void Reset();  // tests

private:
    static void LogWrongValues();
};
