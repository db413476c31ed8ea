/*
 * Turns one kill into stored experience and collectables. RewardSetup stores the experience, then
 * calls GetProbabilityValue once per kind; each call writes that kind's flag, earned and total
 * keys and returns the amount for the lasting balance. SetTexts comes last because it reads the
 * totals back from storage, not from the draws. Start has to find the player for the counters to
 * show anything, but the booking itself works without them.
 */
#include "game/gameplay/EnemyRewards.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/playercontroller.h"

namespace game {

namespace {

/// One kind's amounts, the upper ends of its min and mid bands of r in 0 … 100, and its keys.
struct RewardTable {
    // The order here is min, mid, max, while the component declares min, max, mid. The tables
    // below are filled by position, so a swapped pair would compile and pay wrong amounts.
    int min, mid, max;
    int lastMin, lastMid;
    const char* flagKey;
    const char* earnedKey;
    const char* totalKey;
};

// Reads the stored value afresh, so it has to run after the key was written. An unset counter is
// skipped.
void ShowNumber(const engine::Handle<engine::Text>& text, const char* key) {
    if (text) text->text = std::to_string(GameConfiguration::GetIntegerGameKeyValue(key));
}

}  // namespace

void EnemyRewards::Start() {
    playercontroller* player = playercontroller::instance.get();
    // Without a player the counters keep what they held, and nothing looks for the player again
    // later.
    if (!player) return;
    shardsCounter = player->shardsCounter;
    travelPointsCounter = player->travelCounter;
    fragmentsCounter = player->fragmentCounter;
    blueprintsCounter = player->bleuprintsCounter;
}

int EnemyRewards::GetProbabilityValue(Rewards rewardType) {
    // The upper bound is exclusive: 101 possible values, 0 to 100.
    const int r = random().range(0, 101);
    log().info("Random value: " + std::to_string(r));
    RewardTable t{};
    switch (rewardType) {
        case Rewards::Shards:
            t = {minShards, midShards, maxShards, 79, 94, "Shards_true", "Shards_earned", "Shards_total"};
            break;
        case Rewards::TravelPoints:
            // The total key is spelt "Travel_total", unlike the "Travelpoints_" of the other two.
            // SetTexts reads the same spelling, so change both together.
            t = {minTravelPoints,     midTravelPoints,       maxTravelPoints, 89, 94,
                 "Travelpoints_true", "Travelpoints_earned", "Travel_total"};
            break;
        case Rewards::Fragments:
            t = {minFragments, midFragments,     maxFragments,       69,
                 89,           "Fragments_true", "Fragments_earned", "Fragments_total"};
            break;
        case Rewards::BluePrints:
            t = {minBlueprints,     midBlueprints,       maxBlueprints,     89, 96,
                 "Blueprints_true", "Blueprints_earned", "Blueprints_total"};
            break;
        // Returning before the writes below keeps the empty key pointers of `t` from being used.
        default: return 0;
    }
    // Both band ends are inclusive. For shards, r = 79 pays min, 80 to 94 pay mid and 95 to 100
    // pay max, which is 80, 15 and 6 of the 101 values.
    const int amount = r <= t.lastMin ? t.min : (r <= t.lastMid ? t.mid : t.max);
    // The flag is set even when the amount drawn is 0.
    GameConfiguration::SetIntegerGameKeyValue(t.flagKey, 1);
    // "Earned" is overwritten and holds just the latest draw, while "total" below grows with each
    // one. Whoever needs this kill's amount must read it before the next draw of the same kind.
    GameConfiguration::SetIntegerGameKeyValue(t.earnedKey, amount);
    GameConfiguration::SetIntegerGameKeyValue(t.totalKey,
                                              GameConfiguration::GetIntegerGameKeyValue(t.totalKey) + amount);
    return amount;
}

void EnemyRewards::RewardSetup(bool headShot) {
    int xp = xpPerKill;
    // The upper bound is exclusive here too, so a headshot adds 2 to 7: with xpPerKill 10 it pays
    // 12 to 17.
    if (headShot) xp += random().range(2, 8);
    const std::string xpKey = GameConfiguration::gamePlayerXPKey;
    GameConfiguration::SetIntegerGameKeyValue(xpKey, GameConfiguration::GetIntegerGameKeyValue(xpKey) + xp);
    log().info("XP Now: " + std::to_string(GameConfiguration::GetIntegerGameKeyValue(xpKey)));

    // This call adds the amount to the balance, unlike SetIntegerGameKeyValue above, which needs
    // the old value read and added by hand.
    GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::playerShards,
                                                      GetProbabilityValue(Rewards::Shards));
    GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::playerTravelPoints,
                                                      GetProbabilityValue(Rewards::TravelPoints));
    GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::playerFragments,
                                                      GetProbabilityValue(Rewards::Fragments));
    GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::playerBlueprints,
                                                      GetProbabilityValue(Rewards::BluePrints));
    SetTexts();
}

void EnemyRewards::SetTexts() {
    ShowNumber(shardsCounter, "Shards_total");
    ShowNumber(travelPointsCounter, "Travel_total");
    ShowNumber(blueprintsCounter, "Blueprints_total");
    ShowNumber(fragmentsCounter, "Fragments_total");
}

void EnemyRewards::Fields(engine::FieldVisitor& v) {
    v.field("xpPerKill", xpPerKill);
    v.field("minShards", minShards);
    v.field("maxShards", maxShards);
    v.field("midShards", midShards);
    v.field("minTravelPoints", minTravelPoints);
    v.field("maxTravelPoints", maxTravelPoints);
    v.field("midTravelPoints", midTravelPoints);
    v.field("minBlueprints", minBlueprints);
    v.field("maxBlueprints", maxBlueprints);
    v.field("midBlueprints", midBlueprints);
    v.field("minFragments", minFragments);
    v.field("maxFragments", maxFragments);
    v.field("midFragments", midFragments);
    v.field("hasShards", hasShards);
    v.field("shardsCounter", shardsCounter);
    v.field("travelPointsCounter", travelPointsCounter);
    v.field("blueprintsCounter", blueprintsCounter);
    v.field("fragmentsCounter", fragmentsCounter);
    v.op("RewardSetup", this, &EnemyRewards::RewardSetup);
    v.op("GetProbabilityValue", this, &EnemyRewards::GetProbabilityValue);
    v.op("SetTexts", this, &EnemyRewards::SetTexts);
}

}  // namespace game
