// Where the save goes by default.
#include "engine/store/SavePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string because setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // An old value that was empty is restored as empty, and only a variable that was missing
        // is unset.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    // A copy would restore the variable a second time, when the copy ended.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the test passes literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct SavePathCase {
    // nullopt unsets the variable while "" sets it to an empty string; both fall back to HOME, as
    // a relative path does.
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

TEST(DefaultSavePath, FollowsTheXdgDataHomeThenHomeThenTheWorkingFolder) {
    const SavePathCase cases[] = {
        {"/data/me", "/home/me", "/data/me/zedline/save.db"},
        {std::nullopt, "/home/me", "/home/me/.local/share/zedline/save.db"},
        {"", "/home/me", "/home/me/.local/share/zedline/save.db"},
        {"relative/data", "/home/me", "/home/me/.local/share/zedline/save.db"},
        {"/data/me", std::nullopt, "/data/me/zedline/save.db"},
        {std::nullopt, std::nullopt, "zedline/save.db"},
    };
    for (const SavePathCase& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultSavePath(), std::filesystem::path(c.expected))
            << "XDG_DATA_HOME=" << c.xdgDataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

}  // namespace
}  // namespace engine
