/*
 * Answers three questions about a menu screen type: its name, whether a plain integer stands for
 * one, and whether the top panel goes with it.
 */
#include "game/menu/UIScreenType.h"

namespace game {

// The views point at string literals, so they stay valid for the whole run. The switch has no
// default, which lets compiler warnings point out a screen without a name.
std::string_view UIScreenTypeName(UIScreenType type) {
    switch (type) {
        case UIScreenType::Main: return "Main";
        case UIScreenType::Settings: return "Settings";
        case UIScreenType::Store: return "Store";
        case UIScreenType::UserProfile: return "UserProfile";
        case UIScreenType::Loading: return "Loading";
        case UIScreenType::Arsenal: return "Arsenal";
        case UIScreenType::DailyBonus: return "DailyBonus";
        case UIScreenType::Achievements: return "Achievements";
        case UIScreenType::ZombieUpgrade: return "ZombieUpgrade";
        case UIScreenType::LevelSelection: return "LevelSelection";
        case UIScreenType::WeaponSelection: return "WeaponSelection";
        case UIScreenType::Perks: return "Perks";
    }
    return "Unknown";
}

std::optional<UIScreenType> UIScreenTypeOf(int value) {
    // Checked before the cast, so -1 gives an empty optional and not an enum value without a name.
    if (value < 0 || value >= kUIScreenTypeCount) return std::nullopt;
    return static_cast<UIScreenType>(value);
}

bool ShowsTopPanel(UIScreenType type) {
    switch (type) {
        case UIScreenType::Main:
        case UIScreenType::Store:
        case UIScreenType::Arsenal:
        case UIScreenType::Achievements:
        case UIScreenType::LevelSelection:
        case UIScreenType::WeaponSelection:
        case UIScreenType::Perks: return true;
        // Settings, UserProfile, Loading, DailyBonus and ZombieUpgrade end here, as does a newly
        // added screen until it is listed above.
        default: return false;
    }
}

}  // namespace game
