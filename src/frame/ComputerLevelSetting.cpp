/*
 * Reads and writes the computer level in the engine's settings. With no engine, reading answers
 * Normal and saving does nothing; neither call touches `current`.
 */
#include "frame/ComputerLevelSetting.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"

ComputerLevel::Level ComputerLevelSetting::Stored() {
    if (!engine::Engine::Exists()) return ComputerLevel::Normal;
    return ComputerLevel::FromStored(engine::Engine::Get().Prefs().FindInt(ComputerLevel::KEY_COMPUTER_LEVEL));
}

void ComputerLevelSetting::Save(ComputerLevel::Level level) {
    if (!engine::Engine::Exists()) return;
    engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    prefs.SetInt(ComputerLevel::KEY_COMPUTER_LEVEL, level);
    prefs.Flush();
}
