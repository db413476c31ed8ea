// The rocket launcher in the real gameplay scene: where it stands, the rocket it fires at the
// player, and what an enemy's blast does to each side.
#include "SoldierScene.h"
#include "engine/core/World.h"
#include "game/ai/AIController.h"
#include "game/gameplay/Blast.h"
#include "game/gameplay/playercontroller.h"
#include "game/gameplay/rocket.h"

namespace content::test {
namespace {

using engine::Vector3;
using game::AIController;
using Type = AIController::Enemies;

class RocketSoldier : public SoldierScene {
protected:
    // Returns the first launcher among the soldiers tagged "NPC", or null when the squad has none,
    // as in zone 2.
    AIController* Launcher() {
        for (AIController* soldier : Soldiers("NPC"))
            if (soldier->TypeOfEnemies == Type::rocketLauncher) return soldier;
        return nullptr;
    }
};

// One zone and the number of launchers its squad must have; 0 is a valid expectation.
struct ZoneSquad {
    int zone;
    int launchers;
};

class RocketSoldierZones : public RocketSoldier, public ::testing::WithParamInterface<ZoneSquad> {};

TEST_P(RocketSoldierZones, FromZoneThreeOnTheSquadHasOneRocketLauncherWhoseShotsAreRockets) {
    Load(GetParam().zone);
    int launchers = 0;
    for (AIController* soldier : Soldiers("NPC")) {
        if (soldier->TypeOfEnemies != Type::rocketLauncher) continue;
        ++launchers;
        // The shot is made only to inspect its components. No frame runs before it is destroyed,
        // so it neither flies nor explodes.
        engine::GameObject* shot = world.Instantiate(soldier->bullet, Arena() + Vector3(0, 30, 0), {});
        ASSERT_NE(shot, nullptr);
        auto* rocket = shot->GetComponent<game::rocket>();
        ASSERT_NE(rocket, nullptr);
        EXPECT_GT(rocket->playerDamage, 0);
        world.Destroy(shot);
    }
    EXPECT_EQ(launchers, GetParam().launchers);
}

// Zone 2 is the last zone without a launcher and zone 3 the first with one, so the pair pins the
// boundary. The lambda names the cases Zone2, Zone3 and Zone4.
INSTANTIATE_TEST_SUITE_P(Squads, RocketSoldierZones,
                         ::testing::Values(ZoneSquad{2, 0}, ZoneSquad{3, 1}, ZoneSquad{4, 1}),
                         [](const auto& info) { return "Zone" + std::to_string(info.param.zone); });

TEST_F(RocketSoldier, InSightOfThePlayerItFiresARocketWhoseBlastHurtsThePlayerAndSparesItself) {
    Load(3);
    AIController* launcher = Launcher();
    ASSERT_NE(launcher, nullptr);
    // The lost hitpoints are put down to the launcher, so no other soldier may be there to shoot.
    KeepOnly({launcher});
    // Both stand at x = 4, the player at z = -15 and the launcher at z = -3, which puts them 12
    // units apart.
    PlacePlayer(Arena() + Vector3(4, 0.05f, -15), Arena() + Vector3(4, 0, -3));
    PlaceSoldier(*launcher, Arena() + Vector3(4, 0, -3), Arena() + Vector3(4, 0, -15));
    Step(1.2f);
    Alert(*launcher);
    const float before = Player().hitpoints;
    bool flew = false;
    // Runs at most 1800 frames and stops at the first change in hitpoints, so the damage measured
    // below is that of the first hit.
    for (int i = 0; i < 60 * 30 && Player().hitpoints == before; ++i) {
        world.Step(kFrame);
        // Collected on each frame, because the rocket may be gone by the time the damage shows.
        flew |= Count("Rocket") > 0;
    }
    EXPECT_TRUE(flew) << "the rocket is an object in flight";
    const float hurt = before - Player().hitpoints;
    EXPECT_GT(hurt, 0);
    EXPECT_LE(hurt, 120);
    EXPECT_GT(Count("RocketExplosion"), 0);
    EXPECT_FALSE(launcher->dead);
}

TEST_F(RocketSoldier, AnEnemysBlastHurtsThePlayerAndTheAllyByDistanceAndSparesTheEnemy) {
    Load(3);
    AIController* launcher = Launcher();
    AIController* ally = Soldiers("PlayerFriend")[0];
    KeepOnly({launcher, ally});
    PlacePlayer(Arena() + Vector3(0, 0.05f, -15), Arena());
    PlaceSoldier(*ally, Arena() + Vector3(4, 0, -15), Arena());
    // Ally and launcher stand 4 units to either side of the player, both about 6.4 from the centre
    // of the blast. With equal distances, the launcher's survival cannot come from being further
    // away.
    PlaceSoldier(*launcher, Arena() + Vector3(-4, 0, -15), Arena());
    Step(1.2f);
    const float player = Player().hitpoints, allyHealth = ally->Health;
    // 5 m in front of the three, all within reach.
    const Vector3 centre = Arena() + Vector3(0, 1, -10);
    game::ApplyBlast(world, centre, game::BlastSpec{10, 50, 0.5f, 1000, 120});
    // Measured from one unit above the player's position. At a distance of about 5 with a reach of
    // 10, the expected loss is 120 * (1 - 5 / 10), about 60.
    const float playerDistance = Vector3::Distance(Player().transform().position() + Vector3(0, 1, 0), centre);
    EXPECT_NEAR(player - Player().hitpoints, 120 * (1 - playerDistance / 10), 0.01f);
    EXPECT_LT(ally->Health, allyHealth);
    EXPECT_FALSE(launcher->dead) << "its own side is spared";
    EXPECT_FALSE(launcher->AlertForBomb);

    // A new baseline, since the first blast has already cost hitpoints; the next two blasts must
    // leave it untouched.
    const float after = Player().hitpoints;
    // The last value, the damage to the player, is left out here, and that alone sets this blast
    // apart from the first.
    game::ApplyBlast(world, centre, game::BlastSpec{10, 50, 0.5f, 1000});
    EXPECT_EQ(Player().hitpoints, after) << "the player's own explosives never hurt the player";
    // This blast does carry player damage, but its centre at z = 10 lies 25 units from the player,
    // beyond the reach of 10.
    game::ApplyBlast(world, Arena() + Vector3(0, 1, 10), game::BlastSpec{10, 50, 0.5f, 1000, 120});
    EXPECT_EQ(Player().hitpoints, after) << "out of reach";
}

}  // namespace
}  // namespace content::test
