#pragma once
// A button that cannot be pressed also looks it: its image fades to a third.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

inline void SetAvailable(engine::Button& button, bool available) {
    button.interactable = available;
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->color.a = available ? 1.0f : 0.35f;
}

}  // namespace game
