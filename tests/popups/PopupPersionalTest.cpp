/*
 * Covers the profile popup: what it displays, how a name is edited, and when a name is refused.
 * Most tests open the profile, type through the engine's input as a player would, and then compare
 * LoginResult, the store, the labels and the calls recorded by the test scene. A name needs six
 * letters after the blanks around it are left out, and the field takes at most 24. A refusal keeps
 * the field open with its text, which the tests use to go on typing.
 */
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "core/Helper.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "frame/LoginResult.h"
#include "popups/PopupPersional.h"

namespace {

const std::string PROFILE = "LayerPersional/PopupPersional/";

// One name with the verdict expected for it; `what` goes into the failure message, since blanks
// and combining marks are hard to tell apart in print.
struct NameCase {
    const char* what;
    const char* name;
    bool accepted;
};

// Letters are what the player sees: "Hoàng" is five, whether the keyboard sent "à" as one
// character or as "a" and a combining grave.
const NameCase NAME_CASES[] = {
    {"five letters", "Hoang", false},
    {"six letters", "Nguyen", true},
    {"two letters and four blanks", "ab    ", false},
    {"blanks on both sides of six letters", "  Nguyen  ", true},
    {"blanks on both sides of five letters", "   Hoang   ", false},
    {"five letters with marks, seven bytes", "Hoàng", false},
    {"five letters written with a combining mark", "Hoa\xCC\x80ng", false},
    {"six letters with marks", "Nguyễn", true},
    {"six letters with stacked combining marks", "Nguye\xCC\x82\xCC\x83n", true},
    {"a tab and a no-break space around five letters", "\tHoang\xC2\xA0", false},
    {"two words of three letters", "Anh Ba", true},
    {"empty", "", false},
    {"only blanks", "        ", false},
};

}  // namespace

// Blanks at the ends do not count but those inside do: "ab    " comes to 2 and is refused, while
// "Anh Ba" comes to 3 + 1 + 2 = 6 and passes. A combining mark adds nothing to the letter it sits
// on.
TEST(PopupPersionalName, CountsLettersWithoutTheBlanksAround) {
    for (const NameCase& c : NAME_CASES)
        EXPECT_EQ(PopupPersional::IsNameLongEnough(c.name), c.accepted) << c.what << ": '" << c.name << "'";
}

class PopupPersionalTest : public PopupsTest {
protected:
    PopupPersional* Profile() { return Popup<PopupPersional>(); }
    bool TapObject(engine::GameObject* obj) { return H().TapObject(obj); }

    // The wait runs 0.1 s past the slide, so taps and position checks meet a popup at rest.
    void OpenProfile() {
        Profile()->ShowProfile();
        H().Advance(PopupPersional::SLIDE_SECONDS + 0.1);
    }

    // Opens the name field, clears it as the player would and types `name`, then Enter
    // (or a tap on the confirm button).
    void Rename(const std::string& name, bool byConfirmButton = false) {
        ASSERT_TRUE(Tap(PROFILE + "Info/NameRow/BtnEdit"));
        engine::InputField* field = Profile()->inputFileName;
        ASSERT_TRUE(field->IsFocused());
        // One Backspace for each character, not each byte: "Player1234" takes ten, and a letter
        // with marks goes in one press. The count is taken once, before the text starts to shrink.
        for (size_t n = engine::InputField::CountCharacters(field->GetText()); n > 0; --n)
            H().Engine().GetInput().Backspace();
        H().Type(name);
        if (byConfirmButton) {
            ASSERT_TRUE(Tap(PROFILE + "Info/NameRow/BtnConfirm"));
            // Leaves before Enter, so that the button alone has to send the name.
            return;
        }
        H().Engine().GetInput().Enter();
        H().Steps(1);
    }
};

TEST_F(PopupPersionalTest, ShowsTheProfileAndSlidesToRest) {
    OpenProfile();
    EXPECT_TRUE(Shown(PROFILE));
    EXPECT_FLOAT_EQ(Find(PROFILE)->anchoredPosition.y, PopupPersional::REST_Y);
    EXPECT_EQ(Label(PROFILE + "Titler"), Helper::GetText("profile_titler"));
    EXPECT_EQ(Label(PROFILE + "Info/NameRow/Name"), "Player1234");
    // 12345 gold is 12.345 thousand, shown with two decimals as 12.35K.
    EXPECT_EQ(Label(PROFILE + "Info/GoldRow/Gold"), "Gold : 12.35K");
    EXPECT_EQ(Label(PROFILE + "AvatarBox/Level"), "Level : 1");
    EXPECT_EQ(Label(PROFILE + "Info/WinBox/Win"), "Won : 3");
    EXPECT_EQ(Label(PROFILE + "Info/LoseBox/Lose"), "Lost : 1");
    EXPECT_EQ(Sprite(PROFILE + "AvatarBox/Avatar/Picture"), "avatar2");
    EXPECT_FALSE(Shown(PROFILE + "Info/NameRow/InputName"));

    ASSERT_TRUE(Tap(PROFILE + "BtnQuit"));
    H().Advance(PopupPersional::SLIDE_SECONDS + 0.1);
    // Each object's own flag is read, so the layer and the popup must both have been switched off,
    // not one hidden through the other.
    EXPECT_FALSE(Find("LayerPersional")->ActiveSelf());
    EXPECT_FALSE(Find(PROFILE)->ActiveSelf());
}

TEST_F(PopupPersionalTest, AcceptedNameIsStoredExactlyAsTyped) {
    OpenProfile();
    // The blanks at the ends are left out when the letters are counted, yet they are kept in the
    // name that is stored.
    const std::string typed = "  Nguyễn Văn  ";
    Rename(typed);

    EXPECT_EQ(LoginResult::userName, typed);
    EXPECT_EQ(Stored("username0"), typed);
    EXPECT_EQ(H().ReopenStore()->GetString("username0"), typed);
    EXPECT_EQ(Label(PROFILE + "Info/NameRow/Name"), typed);
    EXPECT_FALSE(Shown(PROFILE + "Info/NameRow/InputName"));
    EXPECT_EQ(scene->infoUpdates, 1);
    EXPECT_TRUE(scene->notices.empty());
}

TEST_F(PopupPersionalTest, ShortNameIsRefusedWithANoticeOverTheProfile) {
    OpenProfile();
    // Six characters, but two letters once the blanks at the end are left out.
    Rename("ab    ");

    EXPECT_EQ(LoginResult::userName, "Player1234");
    EXPECT_EQ(Stored("username0"), "Player1234");
    EXPECT_EQ(scene->infoUpdates, 0);
    ASSERT_EQ(scene->notices.size(), 1u);
    EXPECT_EQ(scene->notices[0].titler, Helper::GetText("notifi"));
    EXPECT_EQ(scene->notices[0].content, Helper::GetText("user_lenght"));
    EXPECT_TRUE(scene->notices[0].isOne);
    // The notice must not take the profile down with it when it is dismissed.
    EXPECT_FALSE(scene->notices[0].isCloseParent);
    // The field stays open with what was typed, so the player can go on from there.
    EXPECT_TRUE(Shown(PROFILE + "Info/NameRow/InputName"));
    EXPECT_EQ(Profile()->inputFileName->GetText(), "ab    ");

    H().Advance(0.4);
    ASSERT_TRUE(Shown("LayerNotifi/PopupNotifi"));
    ASSERT_TRUE(Tap("LayerNotifi/PopupNotifi/BtnSure"));
    H().Advance(0.4);
    EXPECT_FALSE(Shown("LayerNotifi/PopupNotifi"));
    EXPECT_TRUE(Shown("LayerPersional"));
    EXPECT_TRUE(Shown(PROFILE));
    // The notice coming and going must not have moved the profile from its resting place.
    EXPECT_FLOAT_EQ(Find(PROFILE)->anchoredPosition.y, PopupPersional::REST_Y);

    // Nothing is left over the profile: the player goes on typing where they stopped.
    ASSERT_TRUE(TapObject(Profile()->inputFileName->gameObject));
    ASSERT_TRUE(Profile()->inputFileName->IsFocused());
    H().Type("cdef");
    H().Engine().GetInput().Enter();
    H().Steps(1);
    // The new letters follow the old text, so the four blanks now lie inside the name and count: 2
    // + 4 + 4 = 10.
    EXPECT_EQ(LoginResult::userName, "ab    cdef");
}

// With popupNotifi null the test scene still records each notice but presents none, so nothing
// covers the field and the button for the second attempt.
TEST_F(PopupPersionalTest, ConfirmButtonSendsTheName) {
    // Only the request for the notice counts here, not the notice popup itself.
    scene->popupNotifi = nullptr;
    OpenProfile();
    Rename("Hoa", true);
    ASSERT_FALSE(scene->notices.empty());
    EXPECT_EQ(scene->notices.back().content, Helper::GetText("user_lenght"));
    EXPECT_EQ(LoginResult::userName, "Player1234");
    // The number of notices is remembered instead of fixed at one; what matters is that the
    // accepted name adds none.
    const size_t refusals = scene->notices.size();

    // The refused name is still in the field; the player adds to it and confirms.
    ASSERT_TRUE(TapObject(Profile()->inputFileName->gameObject));
    // "Hoa" and "ng Anh" join into "Hoang Anh", nine characters, enough to be accepted.
    H().Type("ng Anh");
    ASSERT_TRUE(Tap(PROFILE + "Info/NameRow/BtnConfirm"));
    EXPECT_EQ(LoginResult::userName, "Hoang Anh");
    EXPECT_EQ(scene->infoUpdates, 1);
    EXPECT_EQ(scene->notices.size(), refusals);
    EXPECT_FALSE(Shown(PROFILE + "Info/NameRow/InputName"));
    EXPECT_TRUE(Shown(PROFILE + "Info/NameRow/BtnEdit"));
}

TEST_F(PopupPersionalTest, NameFieldTakesTwentyFourLettersAtMost) {
    OpenProfile();
    Rename("ĐặngĐặngĐặngĐặngĐặngĐặngĐặng");  // 28 letters

    // Seven times four letters is 28; the cap keeps six whole words, 24 letters. The accented
    // letters take several bytes each, so a cap counted in bytes would cut sooner.
    EXPECT_EQ(engine::InputField::CountCharacters(LoginResult::userName), 24u);
    EXPECT_EQ(LoginResult::userName, "ĐặngĐặngĐặngĐặngĐặngĐặng");
}

// An emptied field shows its hint; a name at the field's cap stops taking letters and says
// why, and the notice goes once a letter is taken back.
TEST_F(PopupPersionalTest, TheNameFieldShowsItsHintWhenEmptyAndSaysWhyItStopsAtItsCap) {
    OpenProfile();
    ASSERT_TRUE(Tap(PROFILE + "Info/NameRow/BtnEdit"));
    engine::InputField* field = Profile()->inputFileName;
    for (size_t n = engine::InputField::CountCharacters(field->GetText()); n > 0; --n)
        H().Engine().GetInput().Backspace();
    H().Steps(1);
    // No Enter was sent, so the field is empty and still focused; the hint has to show even then.
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Shown(PROFILE + "Info/NameRow/InputName/Placeholder"));
    EXPECT_EQ(Label(PROFILE + "Info/NameRow/InputName/Placeholder"), Helper::GetText("input_name_hint"));
    EXPECT_FALSE(Shown(PROFILE + "Info/NameLimit"));

    H().Type("Nguyễn Thị Minh Khai Hà Nộ");  // 26 letters: two too many
    EXPECT_EQ(engine::InputField::CountCharacters(field->GetText()), 24u);
    EXPECT_TRUE(Shown(PROFILE + "Info/NameLimit"));
    // Looks for the number alone, so the wording of the message can change without breaking the
    // test.
    EXPECT_NE(Label(PROFILE + "Info/NameLimit").find("24"), std::string::npos) << Label(PROFILE + "Info/NameLimit");
    // From 24 letters down to 23, which leaves room again.
    H().Engine().GetInput().Backspace();
    H().Steps(1);
    EXPECT_FALSE(Shown(PROFILE + "Info/NameLimit"));
}

TEST_F(PopupPersionalTest, WithoutEditingNeitherNameNorAvatarOpens) {
    OpenProfile();
    // The taps below must still land on their controls; it is what they would open that has to
    // stay shut.
    Profile()->SetEditName(false);
    ASSERT_TRUE(Tap(PROFILE + "Info/NameRow/BtnEdit"));
    ASSERT_TRUE(Tap(PROFILE + "AvatarBox/Avatar"));
    H().Advance(0.3);
    EXPECT_FALSE(Shown(PROFILE + "Info/NameRow/InputName"));
    EXPECT_FALSE(Shown(PROFILE + "Info/PopupChoosenAvatar"));
}
