/*
 * Derives which day can be claimed from two stored values, the last claimed day and the time of
 * that claim, compared with the world's clock. CheckRewards does this and leaves the answer in
 * availableReward and lastReward, which ClaimPrize and SecondsUntilNextReward then rely on, so it
 * has to run before them. ClaimPrize writes the two values, fires the day's payout event and runs
 * CheckRewards again.
 */
#include "game/rewards/DailyRewards.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/services/WallClock.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/economy/WeaponStoreKeys.h"

namespace game {

namespace {
constexpr double kSecondsPerDay = 86'400;
constexpr double kSecondsPerHour = 3'600;

void Cash(int amount) { Wallet::Credit(GameConfiguration::gameCashKey, amount); }
void Gold(int amount) { Wallet::Credit(GameConfiguration::gameGoldKey, amount); }

/// Owns `weapon` with the stored stats the weapon screens and controllers read.
void GrantWeapon(const std::string& weapon, int damage, int clip, int range) {
    GameConfiguration::SetIntegerGameKeyValue(WeaponStoreKeys::Owned(weapon), 1);
    GameConfiguration::SetIntegerGameKeyValue(WeaponStoreKeys::Damage(weapon), damage);
    GameConfiguration::SetIntegerGameKeyValue(WeaponStoreKeys::Clip(weapon), clip);
    GameConfiguration::SetIntegerGameKeyValue(WeaponStoreKeys::Range(weapon), range);
}
}  // namespace

void DailyRewards::Update() {
    if (isInitialized) timer = world().system<engine::WallClock>().Now();
}

void DailyRewards::Initialize() {
    timer = world().system<engine::WallClock>().Now();
    isInitialized = true;
}

// Changes only the members; the stored claim stays as it is until the next ClaimPrize overwrites
// it.
void DailyRewards::StartOver() {
    availableReward = 1;
    lastReward = 0;
}

void DailyRewards::CheckRewards() {
    if (!isInitialized) Initialize();
    timer = world().system<engine::WallClock>().Now();
    lastReward = store().getInt(LAST_REWARD);
    const std::string stored = store().getString(LAST_REWARD_TIME);
    if (stored.empty()) {
        StartOver();
        return;
    }
    const auto parsed = engine::DateTime::ParseIso8601(stored);
    if (!parsed) {
        log().warning("LastRewardTime \"" + stored + "\" is unreadable; the calendar starts again at day 1");
        StartOver();
        return;
    }
    if (lastReward < 0 || lastReward > RewardCount()) {
        log().warning("LastReward " + std::to_string(lastReward) + " is no day; the calendar starts again at day 1");
        StartOver();
        return;
    }
    lastRewardTime = *parsed;
    const double elapsed = timer.SecondsSince(lastRewardTime);
    log().info("Last claim was " + std::to_string(static_cast<long long>(elapsed / kSecondsPerHour)) + " hours ago.");
    if (elapsed < 0) {
        // The clock reads earlier than the claim: wait until it has passed the claim again.
        availableReward = 0;
        return;
    }
    // Whole 24-hour periods since the claim, not calendar dates. With day 3 claimed 30 hours ago,
    // 108000 / 86400 = 1.25 floors to 1 and day 4 is on offer; at 48 hours the result is 2 and the
    // calendar restarts.
    const double days = std::floor(elapsed / kSecondsPerDay);
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // After the last day there is no next one, so the walk wraps to day 1, and lastReward 0
        // makes the whole calendar unclaimed again.
        if (lastReward == RewardCount()) {
            StartOver();
        } else {
            availableReward = lastReward + 1;
            log().info("Player can claim prize " + std::to_string(availableReward));
        }
    } else {
        StartOver();
        log().info("Prize reset ");
    }
}

void DailyRewards::ClaimPrize(int day) {
    if (day < 1 || day > RewardCount()) {
        log().info("Cannot Claim reward #" + std::to_string(day) + "! Days run from 1 to " +
                   std::to_string(RewardCount()));
    } else if (day == availableReward) {
        // An availableReward of 0 cannot get here, because the range check has already refused day
        // 0. The claim is stored before the payout event runs, so whatever that event triggers
        // already finds it recorded.
        store().setInt(LAST_REWARD, availableReward);
        store().setString(LAST_REWARD_TIME, timer.ToIso8601());
        rewards[day - 1].rwd_OnClaimEvent.Invoke();
        log().info("Reward [" + std::to_string(rewards[day - 1].rwd_Value) + "] Claimed!");
        // Listeners run before the CheckRewards below, so they still see availableReward and
        // lastReward as they were before the claim.
        onClaimPrize.Invoke(day);
    } else if (lastReward < day) {
        log().info("Cannot Claim this reward! Can only claim reward #" + std::to_string(availableReward));
    } else {
        onPrizeAlreadyClaimed.Invoke(day);
        log().info("Reward already claimed. Try again tomorrow");
    }
    // After a claim this reads the new record back: no full day has passed, so availableReward
    // drops to 0 and lastReward becomes the claimed day. Asking for the same day again then ends
    // in the already-claimed branch.
    CheckRewards();
}

// Deletes the stored values only; the members keep the old state until CheckRewards runs.
void DailyRewards::Reset() {
    store().deleteKey(LAST_REWARD);
    store().deleteKey(LAST_REWARD_TIME);
}

// Measures from the lastRewardTime that CheckRewards loaded: 23 hours after the claim it returns
// 86400 - 82800 = 3600, and with the clock one hour before the claim, 90000.
double DailyRewards::SecondsUntilNextReward() {
    if (availableReward != 0 || !store().hasKey(LAST_REWARD_TIME)) return 0;
    const double elapsed = timer.SecondsSince(lastRewardTime);
    // A clock set back counts the whole day again from the claim.
    if (elapsed < 0) return kSecondsPerDay - elapsed;
    return std::max(0.0, kSecondsPerDay - elapsed);
}

// The payouts neither check nor record a claim; ClaimPrize has done both by the time it fires the
// day's event.
void DailyRewards::Day1() { Cash(100); }
void DailyRewards::Day2() {
    Cash(200);
    Gold(30);
}
void DailyRewards::Day3() {
    Cash(500);
    GrantWeapon("m64C", 30, 40, 150);
}
void DailyRewards::Day4() { Gold(50); }
void DailyRewards::Day5() {
    Cash(1000);
    GrantWeapon("sniper", 30, 40, 150);
}
void DailyRewards::Day6() { Gold(100); }
void DailyRewards::Day7() {
    Cash(2000);
    GrantWeapon("shotgun", 200, 10, 150);
    GrantWeapon("slugger", 800, 60, 150);
}

void DailyRewards::Fields(engine::FieldVisitor& v) {
    v.field("availableReward", availableReward);
    v.field("lastReward", lastReward);
    v.field("isInitialized", isInitialized);
    v.op("Initialize", this, &DailyRewards::Initialize);
    v.op("CheckRewards", this, &DailyRewards::CheckRewards);
    v.op("ClaimPrize", this, &DailyRewards::ClaimPrize);
    v.op("Reset", this, &DailyRewards::Reset);
    v.op("SecondsUntilNextReward", this, &DailyRewards::SecondsUntilNextReward);
    v.op("Day1", this, &DailyRewards::Day1);
    v.op("Day2", this, &DailyRewards::Day2);
    v.op("Day3", this, &DailyRewards::Day3);
    v.op("Day4", this, &DailyRewards::Day4);
    v.op("Day5", this, &DailyRewards::Day5);
    v.op("Day6", this, &DailyRewards::Day6);
    v.op("Day7", this, &DailyRewards::Day7);
}

}  // namespace game
