// Soldiers in the real gameplay scene (a stage level of zone 2): bullets, hits, deaths and
// ragdolls, blasts, the ally's side, pause, and the continuous collision of a fast bullet.
#include <cmath>

#include "SoldierScene.h"
#include "content/scenes/SoldierTemplates.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ai/AIController.h"
#include "game/ai/EnemyLocator.h"
#include "game/gameplay/Blast.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/raycastfire.h"

namespace content::test {
namespace {

using engine::Vector3;
using game::AIController;

// Part looks this name up on the live soldier and FindDeep on its ragdoll, so both bodies need a
// bone with this exact name.
constexpr const char* kChest = "mixamorig:Spine2";

// Loads the scene before each test and hands over one enemy and the ally. Tests then thin the
// scene with KeepOnly, put the fighters at fixed spots around Arena(), and mostly let 1.2 s pass
// so that the soldiers' set-up is over before health is read or a shot is fired. Damage is checked
// as a difference from a value read after that point, because the soldiers bring their own health
// from the scene.
class SoldierCombat : public SoldierScene {
protected:
    // The counts are fatal assertions because the indexing below relies on them. If one fails,
    // GoogleTest skips the test body, so no test runs with a null enemy or ally.
    void SetUp() override {
        Load();
        ASSERT_EQ(Soldiers("NPC").size(), 3u);
        ASSERT_EQ(Soldiers("PlayerFriend").size(), 1u);
        enemy = Soldiers("NPC")[2];  // the Commandor
        ally = Soldiers("PlayerFriend")[0];
    }

    /// `soldier` alone in the open south half of the warehouse, facing the player 10 m away.
    void Duel(AIController& soldier) {
        KeepOnly({&soldier});
        // South is negative z: the player at -15 and the soldier at -5 are 10 m apart, and the
        // second argument of each call is the other's spot, so they face each other. A shot from
        // the player therefore travels towards positive z, which the ragdoll check relies on.
        PlacePlayer(Arena() + Vector3(0, 0.05f, -15), Arena() + Vector3(0, 0, -5));
        PlaceSoldier(soldier, Arena() + Vector3(0, 0, -5), Arena() + Vector3(0, 0, -15));
        // It holds its ground: no point to run to.
        soldier.AlertPoints.clear();
        soldier.CoverPoints.clear();
        Step(1.2f);  // its set-up has run
    }

    // Plain pointers into the loaded scene. They can still be read after a kill, because a soldier
    // that leaves a ragdoll is deactivated and not destroyed.
    AIController* enemy = nullptr;
    AIController* ally = nullptr;
};

TEST_F(SoldierCombat, AnEnemySoldiersBulletHitsThePlayerForItsDamageAndLosingAllHealthBringsTheFailurePanel) {
    Duel(*enemy);
    Alert(*enemy);
    const float before = Player().hitpoints;
    // Stops at the first frame in which health changes, so the difference below is the loss of
    // that one frame. The cap of 600 frames is 10 s at 60 frames a second; a soldier that never
    // hits fails the next check instead of looping forever.
    for (int i = 0; i < 600 && Player().hitpoints == before; ++i) world.Step(kFrame);
    EXPECT_FLOAT_EQ(before - Player().hitpoints, enemy->AttackDamage);
    // The damage comes from the scene's data, so the bounds pin the range it may have, while the
    // line above ties the player's loss to the actual value.
    EXPECT_GE(enemy->AttackDamage, 5);
    EXPECT_LE(enemy->AttackDamage, 9);

    // One point is less than the smallest damage allowed above, 5, so the next hit is fatal and
    // the player need not be worn down first.
    Player().hitpoints = 1;
    auto* hud = game::ZombieUIManager::instance.get();
    ASSERT_NE(hud, nullptr);
    // The panel handle is tested before it is dereferenced, here and again after the loop, so a
    // HUD without a panel ends in a failed assertion and not a crash.
    for (int i = 0; i < 900 && !(hud->gameFailPnl && hud->gameFailPnl->activeInHierarchy()); ++i) world.Step(kFrame);
    ASSERT_TRUE(hud->gameFailPnl);
    EXPECT_TRUE(hud->gameFailPnl->activeInHierarchy());
}

TEST_F(SoldierCombat, PlayerShotsLowerItsBarAndKillItIntoARagdollThatIsGoneAfterFifteenSeconds) {
    Duel(*enemy);
    auto* bar = enemy->GetComponent<game::EnemyLocator>();
    ASSERT_TRUE(bar && bar->Bar && bar->CG);
    EXPECT_FLOAT_EQ(bar->Bar->fillAmount(), 1);
    // Kept as a starting value, since the stored total need not begin at zero; the test cares
    // about the increase of one.
    const int kills = Key("TotalKills");

    ShootAt(Part(*enemy, kChest));
    EXPECT_LT(enemy->Health, enemy->totalhealth);
    EXPECT_FLOAT_EQ(bar->Bar->fillAmount(), enemy->Health / enemy->totalhealth);
    EXPECT_FLOAT_EQ(bar->CG->alpha, 1) << "a hit shows the bar";

    // Read before the fatal shots, to compare with where the ragdoll's chest ends up.
    const Vector3 diedAt = enemy->transform().position();
    // The dead check ends the shooting with the fatal hit, so no later shot goes to a deactivated
    // body. The cap of 40 turns a soldier that cannot be killed into a failed assertion.
    for (int shot = 0; shot < 40 && !enemy->dead; ++shot) ShootAt(Part(*enemy, kChest));
    ASSERT_TRUE(enemy->dead);
    // Exactly zero: damage beyond the remaining health must not leave a negative value.
    EXPECT_EQ(enemy->Health, 0);
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_EQ(Key("TotalKills"), kills + 1);
    ASSERT_TRUE(enemy->deadRagdoll);
    world.Step(kFrame);
    EXPECT_EQ(Count("EnemyHealthBar"), 0);
    EXPECT_EQ(Count("soldier_ragdoll"), 1);

    // Thrown away from the shooter (the player stands to the south).
    Step(0.3f);
    engine::Transform* chest = enemy->deadRagdoll->transform().FindDeep(kChest);
    ASSERT_NE(chest, nullptr);
    EXPECT_GT(chest->position().z, diedAt.z);

    // With the frame and the 0.3 s already stepped, this reaches about 14.3 s after death, when
    // the ragdoll must still be there. The next 1.5 s lead to about 15.8 s, when it must be gone,
    // so the two counts bracket the fifteen seconds.
    Step(14);
    EXPECT_EQ(Count("soldier_ragdoll"), 1);
    Step(1.5f);
    EXPECT_EQ(Count("soldier_ragdoll"), 0);
    // Asked again because removing the ragdoll must not count as another kill.
    EXPECT_EQ(Key("TotalKills"), kills + 1);
}

TEST_F(SoldierCombat, ABlastKillAddsNothingToTotalKillsAndAlertsTheSoldiersWhoHearIt) {
    AIController* near = Soldiers("NPC")[0];
    AIController* far = Soldiers("NPC")[1];
    KeepOnly({near, far});
    // The two stand 8 m apart on one line. The blast is set off at the first, so the second shows
    // that a blast is heard farther out than it kills.
    PlaceSoldier(*near, Arena() + Vector3(-3, 0, -8), Arena());
    PlaceSoldier(*far, Arena() + Vector3(5, 0, -8), Arena());
    Step(1.2f);
    const int kills = Key("TotalKills");
    // Limits the log search to lines written after this point, so an earlier alert cannot satisfy
    // it.
    const std::size_t mark = world.log().mark();

    game::ApplyBlast(world, near->transform().position() + Vector3(0, 1, 0), game::BlastSpec{3, 300, 1, 1000});
    EXPECT_TRUE(near->dead);
    EXPECT_TRUE(near->deadRagdoll);
    EXPECT_FALSE(far->dead);
    EXPECT_TRUE(far->AlertForBomb);
    EXPECT_EQ(Key("TotalKills"), kills);
    bool logged = false;
    for (const auto& line : world.log().since(mark)) logged |= line.text == "BombAlerted";
    EXPECT_TRUE(logged);

    // A second blast finds it dead already: one death, one ragdoll.
    game::ApplyBlast(world, near->transform().position() + Vector3(0, 1, 0), game::BlastSpec{3, 300, 1, 1000});
    world.Step(kFrame);
    // The count covers both blasts: a second death would have left a second ragdoll.
    EXPECT_EQ(Count("soldier_ragdoll"), 1);
}

TEST_F(SoldierCombat, AnAllyIsHurtOnlyByEnemyBullets) {
    KeepOnly({ally});
    PlaceSoldier(*ally, Arena() + Vector3(0, 0, -5), Arena() + Vector3(0, 0, -15));
    PlacePlayer(Arena() + Vector3(0, 0.05f, -15), Arena() + Vector3(0, 0, -5));
    Step(1.2f);
    const float health = ally->Health;

    // The arguments are the side (0 enemy, 1 friend), the target, the direction it comes from, the
    // distance and the damage. The damage of 20 is large enough that a wrongly accepted hit would
    // show in the exact comparison.
    FireBulletAt(1, Part(*ally, kChest), Vector3(1, 0, 0), 6, 20);
    Step(0.5f);
    EXPECT_EQ(ally->Health, health) << "a friend bullet";
    ShootAt(Part(*ally, kChest));
    EXPECT_EQ(ally->Health, health) << "the player's hit scan";
    game::ApplyBlast(world, ally->transform().position() + Vector3(0, 1, 0), game::BlastSpec{3, 300, 1, 1000});
    EXPECT_EQ(ally->Health, health) << "the player's explosives";
    EXPECT_FALSE(ally->dead);

    // The fraction tells truncation from rounding: 7.9 must cost 7, where rounding would cost 8.
    // This hit also proves that the ally can be hurt at all, so the unchanged health above means
    // something.
    FireBulletAt(0, Part(*ally, kChest), Vector3(1, 0, 0), 6, 7.9f);
    Step(0.5f);
    EXPECT_EQ(ally->Health, health - 7) << "an enemy bullet deals trunc(Damage)";
}

TEST_F(SoldierCombat, AFriendBulletHurtsAnEnemyButAnEnemyBulletDoesNot) {
    KeepOnly({enemy});
    PlaceSoldier(*enemy, Arena() + Vector3(0, 0, -5), Arena() + Vector3(0, 0, -15));
    // Without points to run to it holds its ground, as in Duel, so the three bullets find it where
    // it was placed.
    enemy->AlertPoints.clear();
    Step(1.2f);
    const float health = enemy->Health;
    FireBulletAt(0, Part(*enemy, kChest), Vector3(-1, 0, 0), 6, 20);
    Step(0.5f);
    EXPECT_EQ(enemy->Health, health);
    FireBulletAt(1, Part(*enemy, kChest), Vector3(-1, 0, 0), 6, 12.7f);
    Step(0.5f);
    EXPECT_EQ(enemy->Health, health - 12);
    FireBulletAt(1, Part(*enemy, "head"), Vector3(-1, 0, 0), 6, 12.7f);
    Step(0.5f);
    // The damage is truncated before it is doubled: 12.7 becomes 12 and then 24. Doubling first
    // would give 25.4 and so 25. With the chest hit the total loss is 36.
    EXPECT_EQ(enemy->Health, health - 12 - 24) << "the head part doubles what reaches it";
}

TEST_F(SoldierCombat, ABulletAtFullSpeedHitsAThinLimb) {
    KeepOnly({ally});
    PlaceSoldier(*ally, Arena() + Vector3(0, 0, -5), Arena() + Vector3(0, 0, 5));
    Step(1.2f);
    const float health = ally->Health;
    // From the side, 15 m out: 200 units/s is 4 units a step, far more than the arm is thick.
    engine::GameObject* bullet = FireBulletAt(0, Part(*ally, "armL"), Vector3(-1, 0, 0), 15, 9);
    ASSERT_NE(bullet, nullptr);
    Step(0.5f);
    // The loss is the full 9, taken once. Testing for overlap just at the places the bullet
    // reaches, 4 units apart, could step over the arm and leave health unchanged.
    EXPECT_EQ(ally->Health, health - 9);
}

TEST_F(SoldierCombat, ABulletThatHitsNothingIsGoneTwoSecondsAfterItsLaunch) {
    KeepOnly({});
    engine::GameObject* bullet = world.Instantiate(content::SoldierBullet(content::SoldierSide::Enemy),
                                                   Arena() + Vector3(0, 30, 0), engine::Quaternion::Euler(-90, 0, 0));
    ASSERT_NE(bullet, nullptr);
    // The handle turns false when the bullet is destroyed; the plain pointer would dangle and
    // could not be asked.
    engine::Handle<engine::GameObject> held(bullet);
    // The bullet must exist at 1.9 s and be gone at 2.1 s, which brackets its two-second life.
    Step(1.9f);
    EXPECT_TRUE(held);
    Step(0.2f);
    EXPECT_FALSE(held);
}

TEST_F(SoldierCombat, PauseFreezesSoldiersAndBullets) {
    AIController* patrol = Soldiers("NPC")[0];
    ASSERT_EQ(patrol->CurrentBehave, AIController::Behave::WALKING);
    KeepOnly({patrol});
    // It waits 3 … 4 s at a patrol point, then walks to the next.
    const Vector3 waiting = patrol->transform().position();
    // Ends when the first step of the walk is taken. The 600 frames are 10 s, well beyond the
    // longest wait of 4 s.
    for (int i = 0; i < 600 && patrol->transform().position() == waiting; ++i) world.Step(kFrame);
    Step(0.5f);
    ASSERT_NE(patrol->transform().position(), waiting) << "it walks its patrol";
    engine::GameObject* bullet = world.Instantiate(content::SoldierBullet(content::SoldierSide::Enemy),
                                                   Arena() + Vector3(0, 6, 0), engine::Quaternion::Euler(0, 90, 0));
    engine::Handle<engine::GameObject> held(bullet);
    world.Step(kFrame);

    world.setTimeScale(0);
    const Vector3 soldierAt = patrol->transform().position();
    const Vector3 bulletAt = bullet->transform().position();
    // Five seconds of frames is longer than the bullet's two-second life, so the handle check
    // below also shows that its lifetime stands still during the pause, not just its movement.
    Step(5);
    EXPECT_EQ(patrol->transform().position(), soldierAt);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->transform().position(), bulletAt);

    world.setTimeScale(1);
    // Kept short so that the bullet is still within its two seconds when its position is read
    // again.
    Step(0.2f);
    EXPECT_NE(patrol->transform().position(), soldierAt);
    EXPECT_NE(held->transform().position(), bulletAt);
}

}  // namespace
}  // namespace content::test

namespace content::test {
namespace {

TEST_F(SoldierCombat, AnEnemyBulletHurtsThePlayerByItsDamageUnrounded) {
    // With no soldier left to fire, a loss of health can come from nothing but the two bullets
    // below.
    KeepOnly({});
    PlacePlayer(Arena() + Vector3(0, 0.05f, -15), Arena());
    const float before = Player().hitpoints;
    engine::GameObject& body = Player().gameObject();
    FireBulletAt(0, body, Vector3(1, 0, 0), 8, 7.5f);
    Step(0.3f);
    // The player loses the whole 7.5, unlike a soldier, whose loss is truncated and would be 7
    // here.
    EXPECT_FLOAT_EQ(before - Player().hitpoints, 7.5f);
    FireBulletAt(1, body, Vector3(1, 0, 0), 8, 7.5f);
    Step(0.3f);
    // Still measured from the first reading: the total stays at 7.5, so the second bullet added
    // nothing.
    EXPECT_FLOAT_EQ(before - Player().hitpoints, 7.5f) << "a friend bullet spares the player";
}

}  // namespace
}  // namespace content::test
