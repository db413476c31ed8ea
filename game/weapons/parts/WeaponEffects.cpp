/*
 * Plays the visible effects of a shot as routines that wait on scaled time. Each copies the handle
 * or prefab it needs after the wait, then resolves handles again on waking, since objects can
 * vanish in between. The flash hides what it showed, while an ejected case is left to its own
 * components.
 */
#include "game/weapons/parts/WeaponEffects.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace game {

engine::Routine MuzzleFlash::Flash(engine::Random& random) const {
    // Copies: the routine outlives this call, the struct may be reassigned meanwhile.
    const engine::Handle<engine::GameObject> flash = muzzle;
    // Smoke is independent of the flash: either object may be missing and the other still works.
    if (engine::GameObject* smoke = muzzlesmoke.get())
        if (auto* emitter = smoke->GetComponent<engine::ParticleSystem>()) emitter->Emit(1);
    // Rolled even without a flash object, so the random sequence advances the same way in both
    // cases.
    const float roll = random.range(0.0f, 360.0f);
    if (engine::GameObject* go = flash.get()) {
        // The roll is set before the object is shown, so the flash never appears at its previous
        // angle.
        go->transform().setLocalEulerAngles(engine::Vector3(0, 0, roll));
        go->SetActive(true);
    }
    co_await engine::Wait::Seconds(0.05f);
    if (engine::GameObject* go = flash.get()) go->SetActive(false);
}

engine::Routine SpentCases::Eject(engine::World& world, engine::Handle<engine::GameObject> at, float waitTime) const {
    // Copied before the wait, so a later change to the struct does not alter a case already on its
    // way.
    const engine::Prefab caseTemplate = shell;
    co_await engine::Wait::Seconds(waitTime);
    // Resolved after the wait, so the case leaves from where the port is at ejection, not where it
    // was when the shot was fired.
    engine::GameObject* port = at.get();
    if (!port || !caseTemplate) co_return;
    engine::GameObject* spent = world.Instantiate(caseTemplate, port->transform().position(),
                                                  port->transform().rotation());
    if (!spent) co_return;
    if (auto* body = spent->GetComponent<engine::Rigidbody>()) {
        // Force and torque are relative to the case, which took the port's rotation, so it flies
        // out the same way whichever direction the weapon faces.
        body->AddRelativeForce(engine::Vector3(30, 80, 0));
        body->AddRelativeTorque(engine::Vector3(500, 20, 800));
    }
}

void MuzzleFlash::Fields(engine::FieldVisitor& v, std::string_view suffix) {
    v.field(std::string("muzzle").append(suffix), muzzle);
    v.field(std::string("muzzlesmoke").append(suffix), muzzlesmoke);
}

void SpentCases::Fields(engine::FieldVisitor& v) {
    v.field("shell", shell);
    v.field("shellejectdelay", shellejectdelay);
}

}  // namespace game
