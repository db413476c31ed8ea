// Soldiers in the real gameplay scene where the plain reading goes wrong: no target, a single
// point to pick from, death without a ragdoll, a push with no direction, steady fire, empty
// patterns and delay pairs.
#include <cmath>
#include <set>

#include "SoldierScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/ai/AIController.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"

namespace content::test {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::AIController;
using Behave = AIController::Behave;

// Puts soldiers into settings the scene does not give them and checks that their routines still
// run. A test takes references to its soldiers, thins the scene with KeepOnly, changes public
// fields, and where set-up matters steps 1.2 s before it calls Alert. Behaviour depends on random
// times and picks, so the longer tests step many frames and record which states were seen, instead
// of expecting one at a given moment.
class SoldierFaults : public SoldierScene {
protected:
    void SetUp() override { Load(); }

    // The index is not checked; the squad has three enemies, so 0 to 2 are valid. The reference is
    // to the soldier itself and outlives the temporary list, and tests take it before KeepOnly
    // changes who is in the scene.
    AIController& Enemy(int i) { return *Soldiers("NPC")[i]; }
    AIController& Ally() { return *Soldiers("PlayerFriend")[0]; }
    /// Bullets in flight.
    int Bullets() { return Count("bullet"); }
};

TEST_F(SoldierFaults, ASoldierWithNobodyToFightHasNoTargetAndStandsAndLooks) {
    AIController& ally = Ally();
    KeepOnly({&ally});
    // An empty candidate list must give null, not an access to a first element that does not
    // exist.
    EXPECT_EQ(ally.GetTargetPlayer({}), nullptr);
    Step(10);
    EXPECT_FALSE(ally.target);
    EXPECT_FALSE(ally.GetAlert);
    EXPECT_EQ(ally.CurrentBehave, Behave::STANDING);
    EXPECT_FALSE(ally.Anim->GetBool("IsShoot"));
    // FireBurst holds the rounds left and falls as the soldier fires, so a full magazine after 10
    // s shows that it did not shoot.
    EXPECT_EQ(ally.FireBurst, ally.FireClipSize);
}

TEST_F(SoldierFaults, AnAllyDropsATargetThatDiedAndTakesTheNextOne) {
    AIController& first = Enemy(0);
    AIController& second = Enemy(1);
    AIController& ally = Ally();
    KeepOnly({&first, &second, &ally});
    // The enemies lose their targets so that they have nobody to fight, and the ally is given its
    // target by hand, so the test starts from a known pairing.
    first.target.reset();
    second.target.reset();
    ally.target = &first.gameObject();
    first.damageHit(10000);
    ASSERT_TRUE(first.dead);
    // A dead soldier's object can stay in the world, so a handle that still resolves does not mean
    // a living target. Within these 5 s the ally has to notice the death and pick again.
    Step(5);
    EXPECT_EQ(ally.target.get(), &second.gameObject());
}

TEST_F(SoldierFaults, ASoldierPickingAtRandomFromOneCoverAndOneAlertPointDoesNotHang) {
    AIController& tactical = Enemy(1);
    ASSERT_EQ(tactical.TypeOfEnemies, AIController::Enemies::Tactical);
    KeepOnly({&tactical});
    // Its points behind the shelves, out of the player's sight: it fires, then runs for cover.
    PlaceSoldier(tactical, Arena() + Vector3(-6, 0, 12), Arena() + Vector3(0, 0, -14));
    // The element is copied into the new list before the old contents are replaced, so reading
    // from the list being assigned is fine. One point remains, and index 0 is the sole valid pick.
    tactical.AlertPoints = {tactical.AlertPoints.back()};
    tactical.CoverPoints = {tactical.CoverPoints.front()};
    // Picking at random until the result differs from the current point would never end with a
    // single point. Such a loop would show up as a Step that does not return, not as a failed
    // expectation.
    tactical.RandomAlertPoint = true;
    tactical.RandomCoverPoint = true;
    tactical.AttackCoverThenAttack = true;
    Step(1.2f);
    Alert(tactical);
    std::set<Behave> seen;
    // 40 s at 60 frames a second, long enough for the soldier to fire and then go for cover.
    for (int i = 0; i < 40 * 60; ++i) {
        world.Step(kFrame);
        seen.insert(tactical.CurrentBehave);
    }
    EXPECT_TRUE(seen.count(Behave::TacticalShoot));
    EXPECT_TRUE(seen.count(Behave::TacticalMove)) << "it reached the cover part of its routine";
    // With one entry in each list, an index other than 0 would point past its end.
    EXPECT_EQ(tactical.CurrentCoverPoint, 0);
    EXPECT_EQ(tactical.runningIndex, 0);
}

TEST_F(SoldierFaults, ATacticalExpertWalksItsFiringPointsInTurnAndReloadsWhenItsMagazineIsOut) {
    AIController& expert = Enemy(2);
    KeepOnly({&expert});
    PlacePlayer(Arena() + Vector3(0, 0.05f, -15), Arena());
    PlaceSoldier(expert, Arena() + Vector3(-4, 0, -6), Arena() + Vector3(0, 0, -15));
    // Set before the 1.2 s of set-up, along with the magazine and the points, so the soldier
    // starts its routine with these values.
    expert.TypeOfEnemies = AIController::Enemies::TacticalExpert;
    expert.AlertPoints.clear();
    expert.FireTime = {2, 3};
    // A magazine of two is soon empty, so a reload falls within the 40 s watched below.
    expert.FireClipSize = 2;
    expert.FireBurst = 2;
    expert.fireRate = 0.5f;
    GameObject& points = world.CreateObject("FiringPoints");
    // One point lies 4 m west of the arena's centre and one 4 m east. The soldier starts on the
    // west one, so it has to cross over and return to show that it takes them in turn.
    for (const Vector3& at : {Vector3(-4, 0, -6), Vector3(4, 0, -6)}) {
        GameObject& p = world.CreateObject("FiringPoint", &points);
        p.transform().setPosition(Arena() + at);
        expert.MoveWhileFire.emplace_back(&p);
    }
    Step(1.2f);
    Alert(expert);
    bool reachedEast = false, backWest = false, emptied = false, refilled = false;
    for (int i = 0; i < 40 * 60; ++i) {
        world.Step(kFrame);
        const float x = expert.transform().position().x - Arena().x;
        // The limit of 3 leaves a metre of tolerance before the point at 4, since the soldier need
        // not stop exactly on it.
        reachedEast |= x > 3;
        // Counts only after the east side was reached; the soldier starts at x -4, so a bare test
        // for x below -3 would be true at once.
        backWest |= reachedEast && x < -3;
        emptied |= expert.FireBurst <= 0;
        // The same ordering for the magazine: it starts full, 2 of 2, so a full magazine counts as
        // a reload only after it has been seen empty.
        refilled |= emptied && expert.FireBurst == expert.FireClipSize;
    }
    EXPECT_TRUE(reachedEast);
    EXPECT_TRUE(backWest);
    EXPECT_TRUE(refilled) << "an empty magazine is reloaded";
    EXPECT_LT(Player().hitpoints, Player().maxhitpoints) << "it fired at the player on the way";
}

TEST_F(SoldierFaults, ADeadSoldierWithoutARagdollStaysButNeverFiresAgain) {
    AIController& enemy = Enemy(2);
    KeepOnly({&enemy});
    PlacePlayer(Arena() + Vector3(0, 0.05f, -15), Arena() + Vector3(0, 0, -5));
    PlaceSoldier(enemy, Arena() + Vector3(0, 0, -5), Arena() + Vector3(0, 0, -15));
    enemy.AlertPoints.clear();
    // With no replacement body to spawn, death takes the path on which the soldier's own object
    // stays active, so its routine has to be stopped by something other than deactivation.
    enemy.deadReplacement = {};
    Step(1.2f);
    Alert(enemy);
    const int burst = enemy.FireBurst;
    // Waits for the first round to leave the magazine, so that the soldier dies in the middle of
    // firing and not while idle.
    for (int i = 0; i < 600 && enemy.FireBurst == burst; ++i) world.Step(kFrame);
    ASSERT_LT(enemy.FireBurst, burst) << "it was firing";

    enemy.damageHit(10000);
    ASSERT_TRUE(enemy.dead);
    const int left = enemy.FireBurst;
    Step(0.3f);  // a bullet already on its way lands
    const float health = Player().hitpoints;
    Step(10);
    EXPECT_TRUE(enemy.gameObject().activeInHierarchy());
    // An unchanged count rules out both further shots and a reload, since either would alter it.
    EXPECT_EQ(enemy.FireBurst, left);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(Player().hitpoints, health);
}

TEST_F(SoldierFaults, ASoldierKilledWhereItsAttackerStoodIsPushedWithoutNaN) {
    AIController& enemy = Enemy(2);
    KeepOnly({&enemy});
    Step(1.2f);
    // The attack is recorded at the soldier's own position with a zero direction. Normalising that
    // zero vector would divide zero by zero, and the resulting NaN would go into the ragdoll's
    // push.
    enemy.RecordAttack(enemy.transform().position(), Vector3::zero());
    enemy.damageHit(10000);
    ASSERT_TRUE(enemy.deadRagdoll);
    // A second of simulation carries a bad push into the positions, where the finite checks below
    // can find it.
    Step(1);
    for (const auto& part : enemy.deadRagdoll->transform().children()) {
        const Vector3 p = part->position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << part->gameObject().name();
    }
}

TEST_F(SoldierFaults, UnderSteadyFireOnItsSquadASoldierStillGoesThroughItsRoutine) {
    // The chief's routine aims for 4 … 6 s and then stands down to reload; hits on a squad mate
    // every quarter second must not restart it.
    AIController& chief = Enemy(2);
    AIController& mate = Enemy(0);
    chief.TypeOfEnemies = AIController::Enemies::Chief;
    chief.AlertPoints.clear();
    KeepOnly({&chief, &mate});
    // The mate takes at most 48 hits of one point, so with this much health it survives and the
    // alarm goes on for the whole test.
    mate.Health = 1e6f;
    Step(1.2f);
    Alert(chief);
    Alert(mate);
    bool stoodDown = false;
    // 48 rounds of 15 frames, a quarter second each, make 12 s. That is twice the longest aiming
    // time of 6 s, so a chief that is not restarted has time to stand down.
    for (int i = 0; i < 12 * 4 && !stoodDown; ++i) {
        mate.damageHit(1);
        for (int f = 0; f < 15; ++f) {
            world.Step(kFrame);
            // Looked at after each frame, because the state may be left again before the quarter
            // second is over.
            stoodDown |= chief.CurrentBehave == Behave::Select;
        }
    }
    EXPECT_TRUE(stoodDown);
}

TEST_F(SoldierFaults, EmptyPatternsAndDelayPairsAreReadAsNothingToWaitFor) {
    AIController& tactical = Enemy(1);
    KeepOnly({&tactical});
    // Stepping through an empty pattern invites an index past its end or a remainder by zero, so
    // these lists cover that case for several parts of the routine.
    tactical.Hide_And_Fire.clear();
    tactical.Up_Down.clear();
    tactical.CoverInOut.clear();
    tactical.AttackDelay.clear();
    // A delay is normally a pair of limits. This one lacks its second value, and the fire time
    // below has its limits the wrong way round, 4 before 2.
    tactical.CoverDelay = {3};
    tactical.FireTime = {4, 2};
    // Switches on the routine that reads the emptied cover pattern; without it the TacticalCover
    // check would not exercise that list.
    tactical.isCoverInOut = true;
    Step(1.2f);
    Alert(tactical);
    std::set<Behave> seen;
    for (int i = 0; i < 20 * 60; ++i) {
        world.Step(kFrame);
        seen.insert(tactical.CurrentBehave);
    }
    EXPECT_TRUE(seen.count(Behave::TacticalShoot));
    EXPECT_TRUE(seen.count(Behave::TacticalCover)) << "the cover-in-and-out routine ran";
}

}  // namespace
}  // namespace content::test

namespace content::test {
namespace {

TEST_F(SoldierScene, FromTheThirdZoneOnEachStageLevelHasASquadOfDifferentTypesAndOneAlly) {
    // This test uses the base fixture, which loads nothing by itself. Zones count from 0, so 2 is
    // the third, and its squad is the one expected to be active below.
    Load(2);
    const auto& zones = game::WaveSystem::instance->zoneInfo;
    ASSERT_EQ(zones.size(), 5u);
    for (std::size_t z = 0; z < zones.size(); ++z) {
        SCOPED_TRACE("zone " + std::to_string(z));
        int enemies = 0, allies = 0;
        std::set<AIController::Enemies> types;
        for (const auto& soldier : zones[z].soldiers) {
            ASSERT_TRUE(soldier);
            EXPECT_EQ(soldier->transform().parent(), nullptr) << "a soldier is a root: its tag is its side";
            auto* ai = soldier->GetComponent<AIController>();
            ASSERT_NE(ai, nullptr);
            if (soldier->CompareTag("NPC")) {
                ++enemies;
                types.insert(ai->TypeOfEnemies);
                EXPECT_EQ(ai->target.get(), world.FindWithTag("Player"));
            } else {
                EXPECT_EQ(soldier->tag(), "PlayerFriend");
                ++allies;
            }
            // Only the level's own squad is out.
            EXPECT_EQ(soldier->activeSelf(), z == 2);
        }
        // The first two zones must have no soldiers, so the squad limits below do not apply to
        // them.
        if (z < 2) {
            EXPECT_EQ(enemies + allies, 0);
            continue;
        }
        EXPECT_GE(enemies, 3);
        EXPECT_LE(enemies, 5);
        // The set drops duplicates, so the sizes agree only if no two enemies share a type: four
        // enemies with one type repeated would give 3 against 4.
        EXPECT_EQ(static_cast<int>(types.size()), enemies);
        EXPECT_EQ(allies, 1);
    }
}

}  // namespace
}  // namespace content::test
