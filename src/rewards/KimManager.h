#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class TriggerProbe;
}

// A wheel's pointer (kim quay): it remembers the name of the last segment its probe entered.
// The probe sits at the pointer's tip and looks only at its own wheel's segments.
class KimManager : public engine::Component {
public:
    std::string colliderObjectName;

    // Looks under the tip now, so the result is read where the pointer came to rest; over no
    // segment the name is empty.
    void Refresh();

    void Awake() override;

private:
    engine::TriggerProbe* probe = nullptr;
};
