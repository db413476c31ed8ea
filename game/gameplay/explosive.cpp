/*
 * Runs a barrel from its health: Damage and the grenade control only lower hitpoints, and Update
 * turns a value of 0 or less into an explosion. Update tests health before the grenade key, so a
 * grenade detonates on the following Update. Both kinds of barrel share Explode and part ways only
 * at its end.
 */
#include "game/gameplay/explosive.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/Blast.h"
#include "game/gameplay/ZombieUIManager.h"

namespace game {

// Several hits within one frame add up to a single explosion: 50 less three hits of 20 is -10,
// found once by Update.
void explosive::Damage(float damage) { hitpoints -= damage; }

void explosive::WaitOver() { waitOver = true; }

void explosive::Update() {
    if (hitpoints <= 0) Explode();
    GrenadeControl();
}

void explosive::Explode() {
    const engine::Vector3 at = transform().position();
    if (spawnobject) world().Instantiate(spawnobject, at, transform().rotation());
    if (explosion) world().Instantiate(explosion, at, engine::Quaternion::identity());
    ApplyBlast(world(), at, BlastSpec{radius, power, 3, 1000});
    if (grenadeBarrel) {
        Achievements::SetVariableIntegerGameKeyValue(Achievements::grenadeCountKey, 1);
        // Without this refill the surviving barrel would explode again on every Update.
        hitpoints = 50;
    } else {
        Achievements::SetVariableIntegerGameKeyValue(Achievements::barrelCountKey, 1);
        world().Destroy(&gameObject());
    }
}

void explosive::GrenadeControl() {
    if (!grenadeBarrel || !waitOver || !input().GetKey(engine::KeyCode::K)) return;
    const int grenades = GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameGrenadeKey);
    if (grenades < 1) return;
    log().info("grenade");
    waitOver = false;
    hitpoints = 0;
    // The lock is set before this call and lifted by name, so the name must match the operation
    // registered in Fields.
    Invoke("WaitOver", 3);
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::gameGrenadeKey, grenades - 1);
    if (ZombieUIManager* hud = ZombieUIManager::instance.get(); hud && hud->grenadeText)
        hud->grenadeText->text = std::to_string(grenades - 1);
}

void explosive::Fields(engine::FieldVisitor& v) {
    v.field("waitOver", waitOver);
    v.field("grenadeBarrel", grenadeBarrel);
    v.field("hitpoints", hitpoints);
    v.field("spawnobject", spawnobject);
    v.field("explosion", explosion);
    v.field("radius", radius);
    v.field("power", power);
    v.op("Damage", this, &explosive::Damage);
    v.op("WaitOver", this, &explosive::WaitOver);
}

}  // namespace game
