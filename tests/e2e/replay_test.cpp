/*
 * Records bot runs in memory and checks that they are deterministic and that playback notices a
 * difference. Record plays a level through a recorder wrapped around the bot and returns the seed,
 * settings and frames. The tests then compare the frame hashes of separate runs, or hand a
 * recording to PlayBack, untouched or with one deliberate change.
 */
#include "E2eLevel.h"
#include "app/replay/ReplayCheck.h"
#include "app/replay/ReplayRecorder.h"

namespace app::e2e {
namespace {

// A bot run recorded from its first frame, stopped after `seconds` of the level.
Replay Record(AutoplayLevel level, uint64_t seed, float seconds, LevelOutcome* outcome = nullptr) {
    // Declared before the recorder that fills it, so it outlives the recorder.
    Replay replay;
    replay.seed = seed;
    replay.level = level;
    replay.timeLimit = seconds;
    std::unique_ptr<engine::World> world = FreshWorld(seed);
    AutoplayBot bot(*world);
    // The recorder stands in for the bot as the pilot of the run and also gets the bot's input
    // writer. Its frame time matches the 60 frames a second of the game.
    ReplayRecorder recorder(bot, bot.writer(), replay, 1.0f / 60.0f);
    engine::Result<LevelOutcome> run = RunLevel(*world, {.level = level, .timeLimit = seconds}, recorder);
    EXPECT_TRUE(run) << run.error();
    if (outcome && run) *outcome = *run;
    return replay;
}

// Comparing these lists also compares the number of frames, since vectors of different length are
// unequal.
std::vector<uint64_t> Hashes(const Replay& replay) {
    std::vector<uint64_t> out;
    for (const ReplayFrame& f : replay.frames) out.push_back(f.hash);
    return out;
}

TEST(Replays, TheSameSeedGivesTheSameOutcomeFrameForFrame) {
    LevelOutcome first, second, other;
    const Replay a = Record(AutoplayLevel::Bonus, 7, 40, &first);
    const Replay b = Record(AutoplayLevel::Bonus, 7, 40, &second);
    EXPECT_EQ(first, second) << DescribeOutcome(first) << "\n" << DescribeOutcome(second);
    EXPECT_EQ(Hashes(a), Hashes(b));
    const Replay c = Record(AutoplayLevel::Bonus, 8, 40, &other);
    EXPECT_NE(Hashes(a), Hashes(c)) << "another seed plays another game";
}

// One 12 second recording is made for the whole suite and shared by its tests. A test that needs a
// different replay changes its own copy, or the tests after it would see the change.
class RecordedStage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { recorded_ = new Replay(Record(AutoplayLevel::Stage, 5, 12)); }
    static void TearDownTestSuite() {
        delete recorded_;
        recorded_ = nullptr;
    }
    static Replay* recorded_;

    // The first frame after the level started that the bot wrote input for.
    static long FirstPlayedFrame(const Replay& replay) {
        // Skips the first 120 frames, 2 s at 60 a second: with a level start at frame 300 the
        // search begins at 420. Returns -1 if no later frame has input.
        for (long i = replay.levelStartFrame + 120; i < static_cast<long>(replay.frames.size()); ++i)
            if (!replay.frames[i].input.empty()) return i;
        return -1;
    }
};
Replay* RecordedStage::recorded_ = nullptr;

TEST_F(RecordedStage, PlaysBackMatchingEveryFrame) {
    const ReplayCheck check = PlayBack(*recorded_);
    EXPECT_TRUE(check.matches()) << DescribeCheck(check);
    EXPECT_EQ(check.framesPlayed, static_cast<long>(recorded_->frames.size()));
}

TEST_F(RecordedStage, AChangedInputIsReportedAtTheFrameItChanged) {
    Replay changed = *recorded_;
    const long at = FirstPlayedFrame(changed);
    ASSERT_GE(at, 0) << "the bot never acted";
    // Added after the bot's own input for that frame, which stays in place.
    changed.frames[at].input.emplace_back(AxisWrite{"Mouse X", 3.0f});
    const ReplayCheck check = PlayBack(changed);
    ASSERT_FALSE(check.matches());
    // firstDifference holds a value only when something differed, so the assertion above has to
    // come first.
    EXPECT_EQ(*check.firstDifference, at);
    EXPECT_EQ(check.scene, 2);
}

TEST_F(RecordedStage, AStartFromAnotherSaveIsReportedAtTheFirstFrame) {
    Replay changed = *recorded_;
    // A key no scene writes: the first-run defaults would overwrite a game key.
    changed.store["replay test key"] = int32_t{1};
    const ReplayCheck check = PlayBack(changed);
    ASSERT_FALSE(check.matches());
    // The saves differ before any input is played, so the report must name frame 0 and not some
    // later effect.
    EXPECT_EQ(*check.firstDifference, 0);
}

}  // namespace
}  // namespace app::e2e
