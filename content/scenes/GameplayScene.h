#pragma once
// Scene 2, "Gameplay": one scene for the stage, bonus and survival levels.
//
//   Zone0 … Zone4     the five stage arenas (ZoneArenas.h); Zone0 also holds "BonusSetup" and
//                     Zone4 "SurvivalSetup" (their player starts, spawn points and the
//                     out-of-bounds trigger), both off until their level type switches them on
//   Moonlight         directional light; ambient light and fog in LightingSettings, the light
//                     between the arenas (inside one, its LightingZone's light takes over)
//   playerController  the player rig (PlayerRig.h), standing at zone 0's start
//   HUD               the canvas tagged "MainCanvas" with ZombieUIManager (GameplayHud.h)
//   RewardBox         the loot box of a won level, hidden (LootBoxStage.h)
//   SoundManager      music and effect channels with their clips
//   PoolingManager    the four drop pools
//   WaveSystem        inactive; the HUD switches it on 0.5 s after the scene starts
//   soldier_*         from zone 2 on, each zone's enemy squad and ally (SoldierSquads.h),
//                     inactive until a stage level of their zone starts
//
// The navigation mesh is built from the arenas' static colliders at the end of the build.
//
// The zone table comes from content/data/zones.json; a bad table is one error line in the log
// and the stage levels then have nothing to play.
namespace engine {
class World;
}

namespace content {

void BuildGameplayScene(engine::World& world);

/// Registers scene 2 "Gameplay".
void RegisterScenes(engine::World& world);

}  // namespace content
