#pragma once
// The weapon selection screen's content: the category tabs and weapon cards on the left, the
// weapon on show on the right (its drawing, stat bars and upgrade buttons) and its equip /
// unlock button along the bottom, left of where the screen keeps its start button.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::menu {

/// Fills `body` (the screen's body, MenuScreen.h) with the panel and its NewWeaponSelection.
void BuildWeaponSelectionPanel(engine::World& world, engine::GameObject& body);

}  // namespace content::menu
