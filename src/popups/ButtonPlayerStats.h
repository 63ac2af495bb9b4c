#pragma once
#include "engine/Component.h"

namespace engine {
class Binder;
}
class PopupPlayerStats;

// The statistics button on the lobby's player panel: opens the statistics popup.
class ButtonPlayerStats : public engine::Component {
public:
    PopupPlayerStats* popup = nullptr;

    void OnStatsClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;
};
