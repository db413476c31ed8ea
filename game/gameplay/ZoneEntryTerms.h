#pragma once
// What it takes to enter a zone from the map: the player level that opens it, and the price of
// one stage level there (cash with travel points, or gold instead) unless it is permanently
// open. Authored per zone in the zone table (ZoneTableAsset.h, the "entry" object).
namespace game {

struct ZoneEntryTerms {
    /// The zone's levels start without payment.
    bool permaUnlocked = true;
    /// The profile level (1-based) that opens the zone.
    int player_Level_Needed = 1;
    /// Taken together per paid start.
    int travelpoints_Needed = 0;
    int cash_Needed = 0;
    /// Taken instead of cash and travel points.
    int gold_Needed = 0;
};

}  // namespace game
