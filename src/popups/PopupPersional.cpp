/*
 * Fills the profile popup from LoginResult and lets the player rename and pick an avatar while
 * `isEditName` is set. ShowNameField swaps the name label for the input field; ending the edit
 * leads to OnEndEditName, which checks the length, then stores the name, saves it and tells the
 * scene. The avatar chooser reports back through `onChosen`, which reloads the picture. The length
 * check trims and counts whole UTF-8 code points, using the helpers at the top.
 */
#include "popups/PopupPersional.h"

#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/NameText.h"
#include "core/SceneBase.h"
#include "core/TavikUtility.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"
#include "popups/PopupChoosenAvatar.h"

namespace {

// Decodes one UTF-8 sequence at `i` and moves past it; a broken byte counts as one character.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    // The caller must keep `i` below the size, since this byte is read unchecked.
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length. For "ế" (E1 BA BF) it is 3: the lead gives 1, BA makes it
    // 0x7A and BF makes it 0x1EBF.
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text is read as a single byte, so the loop below never
    // reads past the end.
    if (i + len > s.size()) len = 1;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        // Continuation bytes have the form 10xxxxxx. On anything else just the lead byte is used
        // up, so the byte that broke the sequence is decoded afresh at the next call.
        if ((next & 0xC0) != 0x80) {
            len = 1;
            cp = c;
            break;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // `len` is at least 1 here, which is what makes the callers' loops end.
    i += len;
    return cp;
}

// Marks that a keyboard may send after their letter ("e" + U+0302 + U+0301 for "ế").
bool IsCombiningMark(char32_t cp) {
    // These are Unicode's blocks of combining marks. A letter that carries its marks in one code
    // point, such as U+1EBF, lies outside them and counts as a letter.
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
           (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

bool IsBlank(char32_t cp) {
    // Besides the ASCII blanks this takes in the Unicode spaces, such as the no-break space (0xA0)
    // and the ideographic space (0x3000).
    return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
           cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

}  // namespace

void PopupPersional::Bind(engine::Binder& b) {
    b.Field("txtTitler", txtTitler);
    b.Field("txtUserName", txtUserName);
    b.Field("txtGold", txtGold);
    b.Field("txtLevel", txtLevel);
    b.Optional("txtWin", txtWin);
    b.Optional("txtLose", txtLose);
    b.Field("btnQuit", btnQuit);
    b.Field("btnEditName", btnEditName);
    b.Field("btnAvatar", btnAvatar);
    b.Optional("btnConfirmName", btnConfirmName);
    b.Field("inputFileName", inputFileName);
    b.Optional("txtNameLimit", txtNameLimit);
    b.Field("avatar", avatar);
    b.Field("popupChoosenAvatar", popupChoosenAvatar);
}

void PopupPersional::Awake() {
    DialogHandler::Awake();
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
    EventListener::AddEvent(btnEditName, [this] { OnEditName(); });
    EventListener::AddEvent(inputFileName, [this](const std::string& name) { OnEndEditName(name); });
    EventListener::AddEvent(btnAvatar, [this] { OnAvatarClick(); });
    if (popupChoosenAvatar) popupChoosenAvatar->onChosen = [this] { LoadAvatar(); };
    EventListener::AddEvent(btnConfirmName, [this] { OnConfirmNameClick(); });
    if (inputFileName) {
        // The notice appears when the field reports its limit, and goes when the text is shorter
        // again or when ShowNameField switches the field.
        inputFileName->onLimitReached.push_back([this] { ShowNameLimit(true); });
        // Shorter again, the name has room: the notice goes.
        inputFileName->onValueChanged.push_back([this](const std::string& name) {
            if (engine::InputField::CountCharacters(name) < static_cast<size_t>(inputFileName->characterLimit))
                ShowNameLimit(false);
        });
    }
    Helper::Init();
    if (txtNameLimit && inputFileName) txtNameLimit->SetText(NameAtCapText(inputFileName->characterLimit));
    if (txtTitler) txtTitler->SetText(Helper::GetText("profile_titler"));
    if (inputFileName && inputFileName->placeholder)
        inputFileName->placeholder->SetText(Helper::GetText("input_name_hint"));
    // Starts with the label showing and the field hidden, whatever the layout had active.
    ShowNameField(false);
}

void PopupPersional::SetInfo(const std::string& userName, const std::string& pathAvatar, int64_t gold, int32_t level,
                             int32_t win, int32_t lose) {
    if (txtUserName) txtUserName->SetText(NameText::Shown(userName));
    if (txtGold) txtGold->SetText(Helper::GetText("gold") + " : " + TavikUtility::ConvertMoney(gold));
    if (txtLevel) txtLevel->SetText(Helper::GetText("level") + " : " + std::to_string(level));
    if (avatar) avatar->SetSprite(Utils::LoadSprite(pathAvatar));
    if (txtWin) txtWin->SetText(Helper::GetText("win") + " : " + std::to_string(win));
    if (txtLose) txtLose->SetText(Helper::GetText("lose") + " : " + std::to_string(lose));
}

void PopupPersional::SetEditName(bool _isEditName) { isEditName = _isEditName; }

void PopupPersional::LoadAvatar() {
    if (avatar) avatar->SetSprite(Utils::LoadSprite(LoginResult::pathAvatar));
}

void PopupPersional::ShowProfile() {
    if (engine::GameObject* layer = Layer()) layer->SetActive(true);
    gameObject->SetActive(true);
    SetInfo(LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, LoginResult::level, LoginResult::win,
            LoginResult::lose);
    // Allows editing for the player's own profile; while the flag is false, OnEditName and
    // OnAvatarClick return at once.
    SetEditName(true);
    Open();
}

bool PopupPersional::IsShown() const { return IsUp(); }

void PopupPersional::Open() { SlideIn(REST_Y, SLIDE_SECONDS); }

void PopupPersional::Close() {
    // The field and the chooser stay as they are during the slide and are reset at its end, before
    // the popup is hidden.
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] {
        ShowNameField(false);
        // The chooser folds away with the profile, so the next opening starts plain.
        if (popupChoosenAvatar) popupChoosenAvatar->HideNow();
        Hide(true);
    });
}

void PopupPersional::OnQuitClick() {
    // The quit button's own click sound has played with the tap.
    Close();
}

void PopupPersional::OnEditName() {
    if (!isEditName || !inputFileName) return;
    // Filled from the stored name and not from the label, whose text has passed through
    // NameText::Shown.
    inputFileName->SetText(LoginResult::userName);
    ShowNameField(true);
    inputFileName->Focus();
}

// Takes a finished name from the field itself or from the confirm button. A refused name leaves
// the field open with its text, so the player can correct it or send it again.
void PopupPersional::OnEndEditName(const std::string& name) {
    // The field also ends its edit when it is hidden; only a name the player finished counts.
    if (!inputFileName || !inputFileName->gameObject->ActiveInHierarchy() || closing) return;
    if (!IsNameLongEnough(name)) {
        // The notice sits over the profile, so closing it must leave the profile's layer up.
        if (SceneBase::Instance)
            SceneBase::Instance->ShowNotifiPopup(Helper::GetText("notifi"), Helper::GetText("user_lenght"), true,
                                                 false);
        return;
    }
    // Stored before Save and PlayerInfoUpdate, so that both work with the new name.
    LoginResult::userName = name;
    if (txtUserName) txtUserName->SetText(NameText::Shown(name));
    // Hiding the field may end its edit once more; the ActiveInHierarchy test above turns that
    // second call away.
    ShowNameField(false);
    LoginResult::Save(0);
    if (SceneBase::Instance) SceneBase::Instance->PlayerInfoUpdate();
}

// The avatar button works as a switch: it closes a chooser that is shown and otherwise activates
// and opens it.
void PopupPersional::OnAvatarClick() {
    if (!isEditName || !popupChoosenAvatar) return;
    if (popupChoosenAvatar->IsShown()) {
        popupChoosenAvatar->Close();
    } else {
        popupChoosenAvatar->gameObject->SetActive(true);
        popupChoosenAvatar->Open();
    }
}

void PopupPersional::OnConfirmNameClick() {
    // Pressing the button takes the focus from a field being typed in, which ends the edit
    // by itself; a name left in the field after a refusal is sent again. A refused name may
    // so be reported twice by one tap: the notice then only shows the same text again.
    if (inputFileName && !inputFileName->IsFocused()) OnEndEditName(inputFileName->GetText());
}

void PopupPersional::ShowNameLimit(bool shown) {
    if (txtNameLimit) txtNameLimit->gameObject->SetActive(shown);
}

// Looks for the line in the current language, then in English, and falls back to a bare figure
// when there is no engine, no asset or no usable entry.
std::string PopupPersional::NameAtCapText(int cap) {
    std::string text;
    if (engine::Engine::Exists())
        if (auto raw = engine::Engine::Get().GetResources().LoadText(HINTS)) {
            // With exceptions turned off, broken JSON gives a discarded value. That is not an
            // object, so the search below finds nothing and the fallback applies.
            const nlohmann::json table = nlohmann::json::parse(*raw, nullptr, false);
            const nlohmann::json* line = nullptr;
            for (const std::string& lang : {Helper::lang, std::string("en")})
                if (!line && table.is_object() && table.contains(lang) && table[lang].is_object() &&
                    table[lang].contains("name_at_cap") && table[lang]["name_at_cap"].is_string())
                    line = &table[lang]["name_at_cap"];
            // Copied here because `line` points into `table`, which ends with this block.
            if (line) text = line->get<std::string>();
        }
    if (text.empty()) {
        engine::LogOnce(std::string("The texts '") + HINTS +
                        "' are missing or unreadable; the name's cap is said in figures.");
        text = "… {0}";
    }
    // Replaces the first "{0}", three characters long, with the cap: the fallback text with a cap
    // of 12 becomes "… 12". A text without the mark stays as it is.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(cap));
    return text;
}

void PopupPersional::ShowNameField(bool shown) {
    // Done for both directions, so a notice from an earlier edit is gone when the field opens
    // again.
    ShowNameLimit(false);
    if (inputFileName) inputFileName->gameObject->SetActive(shown);
    // The name under the field would show through its edges.
    if (txtUserName) txtUserName->gameObject->SetActive(!shown);
    // Without a confirm button the edit button stays visible during the edit, since nothing would
    // take its place.
    if (btnConfirmName) {
        btnConfirmName->SetActive(shown);
        if (btnEditName) btnEditName->SetActive(!shown);
    }
}

// Returns a view into `s`, so the text passed in must outlive the result. A text of blanks alone
// gives an empty view.
std::string_view PopupPersional::TrimBlanks(std::string_view s) {
    size_t begin = 0;
    while (begin < s.size()) {
        // Decoding moves a copy, so `begin` stays in front of the first character that is not
        // blank.
        size_t next = begin;
        if (!IsBlank(NextCodePoint(s, next))) break;
        begin = next;
    }
    size_t end = begin;
    // `end` moves behind each character that is not blank, so blanks inside the name are kept and
    // trailing ones fall away: "  An B " gives begin 2, end 6 and "An B".
    for (size_t i = begin; i < s.size();)
        if (!IsBlank(NextCodePoint(s, i))) end = i;
    return s.substr(begin, end - begin);
}

// Blanks inside the text count as letters, while "e" followed by U+0302 and U+0301 counts once.
size_t PopupPersional::CountLetters(std::string_view s) {
    size_t letters = 0;
    for (size_t i = 0; i < s.size();)
        if (!IsCombiningMark(NextCodePoint(s, i))) ++letters;
    return letters;
}

bool PopupPersional::IsNameLongEnough(const std::string& name) {
    // The comparison is strict: five letters are refused and six pass. "An B" counts 4 and is
    // refused, "An Bình" counts 7 and is taken.
    return CountLetters(TrimBlanks(name)) > SHORTEST_REFUSED_NAME;
}
