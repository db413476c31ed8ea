#pragma once
// The platform back end of headless runs and tests: nothing leaves the process, every call is
// recorded so a test can read what the game asked for.
#include <string>
#include <vector>

#include "engine/services/Platform.h"

namespace engine {

class PlatformHeadless : public Platform {
public:
    void OpenURL(std::string_view url) override { openedUrls_.emplace_back(url); }
    void Quit() override { ++quits_; }
    void Vibrate() override { ++vibrations_; }

    /// Every address opened, oldest first.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    int quits() const { return quits_; }
    int vibrations() const { return vibrations_; }

private:
    std::vector<std::string> openedUrls_;
    int quits_ = 0;
    int vibrations_ = 0;
};

}  // namespace engine
