#pragma once
// Remembers which entry of a data asset first used a value, so a loader can say "already used
// by profiles[0]" when a later entry repeats it.
#include <map>
#include <string>

namespace game {

class FirstUse {
public:
    /// Empty when `value` is new (it is then recorded for `entry`); otherwise the entry that
    /// used it first.
    std::string claim(const std::string& value, const std::string& entry) {
        auto [it, inserted] = first_.emplace(value, entry);
        return inserted ? std::string() : it->second;
    }
    bool contains(const std::string& value) const { return first_.count(value) != 0; }

private:
    std::map<std::string, std::string> first_;
};

}  // namespace game
