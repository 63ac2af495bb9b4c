#pragma once
#include "engine/Component.h"

// Writes the application's life-cycle lines: start, pause / resume, exit. It keeps itself
// across scene changes so the later lines have somebody to write them; it saves nothing,
// because every change of the profile is saved where it is made.
class ApplicationManager : public engine::Component {
public:
    static inline ApplicationManager* Instance = nullptr;

    // The platform reports the app going to the background (true) or coming back (false).
    static void NotifyPause(bool paused);

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    void Awake() override;
    // Only the end of the run removes it.
    void OnDestroy() override;

private:
    bool quitWritten = false;
};
