/*
 * Checks, charges and credits integer balances held in the key store. CanAfford totals the costs
 * and compares, Spend runs it before its first write, and Purchase runs Spend before delivering,
 * so a refusal leaves the store untouched.
 */
#include "game/economy/Wallet.h"

#include <map>

#include "game/core/GameConfiguration.h"

namespace game {

int Wallet::Balance(const std::string& key) { return GameConfiguration::GetIntegerGameKeyValue(key); }

bool Wallet::CanAfford(const std::vector<Cost>& costs, Affordability rule) {
    // Two costs in one currency must be covered together, not each on its own.
    std::map<std::string, long long> totals;
    for (const Cost& cost : costs) {
        if (cost.amount < 0) return false;
        // The sum is 64-bit so that int amounts in one currency cannot overflow it: two costs of
        // 2,000,000,000 total 4,000,000,000 and are refused.
        totals[cost.key] += cost.amount;
    }
    for (const auto& [key, total] : totals) {
        // Skipped so that a free item stays free under MoreThanPrice, where a balance of 0 would
        // fail 0 > 0.
        if (total == 0) continue;
        const long long balance = Balance(key);
        const bool covered = rule == Affordability::AtLeastPrice ? balance >= total : balance > total;
        if (!covered) return false;
    }
    return true;
}

bool Wallet::Spend(const std::vector<Cost>& costs, Affordability rule) {
    if (!CanAfford(costs, rule)) return false;
    for (const Cost& cost : costs) {
        if (cost.amount > 0) GameConfiguration::SetVariableIntegerGameKeyValue(cost.key, -cost.amount);
    }
    return true;
}

bool Wallet::Purchase(const std::vector<Cost>& costs, const std::function<void()>& deliver, Affordability rule) {
    if (!Spend(costs, rule)) return false;
    if (deliver) deliver();
    return true;
}

void Wallet::Credit(const std::string& key, int amount) {
    if (amount > 0) GameConfiguration::SetVariableIntegerGameKeyValue(key, amount);
}

}  // namespace game
