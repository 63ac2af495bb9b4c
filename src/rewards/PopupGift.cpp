#include "rewards/PopupGift.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/MoneyText.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/CivilDate.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "frame/Wallet.h"
#include "rewards/RewardText.h"
#include "rules/RewardMath.h"

namespace {

const char* const COUNTER = "CountTimer";

engine::PrefsStore& Prefs() { return engine::Engine::Get().Prefs(); }

// "start_time" as day, hour, minute, second; none when it is not such a time.
std::optional<std::vector<int>> StoredStart() {
    auto parts = engine::CivilDate::SplitTime(Prefs().GetString(PopupGift::KEY_START_TIME, ""), 4);
    if (!parts) return std::nullopt;
    const std::vector<int>& p = *parts;
    if (p[0] < 1 || p[0] > 31 || p[1] > 23 || p[2] > 59 || p[3] > 59) return std::nullopt;
    return parts;
}

int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

std::string TwoDigits(int32_t value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

}  // namespace

void PopupGift::Bind(engine::Binder& b) {
    b.Field("btnQuit", btnQuit);
    b.Field("btnGet", btnGet);
    b.Field("txtTitler", txtTitler);
    b.Field("txtTimer", txtTimer);
    b.Field("txtDemNguoc", txtDemNguoc);
    b.Field("txtGold", txtGold);
    b.Field("light", light);
    b.Field("listSprBtnGet", listSprBtnGet);
}

void PopupGift::OnEnable() { LoadTime(); }

void PopupGift::OnDisable() { engine::Scheduler::Cancel(this, COUNTER); }

void PopupGift::Start() {
    Helper::Init();
    if (txtTitler) txtTitler->SetText(Helper::GetText("giftonline_titler"));
    if (txtDemNguoc) txtDemNguoc->SetText(Helper::GetText("time_online"));
    Utils::SetText(btnGet, Helper::GetText("get_gift"));
    // The get button sounds only for a claim it pays, so its sound is played here, not on every tap.
    if (auto* button = btnGet ? btnGet->GetComponent<engine::Button>() : nullptr) {
        getSound = button->clickSound;
        button->clickSound = nullptr;
    }
    EventListener::AddEvent(btnGet, [this] { OnGetClick(); });
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
    if (txtTimer) txtTimer->gameObject->SetActive(true);
    if (txtGold) {
        txtGold->gameObject->SetActive(true);
        txtGold->SetText(std::to_string(gold));
    }
    if (light) light->gameObject->SetActive(false);
    ShowGetPicture(gold > 9);
}

void PopupGift::LoadTime() {
    const std::string dateKey = engine::CivilDate::KeyDay().Text();
    if (const auto start = StoredStart()) {
        if (Prefs().GetInt(dateKey, 0) != 0 && Recount(*start)) {
            gold = RewardMath::GiftGold(hour, minute, second);
        } else {
            // The day's first showing (or a clock set back): counting starts now, from zero.
            hour = minute = second = 0;
            SaveTime();
            gold = 0;
        }
    }
    Prefs().SetInt(dateKey, 1);
    Prefs().Flush();
    // One counter however often the popup is shown.
    engine::Scheduler::Cancel(this, COUNTER);
    engine::Scheduler::Repeat(this, COUNTER, 1.0, 1.0, [this] { CountTimer(); });
    if (txtGold) txtGold->SetText(Utils::ConvertMoney(gold));
    // The time counted so far shows at once, not a second later with the first tick.
    SetTimer();
}

// Across the end of a UTC month the start lies in the month before, which is counted with its
// real length. The start was written on today's day key, so the time since lies within one
// day; anything else (a negative time, or a clock set back past midnight, which reads as a
// month gone by) means the clock moved: false, and the count restarts.
bool PopupGift::Recount(const std::vector<int>& start) {
    const engine::DateTime now = engine::WallClock::UtcNow();
    const engine::CivilDate before = engine::CivilDate::Of(now).PreviousMonth();
    const int64_t elapsed = RewardMath::ElapsedSeconds({start[0], start[1], start[2], start[3]},
                                                       {now.day, now.hour, now.minute, now.second},
                                                       engine::CivilDate::DaysInMonth(before.year, before.month));
    if (elapsed < 0 || elapsed >= SECONDS_PER_DAY) return false;
    const int64_t h = elapsed / 3600;
    const int64_t r = elapsed - h * 3600;
    // Counted time that does not read as hours:minutes:seconds is absent: the counters keep theirs.
    // So is a time no day could have counted (an edited "999999999:0:0" would pay the most gold
    // there is): with the time since the start it must fit in one day.
    const std::string text = Prefs().GetString(KEY_ONLINE_TIME, "");
    if (const auto online = engine::CivilDate::SplitTime(text, 3)) {
        const std::vector<int>& o = *online;
        const int64_t counted = static_cast<int64_t>(o[0]) * 3600 + static_cast<int64_t>(o[1]) * 60 + o[2];
        if (o[1] > 59 || o[2] > 59 || counted + elapsed > SECONDS_PER_DAY) {
            engine::Log("stored " + KEY_ONLINE_TIME + " \"" + text +
                        "\" is more than a day could count; it is left out");
            return true;
        }
        hour = Clamp32(h + o[0]);
        minute = Clamp32(r / 60 + o[1]);
        second = Clamp32(r % 60 + o[2]);
    }
    return true;
}

void PopupGift::SaveTime() {
    const engine::CivilDate today = engine::CivilDate::KeyDay();
    Prefs().SetString(KEY_START_TIME, engine::CivilDate::UtcDayTimeText());
    Prefs().SetString(KEY_ONLINE_TIME, engine::CivilDate::JoinTime({hour, minute, second}));
    Prefs().SetInt(today.Text(), 1);
    for (const engine::CivilDate& other : today.Neighbours())
        if (Prefs().HasKey(other.Text())) Prefs().DeleteKey(other.Text());
    Prefs().Flush();
}

void PopupGift::CountTimer() {
    ++second;
    if (second >= 60) {
        second = 0;
        ++minute;
        gold = Clamp32(static_cast<int64_t>(gold) + GOLD_PER_OPEN_MINUTE);
        if (txtGold) txtGold->SetText(Utils::ConvertMoney(gold));
        ShowGetPicture(gold >= LEAST_CLAIM);
        if (minute >= 60) {
            minute = 0;
            ++hour;
        }
    }
    SetTimer();
}

void PopupGift::SetTimer() {
    if (txtTimer) txtTimer->SetText(TwoDigits(hour) + " : " + TwoDigits(minute) + " : " + TwoDigits(second));
}

void PopupGift::OnGetClick() {
    if (gold < LEAST_CLAIM) return;
    SoundManager::PlaySound(getSound);
    Wallet::Add(gold);
    // The counted time the gift pays for goes in the same commit as its gold: a kill can leave
    // the gift unpaid or paid once, never paid with its time still counted.
    Wallet::Commit([](engine::PrefsStore& prefs) {
        prefs.SetString(KEY_ONLINE_TIME, "");
        prefs.SetString(KEY_START_TIME, "");
    });
    SceneBase* scene = SceneBase::Instance;
    if (scene) scene->PlayerInfoUpdate();
    const float hours = static_cast<float>(hour) + static_cast<float>(minute) / 60.0f;
    std::string message = RewardText::Replace(Helper::GetText("event_online_noti"), "8", MoneyText::FloatText(hours));
    message = RewardText::Replace(message, "1000", std::to_string(gold));
    if (scene) scene->ShowNotifiPopup(Helper::GetText("notifi"), message, true, false);
    if (txtGold) txtGold->SetText(Utils::ConvertMoney(gold));
    Reset();
}

void PopupGift::Reset() {
    hour = minute = second = gold = 0;
    if (txtGold) txtGold->SetText("0");
    ShowGetPicture(false);
}

void PopupGift::ShowGetPicture(bool claimable) {
    const size_t index = claimable ? 0 : 1;
    if (!btnGet || index >= listSprBtnGet.size()) return;
    if (auto* picture = btnGet->GetComponent<engine::Image>()) picture->SetSprite(listSprBtnGet[index]);
}

void PopupGift::OnQuitClick() { Close(); }

void PopupGift::Open() { SlideIn(REST_Y, SLIDE_SECONDS); }

void PopupGift::Close() {
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] { Hide(true); });
}
