/*
 * Picks a chest's gift with two draws, first the currency and then the amount from that chest's
 * range for it.
 */
#include "game/rewards/ChestGift.h"

#include "engine/core/Random.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace {
struct Ranges {
    int cashMin, cashEnd, goldMin, goldEnd;
};
constexpr Ranges kSilver{100, 200, 5, 13};
constexpr Ranges kGolden{3000, 5000, 50, 100};
constexpr int kGiftDraws = 8;
constexpr int kLastCashDraw = 5;
}  // namespace

ChestGift DrawChestGift(ChestType chest, engine::Random& random) {
    if (chest != ChestType::Silver && chest != ChestType::Golden) return {};
    const Ranges& r = chest == ChestType::Silver ? kSilver : kGolden;
    // The draw gives 0 to 7; 0 to 5, six of the eight, pay cash, and 6 or 7 pay gold.
    if (random.range(0, kGiftDraws) <= kLastCashDraw)
        return {GameConfiguration::gameCashKey, random.range(r.cashMin, r.cashEnd)};
    return {GameConfiguration::gameGoldKey, random.range(r.goldMin, r.goldEnd)};
}

}  // namespace game
