/*
 * Asks the engine for the device's language code and translates it to three letters through a
 * fixed table.
 */
#include "core/Lang.h"

#include <map>

#include "engine/Engine.h"

std::string Lang::GetLanguage() {
    if (!engine::Engine::Exists()) return "Error";
    return engine::Engine::Get().DeviceLanguage();
}

std::string Lang::GetISO3Language() {
    // Built on the first call and kept for later ones. The keys are the device's codes, so Hebrew
    // is found under "iw".
    static const std::map<std::string, std::string> iso3 = {
        {"ar", "ara"}, {"bg", "bul"}, {"bn", "ben"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"}, {"el", "ell"},
        {"en", "eng"}, {"es", "spa"}, {"fa", "fas"}, {"fi", "fin"}, {"fr", "fra"}, {"hi", "hin"}, {"hr", "hrv"},
        {"hu", "hun"}, {"in", "ind"}, {"it", "ita"}, {"iw", "heb"}, {"ja", "jpn"}, {"ko", "kor"}, {"ms", "msa"},
        {"nb", "nob"}, {"nl", "nld"}, {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"},
        {"sl", "slv"}, {"sr", "srp"}, {"sv", "swe"}, {"th", "tha"}, {"tl", "fil"}, {"tr", "tur"}, {"uk", "ukr"},
        {"vi", "vie"}, {"zh", "zho"},
    };
    // "Error" is not a key, so a missing engine ends in "Error" here as well, just like an
    // unlisted code.
    auto it = iso3.find(GetLanguage());
    return it == iso3.end() ? "Error" : it->second;
}
