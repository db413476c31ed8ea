#pragma once
// Small valid data assets that the loader and registry tests change one field at a time.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game::test {

/// Four zombie profiles: level 1, health 100, attack 6, multiply 0.5, three level steps.
nlohmann::json ZombieAsset();
/// assault: smg (unlocked, equipped), m64C; sniper: sniper; pistols: pistol (unlocked,
/// equipped), akimbo. Each with the three gameplay stats Power, Reload, Magazine.
nlohmann::json WeaponAsset();

/// One way to break an asset and the exact line the loader must give for it.
struct BrokenAsset {
    const char* what;
    std::function<void(nlohmann::json&)> change;
    const char* error;
};
/// gtest prints a failing case by its `what`.
inline void PrintTo(const BrokenAsset& c, std::ostream* os) { *os << c.what; }
/// The case's `what` as a test name.
std::string BrokenAssetName(const testing::TestParamInfo<BrokenAsset>& info);

}  // namespace game::test
