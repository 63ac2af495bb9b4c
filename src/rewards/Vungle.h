#pragma once
#include "rewards/RunService.h"

// The native Vungle service: 3,000 gold for a watched video ("ItemVungLe").
class Vungle : public RunService<Vungle> {
public:
    void Start() override;
    void Show();
};
