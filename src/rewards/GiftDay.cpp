/*
 * Resets the gift's counted time once per key day, with a prefixed date key in the prefs marking
 * the day as done.
 */
#include "rewards/GiftDay.h"

#include "engine/CivilDate.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "rewards/PopupGift.h"

void GiftDay::Start(const std::string& prefix) {
    engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    const engine::CivilDate today = engine::CivilDate::KeyDay();
    const std::string key = prefix + today.Text();
    // A later call on the same day stops here, so time already counted is kept.
    if (prefs.HasKey(key)) return;
    prefs.SetInt(key, 1);
    prefs.SetString(PopupGift::KEY_ONLINE_TIME, engine::CivilDate::JoinTime({0, 0, 0}));
    prefs.SetString(PopupGift::KEY_START_TIME, engine::CivilDate::UtcDayTimeText());
    for (const engine::CivilDate& other : today.Neighbours())
        if (prefs.HasKey(prefix + other.Text())) prefs.DeleteKey(prefix + other.Text());
    prefs.Flush();
}
