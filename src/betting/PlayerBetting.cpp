/*
 * Places, takes back and settles the chips of one seat. A simulated seat goes from Play through
 * RandomBet and a random wait to Bet, which draws a chip and then a door; the local player's
 * clicks come in through MeBet. Both ways record the stake with StakeOn before PlaceChip sends the
 * chip off. Chips move from listChipStore to listChipsPlayed when placed, and ResetChip brings
 * them back for the next round.
 */
#include "betting/PlayerBetting.h"

#include "betting/Chips.h"
#include "betting/DoorBet.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "core/TavikUtility.h"
#include "engine/AudioSource.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "frame/Wallet.h"
#include "rules/BettingRound.h"
#include "rules/GoldMath.h"

void PlayerBetting::Bind(engine::Binder& b) {
    Player::Bind(b);
    b.Field("chipPref", chipPref);
    b.Optional("listCuaDat", listCuaDat);
    b.Optional("winSound", winSound);
}

void PlayerBetting::Awake() {
    Player::Awake();
    if (!winSound) winSound = gameObject->GetComponent<engine::AudioSource>();
}

engine::Vec3 PlayerBetting::SeatPosition() const { return gameObject->LocalPosition(); }

// One coordinate at the away position is enough. The comparison is exact, so a seat even slightly
// off it counts as present.
bool PlayerBetting::IsParked() const {
    const engine::Vec3 p = SeatPosition();
    return p.x == AWAY_POSITION || p.y == AWAY_POSITION;
}

void PlayerBetting::Play() {
    if (!GameStatic::isStartGame || IsParked()) return;
    RandomBet();
    Player::Play();
}

void PlayerBetting::RandomBet() {
    // A prompt that arrives while a bet is pending is dropped; Bet and CancelBet clear the flag.
    if (isBet) return;
    isBet = true;
    // The upper bound is exclusive, hence the + 1: the wait is 1, 2, 3 or 4 s.
    WaitForBet(engine::Random::Computer().Range(WAIT_MIN, WAIT_MAX + 1));
}

void PlayerBetting::WaitForBet(int timeWaitBet) {
    engine::Scheduler::CancelAll(this);
    engine::Scheduler::After(this, "bet", timeWaitBet, [this] { Bet(); });
}

void PlayerBetting::CancelBet() {
    engine::Scheduler::Cancel(this, "bet");
    isBet = false;
}

// The chip has to be drawn before the door, because RandomChoosenDoor reads the stake from the
// last idle chip.
void PlayerBetting::Bet() {
    isBet = false;
    RandomChoosenChips();
    RandomChoosenDoor();
}

void PlayerBetting::RandomChoosenChips() {
    if (listValueChip.empty()) return;
    const int64_t v =
        listValueChip[static_cast<size_t>(engine::Random::Computer().Range(0, static_cast<int>(listValueChip.size())))];
    // Chips that ResetChip brought home are destroyed, not reused, so the store afterwards holds
    // the newly made chip or nothing.
    for (Chips* chip : listChipStore) engine::GameObject::Destroy(chip->gameObject);
    listChipStore.clear();
    if (gold < v || gold < MIN_GOLD_TO_BET) return;
    Gold(GoldMath::Sub(gold, v));
    UpdateViewGold();
    MakeChip(v);
}

void PlayerBetting::RandomChoosenDoor() {
    // A bettor needs two doors at least: the last one is never drawn.
    if (listCuaDat.size() < 2) return;
    // With five doors the draw gives an index from 0 to 3.
    const size_t a = static_cast<size_t>(engine::Random::Computer().Range(0, static_cast<int>(listCuaDat.size()) - 1));
    DoorBet* door = listCuaDat[a];
    if (listChipStore.empty() || gold < MIN_GOLD_TO_BET || !door) return;
    const int64_t value = listChipStore.back()->chipValue;
    if (!StakeOn(door, value)) {
        Gold(GoldMath::Add(gold, value));  // too late for this round: the chip's gold comes back
        UpdateViewGold();
        return;
    }
    PlaceChip(door);
}

// For seat 0 only. Gold leaves the wallet only after the round has taken the stake, and the seat's
// own gold is then copied from the wallet, so the two agree.
void PlayerBetting::MeBet(DoorBet* doorBet, int64_t value) {
    if (id != 0 || !doorBet) return;
    if (gold < value || value <= 0) {
        if (SceneBase* scene = getScene()) scene->ShowNotifySystem(Helper::GetText("enought_money_bet"));
        return;
    }
    // An idle chip is reused when there is one. It may still carry an earlier value, which is why
    // SetValue is called again before it is placed.
    if (listChipStore.empty() && !MakeChip(value)) return;
    if (!StakeOn(doorBet, value)) return;  // betting has closed: the chip stays home, the gold too
    Wallet::Stake(value);
    Gold(Wallet::Gold());
    UpdateViewGold();
    listChipStore.back()->SetValue(value);
    PlaceChip(doorBet);
    // Grows in step with listChipsPlayed; TakeBackLastChip relies on the two lists ending with the
    // same bet.
    listMeStake.push_back({doorBet->id, value});
}

// Undoes bets strictly from the last one back. After a chip on door 1 and then one on door 2, a
// call for door 1 returns false and changes nothing until door 2's chip has been taken back.
bool PlayerBetting::TakeBackLastChip(DoorBet* doorBet) {
    if (id != 0 || !doorBet || listMeStake.empty() || listChipsPlayed.empty()) return false;
    const Stake last = listMeStake.back();
    if (last.door != doorBet->id) return false;
    listMeStake.pop_back();
    // Only this seat's own clicks place its chips, so its last chip is the last stake's.
    Chips* chip = listChipsPlayed.back();
    listChipsPlayed.pop_back();
    chip->Reset(SeatPosition());
    listChipStore.push_back(chip);
    // The round gives up the stake before Show, so the door's labels are drawn from the reduced
    // amount.
    if (round) round->TakeBack(id, doorBet->id, last.value);
    doorBet->Show();
    Wallet::Unstake(last.value);
    Gold(Wallet::Gold());
    UpdateViewGold();
    return true;
}

bool PlayerBetting::StakeOn(DoorBet* door, int64_t value) { return round && round->Stake(id, door->id, value); }

// Needs an idle chip, as back() on an empty list is undefined; both callers make sure of one. A
// door at x = 100 gets its chips between 90 and 109.
void PlayerBetting::PlaceChip(DoorBet* door) {
    Chips* chip = listChipStore.back();
    listChipStore.pop_back();
    const engine::Vec3 d = door->gameObject->LocalPosition();
    const engine::Vec3 target{d.x + engine::Random::Range(-SCATTER_X, SCATTER_X),
                              d.y + engine::Random::Range(-SCATTER_Y, SCATTER_Y), 0};
    chip->gameObject->SetActive(true);
    door->Show();
    chip->gameObject->SetAsLastSibling();
    chip->Move(target, Chips::FLIGHT_SECONDS, 0, nullptr);
    listChipsPlayed.push_back(chip);
}

// Returns null, and leaves no object behind, when there is no prefab or it has no Chips component.
// The chip gets the same parent as the seat, so the seat's local position fits it unchanged.
Chips* PlayerBetting::MakeChip(int64_t value) {
    engine::GameObject* parent = gameObject->Parent();
    engine::GameObject* object = chipPref ? chipPref.Instantiate(parent) : nullptr;
    Chips* chip = object ? object->GetComponent<Chips>() : nullptr;
    if (!chip) {
        if (object) engine::GameObject::Destroy(object);
        return nullptr;
    }
    object->SetLocalPosition(SeatPosition());
    object->localScale = {1, 1, 1};
    chip->SetValue(value);
    listChipStore.push_back(chip);
    return chip;
}

void PlayerBetting::ResetChip() {
    const engine::Vec3 home = SeatPosition();
    for (Chips* chip : listChipsPlayed) {
        chip->Reset(home);
        listChipStore.push_back(chip);
    }
    Leave();
    listChipsPlayed.clear();
    // Replaced only after a round in which the player bet, so sitting one out keeps the older
    // stakes for a rebet. The clear that follows is needed because a moved-from vector has no
    // guaranteed content.
    if (!listMeStake.empty()) listLastMeStake = std::move(listMeStake);
    listMeStake.clear();
}

void PlayerBetting::RunChipToChuBan(engine::Vec3 target) {
    for (Chips* chip : listChipsPlayed) chip->Move(target, Chips::FLIGHT_SECONDS, 0, nullptr);
}

// The chips stay in listChipsPlayed during and after the flight; ResetChip is what makes them idle
// again.
void PlayerBetting::RunChipToPlayer() {
    const engine::Vec3 home = SeatPosition();
    for (Chips* chip : listChipsPlayed) chip->Move(home, Chips::FLIGHT_SECONDS, 0, [chip] { chip->FinishMove(); });
}

void PlayerBetting::Win(int64_t money_win) {
    if (money_win == 0) return;
    // The local player's winnings go into the wallet, and the seat takes the new balance from it;
    // the other seats have only their own gold.
    Gold(id == 0 ? Wallet::Add(money_win) : GoldMath::Add(gold, money_win));
    UpdateViewGold();
    SoundManager::PlaySound(winSound);
    ShowNotify("+" + TavikUtility::ConvertMoney(money_win));
    Player::Win(money_win);
}

// Takes no gold here, because the stake already left when the chip was placed. Unlike Win, it adds
// no sign to the amount shown.
void PlayerBetting::Lose(int64_t money_lose) {
    if (money_lose == 0) return;
    ShowNotify(TavikUtility::ConvertMoney(money_lose));
    Leave();
    Player::Lose(money_lose);
}
