/*
 * Passes command lines to ParseLaunchOptions and checks the options, message and exit code that
 * come back. A message means there is something to tell the user instead of a plain start: exit
 * code 0 goes with help and 2 with a usage error. Tests of valid input therefore first check that
 * no message is set.
 */
#include <gtest/gtest.h>

#include "app/launch/LaunchOptions.h"

namespace app {
namespace {

// Puts the program name in front, so tests list just the arguments after it. The vector is taken
// by value, and the caller's list stays unchanged.
ParsedLaunch Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zedline");
    return ParseLaunchOptions(args);
}

TEST(LaunchOptions, NoArgumentsOpensTheWindowWithDefaults) {
    auto p = Parse({});
    EXPECT_FALSE(p.message);
    EXPECT_FALSE(p.options.headless);
    EXPECT_FALSE(p.options.autoplay);
    EXPECT_EQ(p.options.width, 1280);
    EXPECT_EQ(p.options.seed, 1u);
}

TEST(LaunchOptions, AutoplayShowsInTheWindowUnlessHeadlessIsAsked) {
    auto p = Parse({"--autoplay", "survival", "--zone", "3", "--seed", "42"});
    // The message is dereferenced only when the assertion fails, which is exactly when there is
    // one.
    ASSERT_FALSE(p.message) << *p.message;
    EXPECT_FALSE(p.options.headless) << "a demo a player can watch";
    EXPECT_TRUE(Parse({"--headless", "--autoplay", "survival"}).options.headless);
    EXPECT_EQ(p.options.autoplay, AutoplayLevel::Survival);
    EXPECT_EQ(p.options.zone, 3);
    EXPECT_EQ(p.options.seed, 42u);
}

TEST(LaunchOptions, AnAutoplayedSurvivalTakesAHordeSize) {
    auto p = Parse({"--autoplay", "survival", "--horde", "200"});
    ASSERT_FALSE(p.message) << *p.message;
    EXPECT_EQ(p.options.horde, 200);
    // 0 stands for no horde size given. It cannot be confused with a request, because an explicit
    // --horde 0 is a usage error.
    EXPECT_EQ(Parse({"--autoplay", "survival"}).options.horde, 0);
}

// The autoplay level is required here: --record alone is among the usage errors below.
TEST(LaunchOptions, RecordingTakesAnAutoplayRunAndItsTimeLimit) {
    auto p = Parse({"--autoplay", "bonus", "--record", "run.jsonl", "--time-limit", "45"});
    ASSERT_FALSE(p.message) << *p.message;
    EXPECT_EQ(p.options.recordPath, "run.jsonl");
    EXPECT_EQ(p.options.timeLimit, 45.0f);
    EXPECT_EQ(p.options.autoplay, AutoplayLevel::Bonus);
}

// --replay switches headless on without the flag, and autoplay stays unset. Giving both --replay
// and --autoplay is refused.
TEST(LaunchOptions, AReplayRunsHeadlessWithoutAnAutoplayOfItsOwn) {
    auto p = Parse({"--replay", "tests/e2e/golden/bonus.jsonl"});
    ASSERT_FALSE(p.message) << *p.message;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.replayPath, "tests/e2e/golden/bonus.jsonl");
    EXPECT_FALSE(p.options.autoplay);
}

// Reading a name back must give the same level, so a new level needs both directions. Names are
// case-sensitive, which is why "Stage" is not recognised.
TEST(LaunchOptions, LevelNamesReadBackToTheirLevels) {
    for (auto level : {AutoplayLevel::Stage, AutoplayLevel::Bonus, AutoplayLevel::Survival})
        EXPECT_EQ(AutoplayLevelFromName(AutoplayLevelName(level)), level);
    EXPECT_FALSE(AutoplayLevelFromName("Stage"));
}

// Automation is switched on by the port alone, with no separate flag.
TEST(LaunchOptions, APortTurnsOnAutomation) {
    auto p = Parse({"--headless", "--automation-port", "5555"});
    EXPECT_TRUE(p.options.automation);
    EXPECT_EQ(p.options.automationPort, 5555);
}

TEST(LaunchOptions, BadValuesAreUsageErrorsNotCrashes) {
    // The first entry spells out its type because the loop has to deduce the element type, which
    // bare braces cannot supply. Besides malformed values, the list holds options that are valid
    // alone but not together, such as a horde in a stage level, and numbers out of range, such as
    // port 70000, above the highest possible 65535.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--autoplay", "chess"},
                                         {"--zone", "9"},
                                         {"--width", "-4"},
                                         {"--seed", "x"},
                                         {"--no-such-flag"},
                                         {"--automation-port", "70000"},
                                         {"--record", "run.jsonl"},
                                         {"--replay", "a.jsonl", "--autoplay", "stage"},
                                         {"--autoplay", "stage", "--record", "a", "--replay", "b"},
                                         {"--time-limit", "0"},
                                         {"--autoplay", "stage", "--horde", "50"},
                                         {"--horde", "50"},
                                         {"--autoplay", "survival", "--horde", "0"},
                                         {"--autoplay", "survival", "--horde", "5000"}}) {
        auto p = Parse(bad);
        ASSERT_TRUE(p.message) << bad[0];
        EXPECT_EQ(p.exitCode, 2) << bad[0];
    }
}

TEST(LaunchOptions, HelpListsTheOptions) {
    auto p = Parse({"--help"});
    ASSERT_TRUE(p.message);
    // Help sets a message like an error does, so the exit code is what tells them apart.
    EXPECT_EQ(p.exitCode, 0);
    for (const char* option : {"--headless", "--autoplay", "--horde", "--save", "--screenshot", "--automation-port",
                               "--record", "--replay", "--time-limit"})
        EXPECT_NE(p.message->find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace app
