#pragma once
// The one road every menu purchase and payout takes.
//
// Balances live only in the key store. Every operation reads them there at the moment it acts
// and changes them through `SetVariableIntegerGameKeyValue`, so a figure a screen cached earlier
// can never be written back over a newer balance (a payout made by another screen, a drop, an
// automation script). A purchase charges and delivers in one call, so both land in the same
// frame's commit: after a crash the save holds both or neither.
//
// Screens that show balances refresh when `engine::KeyStore::revision()` moves; the wallet
// keeps no copy of its own.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace game {

/// An amount of one stored currency ("dollars", "goldBar", "blueprints", ...).
struct Cost {
    std::string key;
    int amount = 0;
};

/// When a balance covers a price. Most shops sell at the price; the perk shop wants more
/// than the price on purpose.
enum class Affordability { AtLeastPrice, MoreThanPrice };

class Wallet {
public:
    /// The stored balance of `key` (0 when absent).
    static int Balance(const std::string& key);

    /// Whether every cost is covered under `rule`. A negative amount is never affordable.
    static bool CanAfford(const std::vector<Cost>& costs, Affordability rule = Affordability::AtLeastPrice);

    /// Charges every cost, or nothing when any is not covered. Costs of 0 are free.
    [[nodiscard]] static bool Spend(const std::vector<Cost>& costs, Affordability rule = Affordability::AtLeastPrice);

    /// Charges `costs` and then runs `deliver` in the same call, or does neither when the
    /// balances do not cover the costs. `deliver` writes what was bought to the key store.
    [[nodiscard]] static bool Purchase(const std::vector<Cost>& costs, const std::function<void()>& deliver,
                                       Affordability rule = Affordability::AtLeastPrice);

    /// Adds `amount` (at least 0) to the stored balance, saturating at the integer range.
    static void Credit(const std::string& key, int amount);
};

}  // namespace game
