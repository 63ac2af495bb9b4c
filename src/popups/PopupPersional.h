#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/ProfileDialog.h"

namespace engine {
class Binder;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine
class PopupChoosenAvatar;

// The profile popup: the local player's name, avatar, gold, level, wins and losses, with
// renaming and the avatar chooser. Both changes reach the stored profile at once.
class PopupPersional : public ProfileDialog {
public:
    static constexpr float REST_Y = 200.0f;
    static constexpr float PARKED_Y = 2000.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    // A name needs more letters than this, blanks around it not counted.
    static constexpr size_t SHORTEST_REFUSED_NAME = 5;

    engine::Text* txtTitler = nullptr;
    engine::Text* txtUserName = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Text* txtWin = nullptr;   // optional
    engine::Text* txtLose = nullptr;  // optional
    engine::GameObject* btnQuit = nullptr;
    engine::GameObject* btnEditName = nullptr;
    engine::GameObject* btnAvatar = nullptr;
    // Stands in for the edit button while the name field is open (optional).
    engine::GameObject* btnConfirmName = nullptr;
    engine::InputField* inputFileName = nullptr;
    // Says why the name field stops taking letters at its cap (optional).
    engine::Text* txtNameLimit = nullptr;
    engine::Image* avatar = nullptr;
    PopupChoosenAvatar* popupChoosenAvatar = nullptr;

    // Whether renaming and the avatar choice are allowed.
    bool isEditName = false;

    void SetInfo(const std::string& userName, const std::string& pathAvatar, int64_t gold, int32_t level, int32_t win,
                 int32_t lose) override;
    void SetEditName(bool _isEditName) override;
    // The picture of the stored profile; scenes call it from PlayerUpdateAvatar.
    void LoadAvatar() override;
    // What an opener does: layer and popup shown, filled from the profile, editing allowed.
    void ShowProfile();

    void Open() override;
    void Close() override;
    bool IsShown() const override;

    void OnQuitClick();
    void OnEditName();
    void OnEndEditName(const std::string& name);
    void OnAvatarClick();
    void OnConfirmNameClick();

    // The renaming rule: the name without the blanks around it must have more than five
    // letters. Letters are counted as the player sees them: a Vietnamese letter with its
    // marks is one letter, however many bytes or combining marks it is written with.
    static bool IsNameLongEnough(const std::string& name);
    static size_t CountLetters(std::string_view utf8);
    static std::string_view TrimBlanks(std::string_view utf8);
    // The notice under the name field at its cap, in the language of the run.
    static std::string NameAtCapText(int cap);
    // The popup's own texts beside the screens' table.
    static constexpr const char* HINTS = "profile_hints";

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void ShowNameField(bool shown);
    void ShowNameLimit(bool shown);
};
