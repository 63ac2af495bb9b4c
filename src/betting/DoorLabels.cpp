/*
 * Marks each direct child of a door that has a Text component as raised and outlines its text;
 * null doors are skipped and deeper descendants are not visited.
 */
#include "betting/DoorLabels.h"

#include "betting/DoorBet.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void DoorLabels::Raise(const std::vector<DoorBet*>& doors) {
    for (DoorBet* door : doors) {
        if (!door) continue;
        for (int i = 0; i < door->gameObject->ChildCount(); ++i) {
            engine::GameObject* child = door->gameObject->Child(i);
            if (auto* label = child->GetComponent<engine::Text>()) {
                child->raised = true;
                label->outline = true;
            }
        }
    }
}
