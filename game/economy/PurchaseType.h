#pragma once
// What a price is paid in. Stored and authored as its integer value; a price tagged with any
// other value is not for sale.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

enum class PurchaseType : int32_t { Cash = 0, Gold = 1 };

/// The balance key a price of `type` is paid from ("dollars" or "goldBar"); none for a value
/// outside the enumeration.
std::optional<std::string> CurrencyKey(PurchaseType type);

}  // namespace game
