// Whole levels played by the bot on the real arenas: no zombie leaves the walkable area, so
// none holds a spawn slot from outside the walls, and every level comes to its end.
#include <cmath>
#include <string>

#include "E2eLevel.h"
#include "content/scenes/ZoneArenas.h"
#include "engine/core/World.h"

namespace app::e2e {
namespace {

constexpr int kBonusZone = 0;
constexpr int kSurvivalZone = 4;

struct Escapes {
    int frames = 0;
    std::string first;
};

// Watches that every zombie stands on the floor within the arena's walls.
std::function<void(engine::World&)> WatchInside(int zone, Escapes& out) {
    return [zone, &out](engine::World& world) {
        const engine::Vector3 centre = content::ArenaCentre(zone);
        bool outside = false;
        for (engine::GameObject* zombie : world.FindGameObjectsWithTag("Enemy")) {
            const engine::Vector3 p = zombie->transform().position() - centre;
            if (std::abs(p.x) < content::kArenaHalf && std::abs(p.z) < content::kArenaHalf && p.y > -0.5f) continue;
            outside = true;
            if (out.first.empty())
                out.first = zombie->name() + " at " + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                            std::to_string(p.z) + " after " + std::to_string(world.time().timeSinceLevelLoad) + " s";
        }
        out.frames += outside;
    };
}

TEST(ZombiesInTheArena, BonusZombiesStayWithinTheStreetWallsUntilTheCountdownEnds) {
    for (uint64_t seed : {1u, 4u}) {
        Escapes escapes;
        Played run = Play({.level = AutoplayLevel::Bonus, .seed = seed, .watch = WatchInside(kBonusZone, escapes)});
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + DescribeOutcome(run.outcome));
        EXPECT_EQ(run.outcome.result, LevelResult::Won);
        EXPECT_EQ(escapes.frames, 0) << escapes.first;
    }
}

class StageZone : public testing::TestWithParam<int> {};

// Stage zombies walk by root motion towards the player: they round the tombstones, shelves and
// cars on their way instead of walking through them or pressing into them for good.
TEST_P(StageZone, ZombiesReachThePlayerAroundThePropsAndTheLevelIsWon) {
    Escapes escapes;
    Played run = Play(
        {.level = AutoplayLevel::Stage, .zone = GetParam(), .seed = 2, .watch = WatchInside(GetParam(), escapes)});
    SCOPED_TRACE(DescribeOutcome(run.outcome));
    EXPECT_EQ(run.outcome.result, LevelResult::Won);
    EXPECT_EQ(escapes.frames, 0) << escapes.first;
}

INSTANTIATE_TEST_SUITE_P(EveryZone, StageZone, testing::Range(0, 5));

class SurvivalSeed : public testing::TestWithParam<uint64_t> {};

TEST_P(SurvivalSeed, EveryZombieStaysInTheGraveyardAndTheLevelIsWon) {
    Escapes escapes;
    Played run = Play(
        {.level = AutoplayLevel::Survival, .seed = GetParam(), .watch = WatchInside(kSurvivalZone, escapes)});
    SCOPED_TRACE(DescribeOutcome(run.outcome));
    EXPECT_EQ(run.outcome.result, LevelResult::Won);
    EXPECT_EQ(run.outcome.kills, 30);
    EXPECT_EQ(escapes.frames, 0) << escapes.first;
}

INSTANTIATE_TEST_SUITE_P(TenSeeds, SurvivalSeed, testing::Range<uint64_t>(1, 11));

}  // namespace
}  // namespace app::e2e
