/*
 * Builds weapon models from the loaded profiles and checks their parts, clips and sounds, then how
 * stored upgrades reach each controller's damage, magazine and range. Store values are written
 * before a model is built, because most controllers have taken them by the time Build returns.
 * Later tests widen the scope: a single shot on one model, the props placed in every zone, and a
 * full gameplay scene where held fire kills a zombie. Time passes only when a test steps the
 * world.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/GameplayScene.h"
#include "content/scenes/WeaponRig.h"
#include "content/scenes/ZombieTemplates.h"
#include "content/scenes/ZoneArenas.h"
#include "content/scenes/weapons/WeaponTemplates.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/explosive.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/blaster.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/sniper.h"
#include "game/weapons/weaponselector.h"
#include "tests/FrameTime.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

// The test framework makes a new fixture for each test, so every test starts with its own world
// and store, and an upgrade written in one cannot reach another. The profiles must load in SetUp
// because the tests reach them through Profiles::Get().
class WeaponModels : public ::testing::Test {
protected:
    World world{engine::WorldConfig{.seed = 8}};
    void SetUp() override { ASSERT_TRUE(game::Profiles::LoadContent()); }
    // Instantiates the model against whatever the store holds at that moment, so a test that needs
    // a stored stat must write it first. EXPECT_NE is used because the fatal ASSERT macros only
    // compile in functions that return void.
    GameObject& Build(const game::WeaponProfile& profile) {
        GameObject* model = world.Instantiate(WeaponModel(profile, {}));
        EXPECT_NE(model, nullptr) << profile.id;
        return *model;
    }
};

TEST_F(WeaponModels, EveryProfileGetsAModelWithItsControllerClipsSoundsAndArms) {
    std::set<std::string> classes;
    for (game::WeaponList list : game::kWeaponLists)
        for (const game::WeaponProfile& profile : game::Profiles::Get().weapons().list(list)) {
            GameObject& model = Build(profile);
            ASSERT_NE(model.GetComponentByTypeName(profile.controllerClass), nullptr) << profile.id;
            classes.insert(profile.controllerClass);
            auto& clips = *model.GetComponent<engine::LegacyAnimation>();
            for (const char* clip : {"ready", "hide"})
                EXPECT_NE(clips.state(clip), nullptr) << profile.id << " " << clip;
            // The akimbo pair has a numbered fire clip for each gun, so fire1 stands in for the
            // plain fire clip that the other controllers need.
            const bool akimbo = profile.controllerClass == "akimboShooter";
            EXPECT_NE(clips.state(akimbo ? "fire1" : "fire"), nullptr) << profile.id;
            for (const char* arm : {"GrenadeArm", "MeleeArm"}) {
                engine::Transform* found = model.transform().Find(arm);
                ASSERT_NE(found, nullptr) << profile.id << " " << arm;
                // Both arms have to exist but start inactive, so a freshly built weapon shows
                // neither a grenade throw nor a melee swing.
                EXPECT_FALSE(found->gameObject().activeSelf());
            }
            EXPECT_NE(engine::SoundLibrary::shared().find(ShotClipName(profile.fireSound)), nullptr) << profile.id;
        }
    // The set keeps one entry per distinct class name however many profiles share it, so the sizes
    // match only when the lists between them use as many classes as the game declares.
    EXPECT_EQ(classes.size(), game::kWeaponControllerClasses.size()) << "the lists use all six classes";
}

TEST_F(WeaponModels, TheClassSpecificClipsAreThere) {
    struct Case {
        const char* id;
        std::vector<const char*> clips;
    };
    // Clips that only some controllers play. Existence alone is not enough: a clip of zero length
    // would be found but show no movement, so the length is checked as well.
    for (const Case& c : {Case{"shotgun", {"pump", "toreload", "reloadonce", "reloadlast"}},
                          Case{"sniper", {"bolt", "reload"}}, Case{"m64C", {"reload", "reload2"}},
                          Case{"slugger", {"pump", "reload"}}, Case{"akimbo", {"fire1", "fire2", "reload"}}}) {
        const game::WeaponProfile* profile = game::Profiles::Get().weapon(c.id);
        ASSERT_NE(profile, nullptr) << c.id;
        auto& clips = *Build(*profile).GetComponent<engine::LegacyAnimation>();
        for (const char* clip : c.clips) {
            ASSERT_NE(clips.state(clip), nullptr) << c.id << " " << clip;
            EXPECT_GT(clips.GetClipLength(clip), 0) << c.id << " " << clip;
        }
    }
}

TEST_F(WeaponModels, TheMachineGunCarriesEightBeltCartridgesAndTheAkimboTwoPistols) {
    GameObject& belt = Build(*game::Profiles::Get().weapon("m64C"));
    const auto& mg = *belt.GetComponent<game::machinegun>();
    // A set exposes cartridges wired twice: if two of eight slots pointed at the same object, it
    // would hold 7. A single empty slot would still count as one entry, which is why nullptr is
    // looked for separately.
    std::set<GameObject*> rounds;
    for (const auto& round : mg.belt) rounds.insert(round.get());
    EXPECT_EQ(rounds.size(), 8u);
    EXPECT_EQ(rounds.count(nullptr), 0u);

    const auto& akimbo = *Build(*game::Profiles::Get().weapon("akimbo")).GetComponent<game::akimboShooter>();
    // Compares object identity, so the two pistols cannot pass by sharing one audio source or one
    // muzzle flash. The shell positions are compared in world space, so two separate objects at
    // the same spot would fail too.
    EXPECT_NE(akimbo.gun1.fireAudioSource.get(), akimbo.gun2.fireAudioSource.get());
    EXPECT_NE(akimbo.gun1.flash.muzzle.get(), akimbo.gun2.flash.muzzle.get());
    ASSERT_TRUE(akimbo.gun1.shellPos && akimbo.gun2.shellPos);
    EXPECT_NE(akimbo.gun1.shellPos->transform().position(), akimbo.gun2.shellPos->transform().position());
}

TEST_F(WeaponModels, TheBlasterModelReadsAndSeedsOnlyTheStoreKeysOfItsIdentifier) {
    const game::WeaponProfile& slugger = *game::Profiles::Get().weapon("slugger");
    // Only the damage is stored before the model is built. Building must keep that 300 and fill in
    // the missing clip and range from the profile, which the checks below read back through
    // GameConfiguration.
    world.store().setInt(game::WeaponStoreKeys::Damage(slugger.id), 300);  // an upgrade bought in the store
    const game::blaster& gun = *Build(slugger).GetComponent<game::blaster>();
    EXPECT_FLOAT_EQ(gun.tuning.damage, 300) << "the damage the store wrote";
    EXPECT_EQ(game::GameConfiguration::GetIntegerGameKeyValue(game::WeaponStoreKeys::Damage(slugger.id)), 300)
        << "kept";
    EXPECT_EQ(game::GameConfiguration::GetIntegerGameKeyValue(game::WeaponStoreKeys::Clip(slugger.id)), slugger.ammo);
    EXPECT_EQ(game::GameConfiguration::GetIntegerGameKeyValue(game::WeaponStoreKeys::Range(slugger.id)), slugger.range);
    EXPECT_FLOAT_EQ(gun.tuning.range, static_cast<float>(slugger.range));
    for (const char* stat : {"damage", "clip", "range"})
        EXPECT_FALSE(world.store().hasKey(slugger.weaponName + stat)) << "no key under the display name";
}

// The store, the daily rewards and the defaults key the slugger's clip by its identifier.
TEST_F(WeaponModels, TheSluggersStoredClipSizeIsTheMagazineGameplayUses) {
    const game::WeaponProfile& slugger = *game::Profiles::Get().weapon("slugger");
    // Clip is the only key written here, and the 11 must arrive in the magazine without a world
    // step, so blaster has read the store by the time Build returns.
    world.store().setInt(game::WeaponStoreKeys::Clip(slugger.id), 11);
    EXPECT_EQ(Build(slugger).GetComponent<game::blaster>()->magazine.currentammo, 11);
}

// The zero defaults are what StatsOf returns when the model lacks the expected controller, so a
// wrong component shows up as a failed comparison and not as a null dereference.
struct TakenStats {
    float damage = 0;
    int clip = 0;
    float range = 0;
};

// Works for any controller that has tuning and magazine members under these names; the controllers
// need no common base class for it.
template <class Weapon>
TakenStats StatsOf(const GameObject& model) {
    const Weapon* w = model.GetComponent<Weapon>();
    return w ? TakenStats{w->tuning.damage, w->magazine.currentammo, w->tuning.range} : TakenStats{};
}

// Turns the class name from the profile into the matching C++ type. A name that matches none of
// the branches is read as genericShooter, so a new controller class needs its own branch here or
// its stats come back as zeros.
TakenStats TakenBy(const GameObject& model, std::string_view kind) {
    if (kind == "machinegun") return StatsOf<game::machinegun>(model);
    if (kind == "sniper") return StatsOf<game::sniper>(model);
    if (kind == "shotgun") return StatsOf<game::shotgun>(model);
    if (kind == "blaster") return StatsOf<game::blaster>(model);
    if (kind == "akimboShooter") return StatsOf<game::akimboShooter>(model);
    return StatsOf<game::genericShooter>(model);
}

// Arsenal upgrades are stored under the identifier, selection-screen upgrades under the stat
// keys; a weapon of every controller class takes both into the level.
TEST_F(WeaponModels, EveryControllerClassTakesTheStoredArsenalStatsAndStatUpgrades) {
    // One weapon for each controller class. The stored values lie above the profile's base on
    // purpose, since a lower one would be ignored in favour of the base.
    for (const char* id : {"smg", "m64C", "sniper", "shotgun", "slugger", "akimbo"}) {
        const game::WeaponProfile& profile = *game::Profiles::Get().weapon(id);
        world.store().setInt(game::WeaponStoreKeys::Damage(id), profile.damage + 10);
        world.store().setInt(game::WeaponStoreKeys::Clip(id), profile.ammo + 2);
        world.store().setInt(game::WeaponStoreKeys::Range(id), profile.range + 5);
        // A stat upgrade is a fraction added on top of the stored arsenal value, so 0.5 multiplies
        // it by 1.5. With a profile damage of 20 the store holds 30 and the weapon takes 45. The
        // clip is cut to a whole number: ammo 31 is stored as 33, gives 49.5 and becomes 49. Range
        // gets no such upgrade here and stays at the stored value.
        world.store().setFloat(profile.StatKey(game::WeaponProfile::kDamageStat), 0.5f);
        world.store().setFloat(profile.StatKey(game::WeaponProfile::kClipStat), 0.5f);
        GameObject& model = Build(profile);
        world.Step(kFrame);  // genericShooter takes its stats at its first frame
        const TakenStats taken = TakenBy(model, profile.controllerClass);
        EXPECT_FLOAT_EQ(taken.damage, static_cast<float>(profile.damage + 10) * 1.5f) << id;
        EXPECT_EQ(taken.clip, static_cast<int>(static_cast<float>(profile.ammo + 2) * 1.5f)) << id;
        EXPECT_FLOAT_EQ(taken.range, static_cast<float>(profile.range + 5)) << id;
    }
}

TEST_F(WeaponModels, AStoredStatBelowTheProfilesBaseNeverWeakensTheWeapon) {
    const game::WeaponProfile& m64 = *game::Profiles::Get().weapon("m64C");
    // Both numbers have to stay below the m64C profile's own damage and ammo, or the checks below
    // fail. No step is needed, because machinegun has its stats once Build returns.
    world.store().setInt(game::WeaponStoreKeys::Damage("m64C"), 30);  // what a daily reward grants
    world.store().setInt(game::WeaponStoreKeys::Clip("m64C"), 40);
    const TakenStats taken = TakenBy(Build(m64), m64.controllerClass);
    EXPECT_FLOAT_EQ(taken.damage, static_cast<float>(m64.damage));
    EXPECT_EQ(taken.clip, m64.ammo);
}

TEST_F(WeaponModels, TheShotgunFiresAFanOfPelletsAndTheOtherGunsOneRay) {
    int shotguns = 0;
    for (const auto& list : {game::Profiles::Get().weapons().assault, game::Profiles::Get().weapons().pistols})
        for (const game::WeaponProfile& profile : list) {
            GameObject& model = Build(profile);
            // Shotguns need at least 6 pellets and some spread even when aimed, while a
            // genericShooter fires exactly one ray. Weapons with another controller pass through
            // unchecked, and the counter makes sure that at least one shotgun was really examined.
            if (const auto* gun = model.GetComponent<game::shotgun>()) {
                ++shotguns;
                EXPECT_GE(gun->tuning.projectilecount, 6) << profile.id;
                EXPECT_GT(gun->tuning.spreadAim, 0.02f) << profile.id << ": aimed pellets still spread";
            } else if (const auto* shooter = model.GetComponent<game::genericShooter>()) {
                EXPECT_EQ(shooter->tuning.projectilecount, 1) << profile.id;
            }
        }
    EXPECT_GE(shotguns, 1);
}

TEST_F(WeaponModels, AShotVisiblyMovesTheModelShowsTheFlashAndEjectsACase) {
    GameObject& model = Build(*game::Profiles::Get().weapon("pistol"));
    // The model runs for a second before its rest rotation is read, so the angle measured after
    // the shot is compared with a settled pose and not with one from the first frame.
    world.StepSeconds(1);
    auto& pistol = *model.GetComponent<game::genericShooter>();
    GameObject& body = model.transform().Find("model")->gameObject();
    const engine::Quaternion rest = body.transform().localRotation();
    pistol.fire();
    // The flash is on as soon as fire() returns, but the pose needs a frame of animation before it
    // can be measured. The flash must be off again one frame and 0.2 seconds after the shot.
    EXPECT_TRUE(pistol.gun.flash.muzzle->activeSelf());
    world.Step(kFrame);
    EXPECT_GT(engine::Quaternion::Angle(body.transform().localRotation(), rest), 1) << "the shot pose";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(pistol.gun.flash.muzzle->activeSelf());
    EXPECT_NE(world.Find("SpentCase"), nullptr);
}

TEST(ZonePlacements, EveryZoneGetsALiveBarrelTwoBarrelsAndPickupsClearOfItsGeometry) {
    World world{engine::WorldConfig{.seed = 4}};
    const std::vector<ZoneArena> arenas = BuildZoneArenas(world);
    for (int zone = 0; zone < static_cast<int>(arenas.size()); ++zone)
        PlaceZoneExplosives(world, *arenas[zone].root, *arenas[zone].barrel, zone);
    // The step runs after all zones are filled and before the overlap queries, so physics has
    // taken in the new props.
    world.Step(kFrame);
    auto& physics = world.system<engine::PhysicsWorld>();
    for (int zone = 0; zone < static_cast<int>(arenas.size()); ++zone) {
        EXPECT_NE(arenas[zone].barrel->GetComponent<game::explosive>(), nullptr) << zone;
        int placed = 0;
        for (engine::Transform* child : arenas[zone].root->transform().children()) {
            const std::string& name = child->gameObject().name();
            if (name != "Barrel" && name != "AmmoPickup" && name != "GrenadePickup") continue;
            ++placed;
            // The sphere spans 0.15 to 1.05 above the prop's origin, since 0.6 minus and plus 0.45
            // gives those heights. It therefore clears a floor at the prop's base and still meets
            // walls and neighbouring props. The prop's own colliders are allowed, whether on the
            // object itself or on its children.
            for (engine::Collider* touched : physics.OverlapSphere(child->position() + Vector3(0, 0.6f, 0), 0.45f))
                EXPECT_TRUE(touched->transform().IsChildOf(*child) || &touched->transform() == child)
                    << "zone " << zone << ": " << name << " at " << child->localPosition().x << ","
                    << child->localPosition().z << " overlaps " << touched->gameObject().path();
        }
        EXPECT_EQ(placed, 5) << zone;
    }
}

// The gameplay scene with the weapon rig, the way the scene builder adds it.
void LoadGameplayWithWeapons(World& world) {
    world.RegisterScene(2, "Gameplay", [](World& w) {
        BuildGameplayScene(w);
        GameObject* body = w.Find("playerController");
        GameObject* camera = w.FindWithTag("MainCamera");
        engine::Transform* root = body ? body->transform().FindDeep("WeaponRoot") : nullptr;
        // The rig is added only when the body, the camera and the weapon root were all found, so a
        // renamed object leaves the scene without weapons.
        if (body && camera && root) AddWeaponRig(w, *body, *camera, root->gameObject());
    });
    world.LoadScene(2);
}

TEST(RealPistol, HoldingFireWithThePistolKillsARealZombieInFrontOfThePlayer) {
    ASSERT_TRUE(game::Profiles::LoadContent());
    World world{engine::WorldConfig{.seed = 30}};
    // Written after the world exists and before the scene loads, so the scene's components find
    // the level type when they start.
    game::GameConfiguration::SetIntegerGameKeyValue("LevelType", 0);
    LoadGameplayWithWeapons(world);
    world.StepSeconds(2.5f);
    GameObject* player = world.Find("playerController");
    ASSERT_NE(player, nullptr);
    auto* selector = player->GetComponent<game::weaponselector>();
    ASSERT_NE(selector, nullptr);
    // The key is down for a single frame, which makes it one press. The wait after it gives the
    // weapon change time to finish before slot 1 is expected to be active.
    world.input().SetKey(engine::KeyCode::LeftBracket, true);
    world.Step(kFrame);
    world.input().SetKey(engine::KeyCode::LeftBracket, false);
    world.StepSeconds(1.5f);
    ASSERT_TRUE(selector->currentWeapons[1]);
    auto* pistol = selector->currentWeapons[1]->GetComponent<game::genericShooter>();
    ASSERT_NE(pistol, nullptr);
    ASSERT_TRUE(selector->currentWeapons[1]->activeInHierarchy());
    EXPECT_EQ(pistol->profile, game::Profiles::Get().weapon("pistol"));

    const Vector3 facing = player->transform().forward();
    // Dropping the height keeps the zombie level with the player even if the view is tilted, and
    // normalising afterwards makes the distance exactly 5. The negated direction turns the zombie
    // to face the player.
    const Vector3 ahead = Vector3(facing.x, 0, facing.z).normalized();
    GameObject& zombie = *world.Instantiate(OrdinaryZombies()[0], player->transform().position() + ahead * 5,
                                            engine::Quaternion::LookRotation(ahead * -1.0f));
    world.Step(kFrame);
    auto& damage = *zombie.GetComponent<game::DamageManager>();
    ASSERT_GT(damage.hp, 0);
    world.input().SetButton("Fire1", true);
    // The loop stops at the kill or after 600 frames, so a pistol that misses ends in a failed
    // check and not in an endless test.
    for (int frame = 0; frame < 600 && damage.hp > 0; ++frame) world.Step(kFrame);
    world.input().SetButton("Fire1", false);
    EXPECT_LE(damage.hp, 0) << "the pistol's shots killed it";
    EXPECT_FALSE(zombie.activeSelf()) << "replaced by its ragdoll";
}

}  // namespace
}  // namespace content
