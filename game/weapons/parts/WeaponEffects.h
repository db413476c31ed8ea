#pragma once
// The two visible side effects of a shot that all weapon controllers share: the muzzle flash
// with its puff of smoke, and the spent case thrown out of the ejection port. Both run as
// timed routines owned by the controller that starts them (deactivating it stops them).
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class Random;
class World;
}  // namespace engine

namespace game {

struct MuzzleFlash {
    /// The flash object, normally inactive.
    engine::Handle<engine::GameObject> muzzle;
    /// The object with the smoke emitter.
    engine::Handle<engine::GameObject> muzzlesmoke;

    /// One smoke particle; the flash turned to a random roll of [0, 360] degrees, shown for
    /// 0.05 s (scaled) and hidden again. Missing objects are skipped.
    engine::Routine Flash(engine::Random& random) const;

    /// Lists "muzzle" and "muzzlesmoke", each followed by `suffix` (akimbo's "1" and "2").
    void Fields(engine::FieldVisitor& v, std::string_view suffix = {});
};

struct SpentCases {
    /// The case template; its own components decide its lifetime.
    engine::Prefab shell;
    /// Seconds from shot to ejection.
    float shellejectdelay = 0;

    /// After `waitTime` scaled seconds: a case at `at`'s pose, pushed by the local force
    /// (30, 80, 0) and torque (500, 20, 800) on its rigid body. None at `at` is skipped.
    engine::Routine Eject(engine::World& world, engine::Handle<engine::GameObject> at, float waitTime) const;

    void Fields(engine::FieldVisitor& v);
};

}  // namespace game
