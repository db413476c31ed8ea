/*
 * Pins the text forms of the enemy types: the name written for each type, the parser that reads it
 * back, and the store key built from it. Changing a spelling here would stop existing stored names
 * and level keys from matching.
 */
#include <gtest/gtest.h>

#include "game/economy/EnemyType.h"

namespace game {
namespace {

TEST(EnemyTypeNames, AreSpelledAsStoredAndReadBack) {
    const std::pair<EnemyType, const char*> expected[] = {{EnemyType::Regular, "Regular"},
                                                          {EnemyType::Mid, "Mid"},
                                                          {EnemyType::Brute, "Brute"},
                                                          {EnemyType::Pilot, "Pilot"}};
    for (const auto& [type, name] : expected) {
        EXPECT_EQ(EnemyTypeName(type), name);
        EXPECT_EQ(ParseEnemyType(name), type) << name;
    }
    // The round trip through names would not notice a reordered enum, so the number behind Pilot
    // is pinned separately.
    EXPECT_EQ(static_cast<int>(EnemyType::Pilot), 3);
}

TEST(EnemyTypeNames, OnlyTheExactSpellingParses) {
    // Neither case nor a trailing space is forgiven, and a number in text form is not taken as an
    // enum value.
    for (const char* name : {"brute", "Brute ", "", "Boss", "2"}) EXPECT_FALSE(ParseEnemyType(name)) << name;
}

TEST(EnemyLevelKey, IsTheWordsAndOneSpaceBeforeTheTypeName) {
    EXPECT_EQ(LevelKey(EnemyType::Brute), "enemy_level Brute");
    EXPECT_EQ(LevelKey(EnemyType::Regular), "enemy_level Regular");
    EXPECT_EQ(LevelKey(EnemyType::Mid), "enemy_level Mid");
    EXPECT_EQ(LevelKey(EnemyType::Pilot), "enemy_level Pilot");
}

}  // namespace
}  // namespace game
