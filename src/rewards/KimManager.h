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

    // Looks under the tip now, so a segment entered in the last step counts; the name is
    // empty only while the pointer has entered none.
    void Refresh();

    void Awake() override;

private:
    engine::TriggerProbe* probe = nullptr;
};
