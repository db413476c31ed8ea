/*
 * Tests spending and crediting of currencies kept as integers in the world's key store. Wallet
 * takes no store argument, yet it works on the store of the live World, so the fixture owns one
 * and reads the balances back directly. A spend checks its whole cost list before it writes, and a
 * purchase runs its delivery callback only once the cost is covered.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/economy/Wallet.h"

namespace game {
namespace {

class WalletTest : public ::testing::Test {
protected:
    engine::World world;
    // The reference is bound to world, so world must stay declared above it.
    engine::KeyStore& store = world.store();
    void SetUp() override {
        store.setInt("dollars", 300);
        store.setInt("goldBar", 25);
        store.setInt("blueprints", 2);
    }
};

TEST_F(WalletTest, APurchaseChargesEveryCurrencyAndDelivers) {
    bool delivered = false;
    // The blueprint cost equals the balance of 2, so the rule used when none is given accepts an
    // exact match.
    ASSERT_TRUE(Wallet::Purchase({{"dollars", 200}, {"blueprints", 2}}, [&] {
        store.setInt("rifle", 1);
        delivered = true;
    }));
    EXPECT_TRUE(delivered);
    EXPECT_EQ(store.getInt("dollars"), 100);
    EXPECT_EQ(store.getInt("blueprints"), 0);
    EXPECT_EQ(store.getInt("rifle"), 1);
}

// The dollars alone would be covered, but 3 blueprints are not. The untouched 300 shows that no
// currency is charged ahead of checking the others.
TEST_F(WalletTest, AnUncoveredCostChargesNothingAndDeliversNothing) {
    bool delivered = false;
    EXPECT_FALSE(Wallet::Purchase({{"dollars", 200}, {"blueprints", 3}}, [&] { delivered = true; }));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(store.getInt("dollars"), 300);
    EXPECT_EQ(store.getInt("blueprints"), 2);
}

TEST_F(WalletTest, TheAffordabilityRuleDecidesAPriceEqualToTheBalance) {
    struct Case {
        int price;
        Affordability rule;
        bool bought;
    };
    const Case cases[] = {
        {25, Affordability::AtLeastPrice, true},
        {26, Affordability::AtLeastPrice, false},
        {25, Affordability::MoreThanPrice, false},
        {24, Affordability::MoreThanPrice, true},
    };
    for (const Case& c : cases) {
        // The balance is reset for each row because a successful spend lowers it; the 24 row would
        // otherwise leave 1 for whatever row follows.
        store.setInt("goldBar", 25);
        EXPECT_EQ(Wallet::Spend({{"goldBar", c.price}}, c.rule), c.bought) << c.price;
        EXPECT_EQ(store.getInt("goldBar"), c.bought ? 25 - c.price : 25) << c.price;
    }
}

// Each cost of 200 fits into 300 by itself, but together they need 400, so costs in one currency
// have to be added up before the comparison.
TEST_F(WalletTest, TwoCostsInOneCurrencyMustBeCoveredTogether) {
    EXPECT_FALSE(Wallet::Spend({{"dollars", 200}, {"dollars", 200}}));
    EXPECT_EQ(store.getInt("dollars"), 300);
}

// Plain subtraction would turn this cost into a payout: 300 - (-500) = 800.
TEST_F(WalletTest, ANegativeCostIsRefusedRatherThanPaidOut) {
    EXPECT_FALSE(Wallet::Spend({{"dollars", -500}}));
    EXPECT_EQ(store.getInt("dollars"), 300);
}

TEST_F(WalletTest, AChangeMadeElsewhereInTheSameFrameSurvivesASpend) {
    // A screen that read 300 earlier must not write 300 - 100 back over a payout.
    store.setInt("dollars", 5300);
    ASSERT_TRUE(Wallet::Spend({{"dollars", 100}}));
    EXPECT_EQ(store.getInt("dollars"), 5200);
}

TEST_F(WalletTest, CreditsSaturateAndIgnoreNonPositiveAmounts) {
    Wallet::Credit("goldBar", -10);
    EXPECT_EQ(store.getInt("goldBar"), 25);
    // 25 plus the largest int would overflow, so the balance stops at the limit instead of
    // wrapping to a negative number.
    Wallet::Credit("goldBar", 2147483647);
    EXPECT_EQ(store.getInt("goldBar"), 2147483647);
}

TEST_F(WalletTest, EveryBalanceChangeMovesTheStoreRevision) {
    const uint64_t before = store.revision();
    ASSERT_TRUE(Wallet::Spend({{"dollars", 1}}));
    EXPECT_GT(store.revision(), before);
    const uint64_t after = store.revision();
    // The spend of 1 took the balance from 300 to 299, which is why this write changes nothing and
    // must leave the revision alone.
    store.setInt("dollars", 299);  // the same value: nothing changed
    EXPECT_EQ(store.revision(), after);
}

}  // namespace
}  // namespace game
