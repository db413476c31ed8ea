#pragma once
// The player's name as stored under "playerName" and shown by the top bar and the profile
// screen. Whatever the store holds (typed text, an old save, an outside write) goes through
// Clean before it is stored or drawn: invalid UTF-8 and control characters are dropped, runs of
// spaces become one, the ends are trimmed and the name is cut to kMaxLength characters, which
// fit the top bar at its font size.
#include <string>
#include <string_view>

namespace game {

struct PlayerName {
    static constexpr std::size_t kMaxLength = 16;
    /// Shown while no name is stored (or the stored one cleans to nothing).
    static inline const char* const kDefault = "Survivor";

    /// The name as it may be stored and drawn; empty when nothing printable is left.
    static std::string Clean(std::string_view raw);
    /// The stored name, cleaned, or kDefault.
    static std::string Stored();
};

}  // namespace game
