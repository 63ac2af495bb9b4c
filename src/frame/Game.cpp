#include "frame/Game.h"

#include <cstdint>

#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/MoneyText.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"
#include "frame/Player.h"
#include "frame/PlayerInfoConfig.h"

void Game::Bind(engine::Binder& b) {
    b.Field("listPlayer", listPlayer);
    b.Field("txtTableId", txtTableId);
}

void Game::Awake() {
    // Replaces the scene shell's creation step; the tables load the sound switch each time they
    // become active instead.
    ResizeCamera();
    SetTableId();
}

void Game::ResizeCamera() {
    if (engine::Engine::Exists()) engine::Engine::Get().SetFixedAspect(TABLE_ASPECT);
}

namespace {

// Upper case of one code point, for the letters our two languages use: ASCII, Latin-1 (à → À),
// Latin Extended-A (đ → Đ), ơ and ư, and the Vietnamese block (ạ … ỹ, lower case at odd points).
char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) return c - 1;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;
    if (c >= 0x1EA0 && c <= 0x1EF9 && (c & 1)) return c - 1;
    return c;
}

std::string Utf8Upper(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t len = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > text.size()) {  // not UTF-8: keep the byte as it is
            out += text[i++];
            continue;
        }
        char32_t c = len == 1 ? lead : lead & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        c = ToUpper(c);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        i += len;
    }
    return out;
}

}  // namespace

std::string Game::TableCaption() {
    const std::string coin = Utf8Upper(Helper::GetText("coin"));
    return "ID:" + GameStatic::tableId + " " + GameStatic::gameId + " " +
           MoneyText::GetMoneyFloat(GameStatic::goldBet) + coin;
}

void Game::SetTableId() {
    if (txtTableId) txtTableId->SetText(TableCaption());
}

Player* Game::GetPlayer(size_t i) const {
    if (i >= listPlayer.size() || !listPlayer[i]) return nullptr;
    return listPlayer[i]->GetComponent<Player>();
}

Player* Game::getMe() const { return GetPlayer(0); }

void Game::CreatePlayer() {
    const ShowPersionalInfo show = [this](const std::string& userName, const std::string& pathAvatar, int64_t gold,
                                          int32_t level, int32_t win, int32_t lose, bool isEditName) {
        ShowPlayerPersional(userName, pathAvatar, gold, level, win, lose, isEditName);
    };
    for (size_t i = 1; i < listPlayer.size(); ++i) {
        Player* seat = GetPlayer(i);
        if (!seat) continue;
        const std::string& name = PlayerInfoConfig::PlayerListName[static_cast<size_t>(engine::Random::Range(0, 31))];
        const std::string& avatar =
            PlayerInfoConfig::PlayerListAvatar[static_cast<size_t>(engine::Random::Range(0, 7))];
        const int64_t m = engine::Random::Range(20, 50);
        seat->SetInfo(static_cast<int32_t>(i), 1, name, avatar, m * GameStatic::goldEnterTable, 0, 0, 0);
        seat->_callbackViewNational = show;
    }
    if (Player* me = getMe()) {
        me->SetInfo(0, 0, LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, 0, 0, 0);
        me->_callbackViewNational = show;
    }
}
