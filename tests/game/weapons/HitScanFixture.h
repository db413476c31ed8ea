#pragma once
// A small range for the hit-scan tests: a shooter at the origin looking along +z with a
// `raycastfire` whose impact templates each make an object named after their field
// ("impactwood", ...), targets built from boxes, and zombie stand-ins (a DamageManager root
// with a kinematic part tagged "head" or "flesh"). A probe records the messages a target gets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
class PhysicsWorld;
}

namespace game {
class DamageManager;
class WaveSystem;
class raycastfire;
}  // namespace game

namespace game::test {

/// Records the "Damage" and "hitvector" messages its object receives.
class MessageProbe : public engine::Component {
    ZED_COMPONENT(MessageProbe)
public:
    std::vector<float> damage;
    std::vector<engine::Vector3> hitvectors;
    void Damage(float amount) { damage.push_back(amount); }
    void hitvector(engine::Vector3 point) { hitvectors.push_back(point); }
    void Fields(engine::FieldVisitor& v) override {
        v.op("Damage", this, &MessageProbe::Damage);
        v.op("hitvector", this, &MessageProbe::hitvector);
    }
};

class HitScanRange : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 5}};
    engine::PhysicsWorld& physics;
    engine::GameObject& shooter;
    raycastfire& firer;
    /// The wave system's stand-in, only for its `bloodExplosion` ("bloodExplosion" objects).
    WaveSystem* waves = nullptr;

    HitScanRange();
    ~HitScanRange() override;

    /// A static box of `size` centred at `position`, tagged `tag`, with a MessageProbe.
    engine::GameObject& Wall(const std::string& tag, engine::Vector3 position,
                             engine::Vector3 size = engine::Vector3(4, 4, 0.2f));
    /// A dynamic, gravity-free body with a box collider.
    engine::GameObject& Crate(const std::string& tag, engine::Vector3 position);
    /// A zombie stand-in: root with DamageManager (health `hp`) and a kinematic part `partTag`
    /// ("head" or "flesh") at `position`.
    engine::GameObject& ZombiePart(const std::string& partTag, engine::Vector3 position, float hp);
    static DamageManager& DamageOf(engine::GameObject& part);

    /// Live objects with this name (impacts and blood by their template names).
    std::vector<engine::GameObject*> Made(const std::string& name) const;
};

}  // namespace game::test
