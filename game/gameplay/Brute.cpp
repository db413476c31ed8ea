/*
 * Carries out a boss's blow and its removal as operations callable by name.
 */
#include "game/gameplay/Brute.h"

#include "engine/core/World.h"
#include "engine/services/PlatformService.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieAttackSound.h"
#include "game/gameplay/playercontroller.h"

namespace game {

void Brute::MobileShake() {
    world().system<engine::PlatformService>().Vibrate();
    playercontroller* player = playercontroller::instance.get();
    WaveSystem* waves = WaveSystem::instance.get();
    // The blow needs both the player and the wave system, which holds the damage figure. Without
    // either, the vibration and the attack sound still happen.
    if (player && waves) player->ApplyDamage1(waves->bossDamage, true);
    PlayZombieAttackSound(*this);
}

void Brute::Destroyer() { world().Destroy(&gameObject()); }

void Brute::Fields(engine::FieldVisitor& v) {
    v.op("MobileShake", this, &Brute::MobileShake);
    v.op("Destroyer", this, &Brute::Destroyer);
}

}  // namespace game
