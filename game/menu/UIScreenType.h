#pragma once
// The menu's full-screen panels, one shown at a time. The numbers are stable: they index the
// manager's screen table and are compared and stored as they stand. Values from 9 on are the
// screens the menu reaches besides the stack's first nine (level, weapon and perk choice).
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class UIScreenType {
    Main = 0,
    Settings = 1,
    Store = 2,
    UserProfile = 3,
    Loading = 4,
    Arsenal = 5,
    DailyBonus = 6,
    Achievements = 7,
    ZombieUpgrade = 8,
    LevelSelection = 9,
    WeaponSelection = 10,
    Perks = 11,
};

inline constexpr int kUIScreenTypeCount = 12;

/// Every value in enumeration order.
inline constexpr std::array<UIScreenType, kUIScreenTypeCount> kAllUIScreenTypes = {
    UIScreenType::Main,           UIScreenType::Settings,        UIScreenType::Store,
    UIScreenType::UserProfile,    UIScreenType::Loading,         UIScreenType::Arsenal,
    UIScreenType::DailyBonus,     UIScreenType::Achievements,    UIScreenType::ZombieUpgrade,
    UIScreenType::LevelSelection, UIScreenType::WeaponSelection, UIScreenType::Perks,
};

/// "Main", "Settings" ... as the enumeration spells them.
std::string_view UIScreenTypeName(UIScreenType type);
/// The value with that number, none outside the enumeration.
std::optional<UIScreenType> UIScreenTypeOf(int value);
/// Whether the top bar shows over the screen (money screens and the main screen).
bool ShowsTopPanel(UIScreenType type);

}  // namespace game
