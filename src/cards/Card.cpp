#include "cards/Card.h"

#include "cards/CardTheme.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tweens.h"
#include "frame/Player.h"

void Card::Awake() {
    image = gameObject->GetComponent<engine::Image>();
    sound = gameObject->GetComponent<engine::AudioSource>();
    // The address differs between living cards, so killing one card's tweens by id leaves the
    // other cards' running.
    const std::string me = std::to_string(reinterpret_cast<uintptr_t>(this));
    moveId = "card-move-" + me;
    flipId = "card-flip-" + me;
}

void Card::Start() {
    if (auto* button = gameObject->GetComponent<engine::Button>()) button->AddListener([this] { OnClick(); });
}

void Card::Init(uint8_t _id) {
    id = _id;
    sprClose = Utils::LoadSprite(CardTheme::BACK);
    sprOpen = Utils::LoadSprite(CardTheme::SpriteName(_id));
}

void Card::PlaySound() {
    // A card may carry its own sound source; the table's cards share the one of their parent, so
    // a pair or a straight landing at once makes one sound and each card is one object lighter.
    if (!sound && gameObject->Parent()) sound = gameObject->Parent()->GetComponent<engine::AudioSource>();
    SoundManager::PlaySound(sound);
}

void Card::KillMoves() { engine::Tweens::Kill(moveId, false); }

void Card::MoveCard(engine::Vec3 target, float duration, std::function<void()> _callback) {
    PlaySound();
    KillMoves();
    auto move = engine::Tweens::LocalMove(gameObject, target, duration);
    move->SetId(moveId);
    // On landing the caller's callback runs first, then the card goes last among its siblings.
    move->OnComplete([this, cb = std::move(_callback)] {
        if (cb) cb();
        gameObject->SetAsLastSibling();
    });
    engine::Tweens::Play(move);
}

void Card::MoveGetCard(engine::Vec3 target, float duration, int /*layer*/, bool _isMe,
                       std::function<void()> _callback) {
    isMe = _isMe;
    // Lift measures from this height, so it is the target's, not the height the card has while
    // still in flight.
    restY = target.y;
    MoveCard(target, duration, std::move(_callback));
    // The shrink has to start after MoveCard, which kills the tweens under moveId and would end it
    // too.
    if (!isMe) {
        auto shrink = engine::Tweens::Scale(gameObject, {SMALL, SMALL, 1}, duration);
        shrink->SetId(moveId);
        engine::Tweens::Play(shrink);
    }
}

void Card::MoveCardPlay(engine::Vec3 target, float duration) {
    PlaySound();
    KillMoves();
    // Cards of the other seats were shrunk to half size by MoveGetCard and grow back on the way to
    // the table.
    if (!isMe) {
        auto grow = engine::Tweens::Scale(gameObject, {1, 1, 1}, duration);
        grow->SetId(moveId);
        engine::Tweens::Play(grow);
    }
    auto move = engine::Tweens::LocalMove(gameObject, target, duration);
    move->SetId(moveId);
    engine::Tweens::Play(move);
}

void Card::OpenCard() {
    gameObject->SetAsLastSibling();
    engine::Tweens::Kill(flipId, false);
    // Edge-on at 270° the back gives way to the face; the second half turns it flat again.
    auto flip = engine::Tweens::NewSequence();
    flip->Append(engine::Tweens::Rotate(gameObject, {0, 270, 0}, FLIP_SECONDS))
        .AppendCallback([this] { SetOpenFace(); })
        .Append(engine::Tweens::Rotate(gameObject, {0, 360, 0}, FLIP_SECONDS))
        .AppendCallback([this] {
            // The same facing as 360, but a later flip starts from 0 again.
            gameObject->localEuler = {0, 0, 0};
        });
    flip->SetId(flipId);
    engine::Tweens::Play(flip);
}

void Card::SetOpenFace() {
    if (image) image->SetSprite(sprOpen);
}

// The empty test keeps a card without a face yet from matching an image without a sprite.
bool Card::IsFaceUp() const { return image && !sprOpen.empty() && image->Sprite() == sprOpen; }

void Card::OnClick() {
    // Only the player's own cards rise, and only in the player's turn.
    if (!isMe || isLock || !holder || holder->isLock) return;
    if (isChooen) {
        isChooen = false;
        Lift(false);
        if (_callbackLeftChoosen) _callbackLeftChoosen(id);
    } else {
        isChooen = true;
        Lift(true);
        if (_callbackChoosen) _callbackChoosen(id);
    }
}

// The lift goes to the raised or resting height rather than by 45 from wherever the card is, so
// quick taps never leave a card half-way or below its row.
void Card::Lift(bool up) {
    KillMoves();
    // With restY at -200 the card goes to -155 when raised and back to -200 when lowered.
    auto move = engine::Tweens::LocalMoveY(gameObject, restY + (up ? LIFT : 0.0f), LIFT_SECONDS);
    move->SetId(moveId);
    engine::Tweens::Play(move);
}

void Card::QuitInnings() {
    if (!isChooen) return;
    isChooen = false;
    Lift(false);
}

void Card::PlaceAt(engine::Vec3 position) {
    KillMoves();
    // Stored before the lift is added; otherwise a raised card would climb another 45 at each new
    // layout.
    restY = position.y;
    if (isChooen) position.y += LIFT;
    gameObject->SetLocalPosition(position);
}

void Card::Dim(bool dimmed) {
    if (image) image->color = dimmed ? DIMMED : engine::Color{255, 255, 255, 255};
}

void Card::Reset() {
    // Stops moves and flip alike before the values below are set. The scale is not touched here;
    // GameNorthCard::SetActiveAllCard restores it before a deal.
    engine::Tweens::KillTarget(gameObject, false);
    Dim(false);
    gameObject->SetLocalPosition({0, 0, 0});
    gameObject->localEuler = {0, 0, 0};
    gameObject->SetActive(false);
    if (image) image->SetSprite(Utils::LoadSprite(CardTheme::BACK));
    isLock = false;
    isChooen = false;
    isMe = false;
    holder = nullptr;
    _callbackChoosen = nullptr;
    _callbackLeftChoosen = nullptr;
}
