// The lobby and its popups at the shapes players bring: wide, 4:3, a tall phone held sideways,
// the narrowest desktop window and a phone held upright. The checks are on the layout; the
// pictures (test-out/shape_*.png) are for the eye.
#include <string>

#include "LobbyFixture.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "lobby/LobbyHeader.h"
#include "popups/PopupHelp.h"
#include "popups/PopupPersional.h"

namespace {

struct Shape {
    int w, h;
};

std::string Name(Shape s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

class LobbyShapes : public LobbyFixture {
protected:
    // Nothing of the lobby's own content reaches into the margin at the screen's sides, and
    // the header's logo keeps clear of the panel and the buttons.
    void ExpectLaidOutInside(const std::string& where) {
        SCOPED_TRACE(where);
        const float width = h->Engine().Canvas().w;
        const float margin = Manager()->tierMargin;
        for (const char* tab : {"BtnBinhDan", "BtnDiaChu"}) {
            const engine::Rect r = h->Find(std::string("Lobby/Tiers/") + tab)->CanvasRect();
            EXPECT_GE(r.x, margin - 0.5f) << tab;
            EXPECT_LE(r.x + r.w, width - margin + 0.5f) << tab;
        }
        engine::GameObject* tables = h->Find("Lobby/Tables");
        const float shown = tables->RectSize().w * tables->localScale.x;
        EXPECT_LE(shown, width - 2 * Manager()->tableAreaMargin + 0.5f);

        engine::GameObject* logo = h->Find("Lobby/Header/Logo");
        const float half = logo->RectSize().w * logo->localScale.x * 0.5f;
        const float centre = logo->WorldPivot().x;
        const engine::Rect panel = h->Find("Lobby/PlayerPanel")->CanvasRect();
        EXPECT_GE(centre - half, panel.x + panel.w);
        EXPECT_LE(centre + half, h->Find("Lobby/Header/BtnHelp/Label")->CanvasRect().x);
        engine::GameObject* games = h->Find("Lobby/Header/Games");
        if (games->ActiveSelf()) {
            EXPECT_GE(games->CanvasRect().x, panel.x + panel.w);
            EXPECT_LE(games->CanvasRect().x + games->CanvasRect().w,
                      h->Find("Lobby/Header/BtnHelp/Label")->CanvasRect().x);
        }
    }
};

TEST_F(LobbyShapes, EveryShapeInBothLanguages) {
    for (Shape s : {Shape{1280, 720}, Shape{1024, 768}, Shape{2340, 1080}, Shape{800, 600}, Shape{1080, 1920}}) {
        for (const std::string lang : {"en", "vi"}) {
            Harness::Config c;
            c.lang = lang;
            c.width = s.w;
            c.height = s.h;
            Open(c);
            h->Advance(0.3);
            ExpectLaidOutInside(Name(s) + " " + lang);
            const std::string tag = Name(s) + "_" + lang;
            h->Screenshot("shape_lobby_" + tag);

            ASSERT_TRUE(h->Tap("Lobby/Header/BtnHelp"));
            h->Advance(SLIDE);
            h->Screenshot("shape_help_" + tag);
            Scene()->popupHelp->Close();
            h->Advance(SLIDE);

            ASSERT_TRUE(h->Tap("Lobby/PlayerPanel"));
            h->Advance(SLIDE);
            ASSERT_TRUE(h->Tap("Lobby/LayerPersional/PopupPersional/AvatarBox/Avatar"));
            h->Advance(SLIDE);
            h->Screenshot("shape_profile_" + tag);
            Scene()->popupPersional->Close();
            h->Advance(SLIDE);

            ASSERT_TRUE(TapTile(0));
            h->Advance(1.5);
            h->Screenshot("shape_loading_" + tag);
            h.reset();
        }
    }
}

// A window dragged to another shape: the very next frame is laid out for it, with no step of
// the old layout left in it.
TEST_F(LobbyShapes, AResizeIsLaidOutByTheNextFrame) {
    Open();
    h->Advance(0.3);
    for (Shape s : {Shape{1024, 768}, Shape{800, 600}, Shape{2340, 1080}, Shape{1080, 1920}, Shape{1280, 720}}) {
        h->Engine().ResizeDisplay(s.w, s.h);
        h->Steps(1);
        ExpectLaidOutInside("after a resize to " + Name(s));
        EXPECT_NEAR(h->Engine().Canvas().w, 720.0f * std::clamp(float(s.w) / s.h, 1.25f, 2.4f), 0.5f);
        h->Screenshot("shape_resized_" + Name(s));
    }
}

}  // namespace
