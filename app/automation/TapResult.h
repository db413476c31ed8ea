#pragma once
// What a tap on a UI object did, as reported by the UI hook the automation server delegates to.
#include <string>

namespace app {

struct TapResult {
    bool tapped = false;
    /// Why nothing was tapped (disabled, not interactable, hidden, covered, not on a canvas).
    std::string reason;
};

}  // namespace app
