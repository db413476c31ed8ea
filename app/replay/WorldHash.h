#pragma once
// A fingerprint of a world's state after a frame, for replays: equal runs give equal hashes
// frame by frame, and the first unequal frame is where two runs part.
//
// Hashed, in this order (64-bit FNV-1a over the exact bits; floats are not rounded):
//   - the frame count, scaled time, time since level load, time scale, the active scene;
//   - the random generator's state;
//   - every active object in creation order: its name, world position and world rotation;
//   - on those objects, the fields named in `HashedFields()` of the components that have them
//     (health, wave and kill counters, ammo, barrel health, result payments, every UI text);
//   - every key-store key with its type and value.
// Inactive objects and objects waiting for destruction are left out; object references are
// hashed as the referenced object's name.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

/// Component type name -> the fields of it that go into the hash.
const std::map<std::string, std::vector<std::string>, std::less<>>& HashedFields();

uint64_t HashWorld(engine::World& world);

}  // namespace app
