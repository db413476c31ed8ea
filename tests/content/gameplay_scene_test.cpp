/*
 * Plays the real gameplay scene frame by frame and checks its arenas, waves, wins, drops, HUD,
 * weapons, cursor and climbing. Each test picks a level through stored keys, loads the scene,
 * steps time or feeds input, and reads the outcome from the game's own objects, counters and log.
 * Where zombies get time to attack, the player is usually first given a huge number of hit points,
 * since a death would end the level. The waits are part of the checks: they are matched to spawn,
 * switch and animation times.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/GameplayScene.h"
#include "content/scenes/WeaponRig.h"
#include "content/scenes/ZoneArenas.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/fx/LightingZone.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/effects/RotateCube.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/FollowPlayer.h"
#include "game/gameplay/Ladder1.h"
#include "game/gameplay/ParticleAttractor.h"
#include "game/gameplay/TxtAnim.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/weaponselector.h"
#include "tests/FrameTime.h"

namespace {

using engine::GameObject;
using game::GameConfiguration;

// Load must come first, since the other helpers look their objects up in the loaded scene. They
// search afresh at each call, so a test sees the state of the current frame and keeps no stale
// list of zombies.
class GameplayScene : public ::testing::Test {
protected:
    // The seed is fixed so that random picks repeat from run to run.
    engine::World world{engine::WorldConfig{.seed = 5, .store = {}}};

    void Load(int levelType, int zone = 0, int level = 0) {
        // In these tests type 0 is a stage level, 1 the bonus level and 2 the survival level. The
        // keys are written before loading, so Load(0, 0, 3) stores 3 under zone0 and the scene
        // starts at level index 3.
        GameConfiguration::SetIntegerGameKeyValue("LevelType", levelType);
        GameConfiguration::SetIntegerGameKeyValue("current_zone", zone);
        GameConfiguration::SetIntegerGameKeyValue("zone" + std::to_string(zone), level);
        content::RegisterScenes(world);
        ASSERT_TRUE(world.LoadScene(2));
        world.Step(kFrame);
    }

    // The search includes inactive objects because the wave system's object is still switched off
    // right after loading.
    game::WaveSystem& Waves() { return *world.FindObjectOfType<game::WaveSystem>(true); }
    game::ZombieUIManager& Hud() { return *world.FindObjectOfType<game::ZombieUIManager>(); }

    // The zombies can hit as they like; the level must not end by the player's death.
    void Invulnerable() { game::playercontroller::instance->hitpoints = 1e9f; }

    std::vector<GameObject*> Zombies() { return world.FindGameObjectsWithTag("Enemy"); }

    /// Waits out the landing (which holds the next jump back), then jumps while walking on.
    void JumpOnWalkingForward() {
        world.StepSeconds(2);
        // The axis stays at 1 after this returns; callers count on the player walking on while
        // they step time to climb and cross over.
        world.input().SetAxis("Vertical", 1);
        world.input().PressButton("Jump");
        world.StepSeconds(0.3f);
        world.input().ReleaseButton("Jump");
    }

    /// Kills every zombie alive the way the weapons do; returns how many.
    int KillAll() {
        int killed = 0;
        for (GameObject* z : Zombies())
            if (auto* damage = z->GetComponent<game::DamageManager>()) {
                // Every zombie is hit before the next frame is stepped, so the kills fall in one
                // frame. Enemies without a DamageManager are neither hit nor counted.
                damage->ApplyDamage(100000, z->transform().position(), false, false);
                ++killed;
            }
        world.Step(kFrame);
        return killed;
    }

    // Collects the log lines since the mark that are not Info. An empty string means there were
    // none, and a failed comparison with "" prints the lines themselves.
    std::string Problems(std::size_t mark = 0) {
        std::string out;
        for (const auto& line : world.log().since(mark))
            if (line.level != engine::LogLevel::Info) out += line.text + "\n";
        return out;
    }
};

TEST_F(GameplayScene, BuildsTheRigTheHudAndFiveArenasWithoutAProblem) {
    Load(0);
    EXPECT_EQ(Problems(), "");

    GameObject* player = world.Find("playerController");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_NE(player->GetComponent<engine::CharacterController>(), nullptr);
    EXPECT_NE(player->GetComponent<game::playercontroller>(), nullptr);
    ASSERT_NE(world.FindWithTag("MainCamera"), nullptr);
    EXPECT_TRUE(world.FindWithTag("MainCamera")->transform().IsChildOf(player->transform()));
    ASSERT_NE(world.FindWithTag("MainCanvas"), nullptr);
    EXPECT_NE(world.FindWithTag("MainCanvas")->GetComponent<game::ZombieUIManager>(), nullptr);
    // Loading alone must not start the waves: the object is still off after the first frame.
    EXPECT_FALSE(Waves().gameObject().activeSelf());
    EXPECT_NE(world.system<engine::NavigationSystem>().navMesh(), nullptr);

    const auto& zones = Waves().zoneInfo;
    ASSERT_EQ(zones.size(), 5u);
    std::set<std::string> dressings;
    for (std::size_t z = 0; z < zones.size(); ++z) {
        EXPECT_GE(zones[z].zombie_Spawns.size(), 6u);
        EXPECT_TRUE(zones[z].player_Spawn);
        EXPECT_TRUE(zones[z].explosiveBarrel);
        EXPECT_EQ(zones[z].levels.size(), 5u);
        GameObject* root = world.Find("Zone" + std::to_string(z));
        ASSERT_NE(root, nullptr);
        auto* ladder = root->GetComponentInChildren<game::Ladder1>();
        ASSERT_NE(ladder, nullptr) << "zone " << z;
        EXPECT_GT(ladder->ladderTop->transform().position().y, ladder->ladderBottom->transform().position().y);
        std::string names;
        // The names of an arena's pieces are joined into one string; five different strings in the
        // set mean that no two arenas have the same list.
        for (engine::Transform* t : root->transform().Find("Geometry")->children())
            names += t->gameObject().name() + ",";
        dressings.insert(names);
    }
    EXPECT_EQ(dressings.size(), 5u) << "every arena is built differently";
    EXPECT_GE(Waves().BonusMission.zombie_spawnPoints.size(), 4u);
    EXPECT_GE(Waves().survMission.player_spawn_point.size(), 2u);
    EXPECT_GE(Waves().missions.size(), 2u);
}

TEST_F(GameplayScene, EachArenaIsLitByAZoneOfItsOwnThatHoldsAllOfItAndNoOtherArena) {
    Load(0);
    std::set<std::tuple<float, float, float>> fogColours;
    std::vector<engine::LightingZone*> lightingZones;
    for (int z = 0; z < 5; ++z) {
        GameObject* root = world.Find("Zone" + std::to_string(z));
        ASSERT_NE(root, nullptr);
        auto* zone = root->GetComponent<engine::LightingZone>();
        ASSERT_NE(zone, nullptr) << "zone " << z;
        lightingZones.push_back(zone);
        fogColours.insert({zone->fogColor.r, zone->fogColor.g, zone->fogColor.b});
        for (auto* renderer : root->GetComponentsInChildren<engine::MeshRenderer>())
            EXPECT_TRUE(zone->Contains(renderer->transform().position())) << renderer->gameObject().path();
        EXPECT_TRUE(zone->Contains(Waves().zoneInfo[static_cast<std::size_t>(z)].player_Spawn->transform().position()));
    }
    EXPECT_EQ(fogColours.size(), 5u) << "every zone in a fog of its own";
    // Every ordered pair is checked, 5 x 4 = 20 in all, so neither of two zones may reach the
    // other's centre.
    for (int z = 0; z < 5; ++z)
        for (int other = 0; other < 5; ++other)
            if (other != z) {
                EXPECT_FALSE(lightingZones[static_cast<std::size_t>(z)]->Contains(content::ArenaCentre(other)));
            }
}

TEST_F(GameplayScene, TheStreetsLadderTakesAJumpingPlayerUpOntoItsPlatform) {
    Load(0);
    Invulnerable();
    world.StepSeconds(0.7f);
    auto* player = game::playercontroller::instance.get();
    // At the ladder's foot, facing it (the camera looks along +z).
    player->transform().setPosition(engine::Vector3(-10, 0.05f, 11.3f));
    JumpOnWalkingForward();
    EXPECT_TRUE(player->climbladder);
    // The forward axis is still held, so these 4 seconds cover the climb and the step off at the
    // top.
    world.StepSeconds(4);
    const engine::Vector3 at = player->transform().position();
    EXPECT_NEAR(at.y, 3, 0.2f) << "on the platform";
    EXPECT_GT(at.z, 12.5f);
    EXPECT_FALSE(player->climbladder);
}

TEST_F(GameplayScene, AStageLevelIsWonByKillingItsWaveThroughTheDamageEntry) {
    // Read first because the tally is checked as a difference, killsBefore + 5, and need not start
    // at zero.
    const int killsBefore = game::Achievements::GetIntegerGameKeyValue("zmbiekilled");
    Load(0, 0, 0);
    Invulnerable();
    auto& waves = Waves();
    world.StepSeconds(18);
    ASSERT_EQ(waves.zombies_spawned, 5);
    ASSERT_EQ(static_cast<int>(Zombies().size()), 5);
    // The first number is the zombies left, the second the wave's size: 5/5 turns into 0/5 once
    // all are killed.
    EXPECT_EQ(Hud().zombieCount->text, "5/5");

    EXPECT_EQ(KillAll(), 5);
    EXPECT_EQ(waves.zombiesKilled, 5);
    EXPECT_EQ(Hud().zombiesKilled_txt->text, "5");
    EXPECT_EQ(Hud().zombieCount->text, "0/5");
    EXPECT_EQ(game::Achievements::GetIntegerGameKeyValue("zmbiekilled"), killsBefore + 5);
    EXPECT_EQ(world.log().count("MissionComplete"), 1u);
    world.StepSeconds(1.1f);
    EXPECT_TRUE(Hud().IsComplete) << "the loot box waits for the tap that opens it";
    EXPECT_EQ(Problems(), "");
}

TEST_F(GameplayScene, ClearingTheFirstWaveBringsALargerSecondOne) {
    Load(0, 1, 0);
    Invulnerable();
    auto& waves = Waves();
    world.StepSeconds(19);
    ASSERT_EQ(waves.zombies_spawned, 6);
    KillAll();
    EXPECT_EQ(waves.curr_wave, 2);
    // In spite of its name this field holds the target of the wave in progress: after a first wave
    // of 6 it reads 9 to 11, and the HUD shows the same number.
    const int target = waves.num_zombies_first_wave;
    EXPECT_GE(target, 9);
    EXPECT_LE(target, 11);
    EXPECT_EQ(Hud().zombieCount->text, std::to_string(target) + "/" + std::to_string(target));
    // The pause between waves is pinned from both sides: no zombie after 4.9 seconds, one after
    // 5.1.
    world.StepSeconds(4.9f);
    EXPECT_TRUE(Zombies().empty());
    world.StepSeconds(0.2f);
    EXPECT_EQ(Zombies().size(), 1u);
    EXPECT_EQ(world.log().count("MissionComplete"), 0u);
}

TEST_F(GameplayScene, FromLevelIndexThreeTheBruteJoinsTheFourthSpawn) {
    Load(0, 0, 3);
    Invulnerable();
    auto& waves = Waves();
    while (waves.zombies_spawned < 4) world.Step(kFrame);
    // The loop stops at the first frame with four spawns or more. It finds five because the brute
    // comes in the same step as the fourth zombie and counts as a spawn too.
    EXPECT_EQ(waves.zombies_spawned, 5);
    int bosses = 0;
    for (GameObject* z : Zombies()) bosses += z->GetComponentByTypeName("Brute") != nullptr;
    EXPECT_EQ(bosses, 1);
}

TEST_F(GameplayScene, TheBonusLevelHoldsSeventeenAtMostAndEndsWithItsCountdown) {
    Load(1);
    Invulnerable();
    auto& waves = Waves();
    world.StepSeconds(24);
    EXPECT_EQ(static_cast<int>(Zombies().size()), 17);
    EXPECT_EQ(waves.bonusZombieSpawned, 17);
    EXPECT_FALSE(Hud().zombieCount->gameObject().activeSelf()) << "the wave counter is a stage level's";

    EXPECT_EQ(KillAll(), 17);
    EXPECT_EQ(waves.total_zombies, 17) << "the bonus level counts its kills";
    world.StepSeconds(7.5f);
    EXPECT_TRUE(waves.bonusGameOver);
    EXPECT_EQ(world.log().count("BonusMissionComplete"), 1u);
    // The number alive is compared with itself 2.5 seconds later to show that spawning has
    // stopped.
    const std::size_t alive = Zombies().size();
    world.StepSeconds(2.5f);
    EXPECT_EQ(Zombies().size(), alive);
    EXPECT_TRUE(Hud().bonusGameCmpltPnl->activeSelf());
}

TEST_F(GameplayScene, TheSurvivalLevelSpawnsThirtyAndIsWonByTheLastKill) {
    Load(2);
    Invulnerable();
    auto& waves = Waves();
    int killed = 0;
    // Ends at the thirtieth kill, or after 110 seconds if too few zombies come.
    for (int second = 0; second < 110 && killed < 30; ++second) {
        world.StepSeconds(1);
        // Checked before this second's kills, when fewer than 30 have died, so a win declared too
        // early is caught.
        EXPECT_EQ(world.log().count("MissionComplete"), 0u);
        killed += KillAll();
    }
    EXPECT_EQ(killed, 30);
    EXPECT_EQ(waves.total_zombies, 30);
    EXPECT_EQ(world.log().count("MissionComplete"), 1u);
    world.StepSeconds(5);
    EXPECT_TRUE(Zombies().empty());
}

TEST_F(GameplayScene, ABonusZombieWalkingIntoAWallStopsThereAndLeavesByTheFarSide) {
    Load(1);
    Invulnerable();
    world.StepSeconds(3);
    ASSERT_FALSE(Zombies().empty());
    // Two metres from the north wall, walking north into it.
    engine::Handle<GameObject> zombie = Zombies().front();
    zombie->transform().setPositionAndRotation(engine::Vector3(0, 0.05f, content::kArenaHalf - 3),
                                               engine::Quaternion::identity());
    // Other zombies may have logged the same word already, so only an increase counts.
    const std::size_t removedBefore = world.log().count("triggerin");
    float farthest = 0;
    // The handle turns false once its zombie is destroyed, which ends the loop. It is tested again
    // after the step because the zombie can go during it.
    for (int i = 0; i < 6 * 60 && zombie; ++i) {
        world.Step(kFrame);
        if (zombie) farthest = std::max(farthest, zombie->transform().position().z);
    }
    EXPECT_FALSE(zombie) << "at z " << farthest;
    EXPECT_LT(farthest, content::kArenaHalf);
    EXPECT_GT(world.log().count("triggerin"), removedBefore);
}

TEST_F(GameplayScene, ZombiesKilledInOneFrameEachScatterTheDropsTheirOwnKillBooked) {
    Load(0, 0, 1);
    Invulnerable();
    world.StepSeconds(10);
    ASSERT_GE(Zombies().size(), 3u);
    // The order must match the numeric values of the drop type, because scattered[] is filled by
    // that value and compared with totals[] at the same index.
    const char* totals[] = {"Shards_total", "Travel_total", "Fragments_total", "Blueprints_total"};
    int bookedBefore[4];
    // Bookings are measured as differences from these values, so earlier totals do not count.
    for (int k = 0; k < 4; ++k) bookedBefore[k] = GameConfiguration::GetIntegerGameKeyValue(totals[k]);
    const std::size_t killed = Zombies().size();
    KillAll();  // one blast: every kill in the same frame, the ragdolls scatter at the next

    int scattered[4] = {0, 0, 0, 0};
    for (const game::FollowPlayer* drop : world.FindObjectsOfType<game::FollowPlayer>())
        ++scattered[static_cast<int>(drop->type)];
    // If the kills raise Shards_total from 4 to 7, for example, exactly three drops of type value
    // 0 must be in the scene.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(scattered[k], GameConfiguration::GetIntegerGameKeyValue(totals[k]) - bookedBefore[k])
            << totals[k] << " over " << killed << " kills";
}

// Each frame a spark covers the share of its remaining way that the frame takes of its remaining
// life, so in its last frames it is a small fraction of its drop's distance from the player.
TEST_F(GameplayScene, TheSparksOfAFlyingDropAreDrawnIntoThePlayerAsTheirLifeEnds) {
    Load(0, 0, 1);
    Invulnerable();
    world.StepSeconds(10);
    ASSERT_GE(KillAll(), 1);
    world.StepSeconds(0.7f);
    const engine::Vector3 player = game::playercontroller::instance->transform().position();
    int dying = 0, fresh = 0;
    std::vector<engine::Particle> particles;
    for (const game::FollowPlayer* drop : world.FindObjectsOfType<game::FollowPlayer>()) {
        auto* sparks = drop->GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(sparks, nullptr) << "a drop without its sparks";
        const float dropToPlayer = (drop->transform().position() - player).magnitude();
        // Close to the player the limits below, which are shares of this distance, would shrink to
        // almost nothing, so near drops are left out.
        if (dropToPlayer < 2) continue;
        const int count = sparks->GetParticles(particles);
        for (int i = 0; i < count; ++i) {
            const engine::Particle& p = particles[static_cast<std::size_t>(i)];
            const float toPlayer = (p.position - player).magnitude();
            // For a drop 4 units away, a spark with less than two frames to live must be within
            // 0.6 units of the player, and one younger than two frames must be more than 3.2 away.
            if (p.remainingLifetime < 2 * kFrame) {
                ++dying;
                EXPECT_LT(toPlayer, 0.15f * dropToPlayer);
            } else if (p.startLifetime - p.remainingLifetime < 2 * kFrame) {
                ++fresh;
                EXPECT_GT(toPlayer, 0.8f * dropToPlayer) << "a fresh spark starts at its drop";
            }
        }
    }
    // Without sparks of both kinds the checks in the loop would pass without having looked at
    // anything.
    EXPECT_GT(dying, 0);
    EXPECT_GT(fresh, 0);
}

TEST_F(GameplayScene, ADropCounterHopsPopsAndFlashesAtAPickupThenComesBackToRest) {
    Load(0, 0, 1);
    const auto counters = world.FindObjectsOfType<game::TxtAnim>();
    ASSERT_EQ(counters.size(), 4u);
    game::TxtAnim& counter = *counters[0];
    auto& rect = *counter.GetComponent<engine::RectTransform>();
    auto& text = *counter.GetComponent<engine::Text>();
    const engine::Vector2 rest = rect.anchoredPosition;
    const float restAlpha = text.color.a;
    float highest = 0, largest = 1, dimmest = restAlpha;
    counter.PlayAnim();  // what a drop reaching its collector does
    for (int frame = 0; frame < 20; ++frame) {
        world.Step(kFrame);
        highest = std::max(highest, rect.anchoredPosition.y - rest.y);
        largest = std::max(largest, counter.transform().localScale().x);
        dimmest = std::min(dimmest, text.color.a);
    }
    EXPECT_GT(highest, 8.0f);
    EXPECT_GT(largest, 1.3f);
    EXPECT_LT(dimmest, 0.6f * restAlpha);
    world.StepSeconds(0.5f);
    // Compared exactly, since even a small leftover offset, scale or fade would mean the counter
    // is not back at rest.
    EXPECT_EQ(rect.anchoredPosition.y, rest.y);
    EXPECT_EQ(counter.transform().localScale().x, 1.0f);
    EXPECT_EQ(text.color.a, restAlpha);
}

TEST_F(GameplayScene, APlayerThrownOutOfTheArenaIsPutBackWhereTheyLastStood) {
    Load(0);
    Invulnerable();
    world.StepSeconds(1);
    auto& player = *game::playercontroller::instance;
    ASSERT_TRUE(player.controller->isGrounded());
    // Taken only once the player is known to stand, since this is the spot the rescue has to
    // return them to.
    const engine::Vector3 stood = player.transform().position();
    // Over the wall, where no floor is: a blast could throw the player there.
    player.transform().setPosition(engine::Vector3(content::kArenaHalf + 6, 3, 0));
    float lowest = 0;
    for (int i = 0; i < 8 * 60; ++i) {
        world.Step(kFrame);
        lowest = std::min(lowest, player.transform().position().y);
    }
    EXPECT_GT(lowest, -20.0f) << "caught on the way down";
    EXPECT_LT(engine::Vector3::Distance(player.transform().position(), stood), 0.5f);
    EXPECT_TRUE(player.controller->isGrounded());
    EXPECT_GT(player.hitpoints, 0);
}

TEST_F(GameplayScene, TheHudShowsTheStoredGrenadesApartFromTheThrownOnes) {
    GameConfiguration::SetIntegerGameKeyValue("grenade", 3);
    Load(0);
    world.StepSeconds(1);
    const engine::Text* balance = Hud().grenadeText.get();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text, "3");
    auto* thrown = world.Find("ThrownGrenadeText");
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->GetComponent<engine::Text>()->text, "10") << "the thrown grenades' own count";

    world.input().SetKey(engine::KeyCode::K, true);  // blow the barrel: one stored grenade spent
    world.Step(kFrame);
    // Held for a single frame, so that one press spends one grenade: 3 goes to 2.
    world.input().SetKey(engine::KeyCode::K, false);
    world.StepSeconds(1);
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("grenade"), 2);
    EXPECT_EQ(balance->text, "2");
}

TEST_F(GameplayScene, EveryHudAndResultButtonPlaysTheButtonSoundBeforeItActs) {
    Load(0);
    // The start-up scene's click, which survives into every level.
    auto& click = world.CreateObject("ButtonClick").AddComponent<engine::AudioSource>([](engine::AudioSource& s) {
        // The source must stay silent until a button asks for it, or isPlaying would prove
        // nothing.
        s.playOnAwake = false;
        s.clip = engine::SoundLibrary::shared().find("button_click");
    });
    int handlers = 0;
    // Inactive buttons are searched too, so that panels which are not up yet are covered as well.
    for (engine::Button* button : world.FindWithTag("MainCanvas")->GetComponentsInChildren<engine::Button>(true)) {
        if (button->onClick.persistentListeners().empty())
            continue;  // the touch controls write input, they handle nothing
        // Stopped before each button so that the sound of the previous one cannot pass for this
        // one's.
        click.Stop();
        button->onClick.Invoke();
        EXPECT_TRUE(click.isPlaying()) << button->gameObject().name();
        ++handlers;
    }
    EXPECT_GE(handlers, 10);
}

TEST_F(GameplayScene, AmmoPickedUpWhileTheNextWeaponIsDrawnReachesThatWeapon) {
    Load(0);
    Invulnerable();
    auto& selector = *world.FindObjectOfType<game::weaponselector>();
    auto switchWeapon = [&] {
        // The key is down for one frame and then released, so each call is a new press and one
        // switch.
        world.input().SetKey(engine::KeyCode::LeftBracket, true);
        world.Step(kFrame);
        world.input().SetKey(engine::KeyCode::LeftBracket, false);
    };
    world.StepSeconds(2.5f);
    switchWeapon();  // the pistol, then back to the rifle: both have been in hand once
    world.StepSeconds(1.5f);
    switchWeapon();
    world.StepSeconds(1.5f);
    switchWeapon();
    world.StepSeconds(0.2f);  // the pistol is not out yet
    // A switch still under way is the point of the test: the ammo has to arrive during it.
    ASSERT_FALSE(selector.canswitch);
    const std::size_t mark = world.log().mark();
    // The index already stands for the pistol here, although it is not out: the same index is
    // compared with the pistol's own magazine below.
    selector.PickAmmo(selector.currentweapon, 30);
    world.StepSeconds(1.5f);
    ASSERT_TRUE(selector.currentWeapons[1]->activeInHierarchy());
    const auto* pistol = selector.currentWeapons[1]->GetComponent<game::genericShooter>();
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->magazine.ammo, selector.WeaponsAmmo[selector.currentweapon])
        << "its next reload would otherwise write the old reserve back";
    for (const auto& line : world.log().since(mark)) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(GameplayScene, TheCursorIsFreeWhileAPanelIsUpAndLockedAgainWhenPlayResumes) {
    Load(0);
    Invulnerable();
    world.StepSeconds(3);
    EXPECT_TRUE(world.input().cursorLocked) << "in play the look holds the cursor";

    Hud().Pause();
    world.Step(kFrame);
    EXPECT_FALSE(world.input().cursorLocked) << "the pause panel's buttons need the mouse";
    EXPECT_TRUE(world.input().cursorVisible);
    Hud().Resume();
    world.Step(kFrame);
    EXPECT_TRUE(world.input().cursorLocked);

    world.StepSeconds(15);  // the whole wave is out
    KillAll();              // the only wave: the loot box comes up
    for (int i = 0; i < 10 * 60 && !Hud().IsComplete; ++i) world.Step(kFrame);
    ASSERT_TRUE(Hud().IsComplete);
    world.Step(kFrame);
    EXPECT_FALSE(world.input().cursorLocked) << "the loot box is opened with a click";
}

TEST_F(GameplayScene, AWeaponCameraDrawsTheWeaponsOverTheWorldAndEasesItsFieldOfViewWhenAiming) {
    Load(0);
    Invulnerable();
    world.StepSeconds(3);
    engine::Camera* main = engine::Camera::main();
    GameObject* object = world.Find("WeaponCamera");
    ASSERT_TRUE(main && object);
    const auto& weapons = *object->GetComponent<engine::Camera>();
    EXPECT_GT(weapons.depth, main->depth) << "drawn after the world";
    EXPECT_EQ(weapons.clearFlags, engine::CameraClear::Depth) << "so the gun never sinks into a wall";
    // The two masks complement each other on this layer: the weapon camera draws that one bit and
    // the main camera leaves it out, so the weapons are not drawn twice.
    EXPECT_EQ(weapons.cullingMask, 1 << content::WeaponLayer);
    EXPECT_EQ(main->cullingMask & (1 << content::WeaponLayer), 0);
    int drawn = 0;
    for (const engine::MeshRenderer* r :
         world.Find("WeaponRoot")->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // A part on any other layer would be missing from the weapon camera's picture; weapons
        // that are put away are checked as well.
        EXPECT_EQ(r->gameObject().layer(), content::WeaponLayer) << r->gameObject().name();
        ++drawn;
    }
    EXPECT_GT(drawn, 0);

    // The resting value is measured rather than assumed, so the checks hold for whatever the rig
    // starts with: more than 5 below it while aiming, and back to within 1 afterwards.
    const float normal = weapons.fieldOfView;
    world.input().SetButton("Aim", true);
    world.StepSeconds(1.5f);
    EXPECT_LT(weapons.fieldOfView, normal - 5) << "the weapon camera zooms with the sights";
    world.input().SetButton("Aim", false);
    world.StepSeconds(2);
    EXPECT_NEAR(weapons.fieldOfView, normal, 1);
}

TEST_F(GameplayScene, ThePlayerCriesOutWithAnotherClipAtEachBlow) {
    Load(0);
    auto& player = *game::playercontroller::instance;
    ASSERT_GE(player.hurtsounds.size(), 2u) << "with one clip the pick that avoids repeats has no choice";
    for (int blow = 0; blow < 6; ++blow) {
        // The test takes slot 0 as the clip last picked, so reading it before and after a blow
        // compares two picks in a row. The first blow has no earlier pick and is not compared.
        const engine::ClipRef last = player.hurtsounds[0];
        player.myAudioSource2->Stop();
        player.ApplyDamage1(1, false);
        if (blow > 0) {
            EXPECT_NE(player.hurtsounds[0], last) << "blow " << blow;
        }
        world.Step(kFrame);
    }
}

TEST_F(GameplayScene, SpinningPropsTurnInTheStreetAndTheWarehouse) {
    Load(0);
    std::vector<game::RotateObjects*> spinners = world.FindObjectsOfType<game::RotateObjects>(true);
    std::set<std::string> zones;
    // A spinner sits two levels below its zone, so its parent's parent is the object named Zone0
    // or Zone2.
    for (const game::RotateObjects* r : spinners) zones.insert(r->transform().parent()->parent()->gameObject().name());
    EXPECT_TRUE(zones.count("Zone0") && zones.count("Zone2"));
    // This search leaves out inactive objects, since the prop has to be running for its turn to be
    // measured.
    game::RotateObjects* sign = world.FindObjectOfType<game::RotateObjects>();
    ASSERT_NE(sign, nullptr);
    const engine::Quaternion before = sign->transform().rotation();
    world.StepSeconds(0.5f);
    EXPECT_GT(engine::Quaternion::Angle(before, sign->transform().rotation()), 5.0f);
}

TEST_F(GameplayScene, TheCryptsEdgeTurnsClimbableWhenThePlayerStepsUpToItAndTakesThemOntoTheRoof) {
    Load(0, 4);
    Invulnerable();
    world.StepSeconds(0.7f);
    auto* edge = world.Find("ClimbEdge");
    ASSERT_NE(edge, nullptr);
    auto* volume = edge->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(volume->enabled()) << "no handholds until the player comes near";
    auto* player = game::playercontroller::instance.get();
    // The later positions are offsets from this point: z -1.6 is near enough to switch the
    // handholds on, -0.7 is at the wall's foot, and the roof is looked for between 0 and 5.
    const engine::Vector3 crypt = content::ArenaCentre(4) + engine::Vector3(10, 0, 9.5f);
    player->transform().setPosition(crypt + engine::Vector3(0, 0.05f, -1.6f));  // stepping up to the wall
    world.StepSeconds(0.5f);
    EXPECT_TRUE(volume->enabled());
    player->transform().setPosition(crypt + engine::Vector3(0, 0.05f, -0.7f));  // at its foot, facing it
    JumpOnWalkingForward();
    EXPECT_TRUE(player->climbladder);
    // Walking on, the player crosses the roof (and drops off its far side): stood on it.
    bool stoodOnTheRoof = false;
    for (int i = 0; i < 5 * 60; ++i) {
        world.Step(kFrame);
        const engine::Vector3 at = player->transform().position() - crypt;
        // The flag gathers over the frames because the player is on the roof only for a while.
        // Being grounded and above 3.3 at once rules out a mere jump past it.
        stoodOnTheRoof |= player->controller->isGrounded() && at.y > 3.3f && at.z > 0 && at.z < 5;
    }
    EXPECT_TRUE(stoodOnTheRoof);
}

}  // namespace
