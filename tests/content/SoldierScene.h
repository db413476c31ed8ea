#pragma once
// The real gameplay scene in a stage level of zone 2 (the first with soldiers), with tools to
// single soldiers out: the wave system's zombie spawning is cancelled so that only soldiers
// fight, and a test keeps the soldiers it needs and switches the rest off.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace game {
class AIController;
class playercontroller;
class raycastfire;
}  // namespace game

namespace content::test {

class SoldierScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    engine::World world{engine::WorldConfig{.seed = 7, .store = {}}};

    /// Loads a stage level of `zone` and steps until the wave system is on; with `zombies`
    /// false its spawning is cancelled.
    void Load(int zone = 2, bool zombies = false);
    int zone_ = 2;

    /// The active soldiers tagged `tag` ("NPC" or "PlayerFriend"): the level's, until a test
    /// switches some off.
    std::vector<game::AIController*> Soldiers(const std::string& tag);
    /// Switches off every soldier but `keep`.
    void KeepOnly(std::initializer_list<game::AIController*> keep);
    game::playercontroller& Player();
    /// Puts the player at `position` (feet), looking toward `lookAt`.
    void PlacePlayer(const engine::Vector3& position, const engine::Vector3& lookAt);
    /// Moves a soldier (and its agent) to `position`, facing `lookAt`.
    void PlaceSoldier(game::AIController& soldier, const engine::Vector3& position, const engine::Vector3& lookAt);
    /// One firearm ray of the player's hit scan from the player's eye at the middle of `part`.
    void ShootAt(const engine::GameObject& part);
    /// Objects named `name`, active ones only.
    int Count(const std::string& name);
    int Key(const std::string& key);
    void Step(float seconds) { world.StepSeconds(seconds, kFrame); }
    /// The soldier's body part named `name` ("head", "mixamorig:Spine2", "armL", ...).
    static engine::GameObject& Part(game::AIController& soldier, const char* name);
    /// The middle of a part's collider.
    static engine::Vector3 Centre(const engine::GameObject& part);
    /// A bullet of `side` (0 enemy, 1 friend) with `damage`, `distance` away from `part`'s middle
    /// along `from` (a unit direction), flying at it.
    engine::GameObject* FireBulletAt(int side, const engine::GameObject& part, const engine::Vector3& from,
                                     float distance, float damage);
    /// The zone's arena centre.
    engine::Vector3 Arena() const;
    /// Alerts `soldier` now, as a hit or a sighting would.
    static void Alert(game::AIController& soldier);
};

}  // namespace content::test
