// A name edited into the save file far beyond the field's 24 characters: every label draws 24 and
// an ellipsis (a 100,000-character texture would take hundreds of megabytes), and the stored name
// is only replaced when the player renames themself.
#include <string>

#include "LobbyFixture.h"
#include "engine/InputField.h"
#include "engine/SqlitePrefs.h"
#include "popups/PopupPersional.h"

namespace {

class LobbyLongName : public LobbyFixture {};

TEST_F(LobbyLongName, LabelsDrawTheFieldsLengthAndTheStoreKeepsTheName) {
    std::string name;
    for (int i = 0; i < 25'000; ++i) name += "Ánh ";  // 4 characters, 5 bytes
    Harness::Config c;
    c.dataDir = Harness::MakeTempDir();
    {
        auto store = engine::SqlitePrefs::Open(c.dataDir + "/dade.db");
        store->SetString("username0", name);
        store->SetString("avatar0", "avatar2");
        store->SetString("gold0", "5000");
        ASSERT_TRUE(store->Flush());
    }
    Open(c);
    const std::string shown = "Ánh Ánh Ánh Ánh Ánh Ánh …";
    EXPECT_EQ(h->Label("Lobby/PlayerPanel/Name"), shown);
    ASSERT_TRUE(h->Tap("Lobby/PlayerPanel"));
    h->Advance(SLIDE);
    PopupPersional* profile = Scene()->popupPersional;
    ASSERT_TRUE(Shown(profile));
    EXPECT_EQ(Text(profile->txtUserName), shown);
    h->Screenshot("lobby_long_name");
    profile->OnEditName();
    EXPECT_EQ(profile->inputFileName->GetText(), name.substr(0, 30)) << "the field holds its 24 characters";

    LoginResult::Save(0);
    EXPECT_EQ(h->ReopenStore()->GetString("username0"), name);
}

}  // namespace
