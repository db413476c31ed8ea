#pragma once
// What a chest holds: drawn when it opens, three chances in four cash, else gold, each from
// its chest's half-open range (silver 100 … 199 cash or 5 … 12 gold; golden 3000 … 4999 cash
// or 50 … 99 gold). No chest holds ("empty", 0).
#include <string>

#include "game/rewards/ChestType.h"

namespace engine {
class Random;
}

namespace game {

struct ChestGift {
    /// The key-store currency it pays: "dollars", "goldBar", or "empty".
    std::string key = "empty";
    int amount = 0;
};

ChestGift DrawChestGift(ChestType chest, engine::Random& random);

}  // namespace game
