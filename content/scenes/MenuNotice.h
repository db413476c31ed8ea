#pragma once
// A line the main menu shows the player along its bottom edge: what went wrong with the save when it
// could not be used as it was (read-only, damaged and moved aside, kept in memory only).
// Whoever opens the save sets it before the menu builds; the menu scene's builder reads it
// through AddMenuNotice, so the notice survives any redesign of the menu's screens.
#include <optional>
#include <string>

#include "engine/core/WorldSystem.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct MenuNotice : engine::WorldSystem {
    explicit MenuNotice(engine::World&) {}
    std::optional<std::string> text;
};

/// Sets the world's menu notice (none clears it).
void SetMenuNotice(engine::World& world, std::optional<std::string> text);
/// The world's menu notice, if any.
std::optional<std::string> MenuNoticeText(const engine::World& world);

/// Adds "MenuNotice" (a banner with the notice's Text) along the bottom of `canvas` when the
/// world has a notice; adds nothing otherwise.
void AddMenuNotice(engine::World& world, engine::GameObject& canvas);

}  // namespace content
