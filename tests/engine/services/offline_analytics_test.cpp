// The offline analytics client: one line per call, in memory and in a local file.
#include "engine/services/OfflineAnalytics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/store/TempDir.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// A file that cannot be opened gives an empty list, and the line break after the last record does
// not add an empty entry.
Lines ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    Lines out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Makes six calls that match the six expected lines below one for one and in order, so the two
// must change together.
void SetUpLikeTheGame(AnalyticsService& a) {
    a.setCollectionEnabled(true);
    a.setUserProperty(AnalyticsNames::UserPropertySignUpMethod, "Google");
    a.setUserId("liiu_mniq_893");
    a.setMinimumVisitDuration(10);
    a.setVisitTimeout(1800);
    a.logEvent(AnalyticsNames::EventLogin);
}

const Lines kSetUpLines{"collection enabled",    "user_property sign_up_method=Google",
                        "user_id liiu_mniq_893", "minimum_visit_duration 10",
                        "visit_timeout 1800",    "event login"};

TEST(OfflineAnalytics, EveryCallBecomesOneLineInMemoryAndInTheFile) {
    test::TempDir dir;
    // The test does not create the nested folders, so the client has to. The file is read while
    // the client still exists, so lines must reach it without waiting for destruction.
    const auto path = dir / "nested/zedline/analytics.log";
    OfflineAnalytics analytics({.logPath = path});
    SetUpLikeTheGame(analytics);
    EXPECT_EQ(analytics.lines(), kSetUpLines);
    EXPECT_EQ(ReadLines(path), kSetUpLines);
}

// Each client is a temporary that dies at the end of its statement, so the second one opens a file
// that already has content and must not truncate it.
TEST(OfflineAnalytics, ALaterRunAppendsToTheSameFile) {
    test::TempDir dir;
    const auto path = dir / "analytics.log";
    { OfflineAnalytics({.logPath = path}).logEvent("first"); }
    { OfflineAnalytics({.logPath = path}).logEvent("second"); }
    EXPECT_EQ(ReadLines(path), (Lines{"event first", "event second"}));
}

TEST(OfflineAnalytics, WithoutAPathNothingIsWrittenButEverythingIsKept) {
    OfflineAnalytics analytics({.logPath = {}});
    SetUpLikeTheGame(analytics);
    EXPECT_EQ(analytics.lines(), kSetUpLines);
}

// Calls made while collection is off are dropped, not queued: switching it on again brings back
// neither the user id nor the login.
TEST(OfflineAnalytics, WhileCollectionIsDisabledOnlyTheSwitchIsRecorded) {
    OfflineAnalytics analytics({.logPath = {}});
    analytics.setCollectionEnabled(false);
    analytics.setUserId("someone");
    analytics.logEvent(AnalyticsNames::EventLogin);
    analytics.setCollectionEnabled(true);
    analytics.logEvent("back");
    EXPECT_EQ(analytics.lines(), (Lines{"collection disabled", "collection enabled", "event back"}));
}

// The break is turned into a space, which keeps the rule of one line per record that readers of
// the file depend on.
TEST(OfflineAnalytics, ALineBreakInsideAValueCannotStartAnotherRecord) {
    test::TempDir dir;
    OfflineAnalytics analytics({.logPath = dir / "analytics.log"});
    analytics.setUserProperty("name", "two\nlines");
    EXPECT_EQ(ReadLines(dir / "analytics.log"), Lines{"user_property name=two lines"});
}

TEST(OfflineAnalytics, AnUnwritableFileIsReportedOnceAndTheLinesStayInMemory) {
    test::TempDir dir;
    // An ordinary file takes the name the log's folder would need, so the folder cannot be made.
    // Six calls then fail to write, but only one report is logged.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    Log log;
    OfflineAnalytics analytics({.logPath = dir / "blocker/analytics.log"}, &log);
    SetUpLikeTheGame(analytics);
    EXPECT_EQ(log.count("Analytics log could not be written"), 1u);
    EXPECT_EQ(analytics.lines(), kSetUpLines);
}

TEST(OfflineAnalytics, TheDefaultFileLivesInTheUsersDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable. The old value is put back before the checks, so a failure cannot leak the change
    // into other tests.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    const auto path = DefaultAnalyticsLogPath();
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, std::filesystem::path("/srv/data/zedline/analytics.log"));
    EXPECT_EQ(OfflineAnalyticsSettings{}.logPath.filename(), "analytics.log");
}

}  // namespace
}  // namespace engine
