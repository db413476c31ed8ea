#pragma once
// A paid zone entry, remembered in the key store ("zoneEntryPaid" + zone = 1) from the payment
// until a stage level of that zone starts, so leaving weapon selection or the menu between
// paying and playing keeps what was paid, and nothing but a payment grants a start.
#include <string>

namespace game {

class ZoneEntryPass {
public:
    static std::string KeyOf(int zone) { return "zoneEntryPaid" + std::to_string(zone); }
    static bool Held(int zone);
    /// Written inside the purchase that pays for it (Wallet::Purchase), so both land together.
    static void Grant(int zone);
    /// Spent by the start of the level it paid for.
    static void Use(int zone);
};

}  // namespace game
