#include <string>

#include "LobbyFixture.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "lobby/Lobby.h"
#include "popups/PopupNotifi.h"

namespace {

class LobbyScreenshots : public LobbyFixture, public ::testing::WithParamInterface<const char*> {};

// Pictures of the lobby on every tier in the language of the run, for a person to look at;
// the checks are elsewhere.
TEST_P(LobbyScreenshots, EveryTier) {
    const std::string lang = GetParam();
    Harness::Config c;
    c.lang = lang;
    Open(c);
    for (const char* tier : {"BtnBinhDan", "BtnThieuGia", "BtnDaiGia", "BtnTaDien", "BtnDiaChu"}) {
        ASSERT_TRUE(TapTier(tier));
        h->Advance(0.2);
        h->Screenshot("lobby_" + lang + "_" + std::string(tier).substr(3));
    }
    // A landlord's table refused: the notice over the lobby.
    ASSERT_TRUE(TapTile(0));
    h->Advance(SLIDE);
    h->Screenshot("lobby_" + lang + "_refused");
    Scene()->popupNotifi->Close();
    h->Advance(SLIDE);
    ASSERT_TRUE(TapTier("BtnBinhDan"));
    ASSERT_TRUE(TapTile(0));
    h->Advance(1.5);
    h->Screenshot("lobby_" + lang + "_loading");
}

TEST_P(LobbyScreenshots, TheSecondLayout) {
    const std::string lang = GetParam();
    Harness::Config c;
    c.lang = lang;
    c.scene = "Lobby";
    h = std::make_unique<Harness>(c);
    ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<Lobby*>(SceneBase::Instance) != nullptr; }, 10));
    h->Advance(0.5);
    h->Screenshot("lobby_new_" + lang);
}

// With the two betting tables in the program, their buttons flank the Tiến lên ribbon.
TEST_P(LobbyScreenshots, WithTheBettingTables) {
    Harness::Config c;
    c.lang = GetParam();
    h = std::make_unique<Harness>(c);
    for (const char* scene : {"DiskShakeScene", "DiscShock"})
        if (!h->Engine().Scenes().Has(scene))
            h->Engine().Scenes().Register(scene, [](engine::Scene& s) { s.Root()->CreateChild("StandIn"); });
    ASSERT_TRUE(h->AdvanceUntil([] { return Scene() != nullptr; }, 10));
    h->Advance(0.5);
    h->Screenshot("lobby_" + std::string(GetParam()) + "_with_betting");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LobbyScreenshots, ::testing::Values("en", "vi"));

}  // namespace
