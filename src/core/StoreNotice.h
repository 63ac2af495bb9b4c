#pragma once
#include <string>

class SceneBase;

// Tells the player, once per run, that the save file could not be used and that nothing of this
// run will be kept: the log line alone would leave them playing for gold that is never saved.
// Its texts are a small table of their own beside the screens' texts ("store_notices").
class StoreNotice {
public:
    // The notice for how the store was opened, or "" when the save is in use as usual.
    static std::string Text();
    // Shows the notice on `scene` the first time it is asked in this run.
    static void ShowOnce(SceneBase& scene);
    static void Reset();  // a new run

private:
    // Once per run, not once per scene: every scene could show it.
    static inline bool shown = false;
};
