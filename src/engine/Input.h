#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class PointerHandler;
class SceneManager;
class TextInputTarget;

// Keys a game may bind beside the pointer and the back key. Letters come as Letter with the
// lower-case letter.
enum class Key { Left, Right, Up, Down, Space, Tab, Enter, Letter };

// Pointer, back key and typed text. Back-ends and the test harness queue events; they are
// dispatched at the start of the next step, to the topmost raycast target under the pointer.
class Input {
public:
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);
    void Wheel(float dy);
    // The wheel turned with the pointer at this point (a mouse need not be pressed to hover).
    void Wheel(Vec2 canvasPoint, float dy);
    void Scroll(ScrollKey key);
    void Back();
    void TypeText(const std::string& utf8);
    // The whole text of the field being edited, as a keyboard that composes its letters has it
    // now (the page's own text box: composed letters, pastes and deletions alike).
    void ReplaceText(const std::string& utf8);
    void Backspace();
    void Enter();
    void KeyDown(Key key, char letter = 0);

    // True during the step in which the back key (Escape, Android back) was pressed.
    bool BackPressed() const { return backThisStep; }
    // Something shown over every scene (a played advertisement) takes the back key for itself
    // while it is up: the key then runs `catcher` and the scenes do not see it. None: released.
    void CatchBack(std::function<void()> catcher) { backCatcher = std::move(catcher); }
    // True during the step in which the key was pressed while no text field was being edited
    // (Enter then submits the field instead).
    bool KeyPressed(Key key) const;
    bool LetterPressed(char letter) const;
    // Any key of the above this step (most steps have none).
    bool AnyKeyPressed() const { return !keysThisStep.empty(); }

    // The object that a pointer at this point would hit (for tests and tools).
    GameObject* HitTest(Vec2 canvasPoint) const;
    // How far a finger's tap reaches, in canvas units: on a phone's screen a control narrower
    // than a fingertip is hit from that far around its middle; elsewhere 0.
    static float TouchReach();

    // Text fields ask for the keyboard while they are being edited.
    void Focus(TextInputTarget* target);
    void Unfocus(TextInputTarget* target);
    TextInputTarget* Focused() const { return focused; }
    bool HasPendingEvents() const { return !events.empty(); }

    // Engine internals.
    void Dispatch(SceneManager& scenes);
    void Forget(const GameObject* obj);

private:
    enum class Kind { Down, Move, Up, Wheel, Back, Text, Replace, Backspace, Enter, KeyDown, Scroll };
    struct Event {
        Kind kind;
        Vec2 point;
        std::string text;
        float amount = 0;
        Key key = Key::Letter;
        ScrollKey scrollKey = ScrollKey::LineDown;
    };
    struct Press {
        Key key;
        char letter;
    };
    PointerHandler* HandlerFor(GameObject* hit, bool forDrag) const;
    // The scroll view drawn on top of all others that are shown, or none.
    PointerHandler* TopmostScroller() const;
    std::vector<Event> events;
    const SceneManager* sceneSource = nullptr;
    GameObject* pressedObject = nullptr;
    PointerHandler* pressed = nullptr;
    PointerHandler* dragging = nullptr;
    Vec2 pressPoint, lastPoint;
    TextInputTarget* focused = nullptr;
    bool backThisStep = false;
    std::function<void()> backCatcher;
    std::vector<Press> keysThisStep;
};

// What a text field offers the keyboard.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void OnTextTyped(const std::string& utf8) = 0;
    virtual void OnTextReplaced(const std::string& utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace engine
