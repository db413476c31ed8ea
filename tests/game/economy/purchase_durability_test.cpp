// A purchase killed in the middle leaves the save with both its charge and its delivery, or
// with neither: both are written in the same frame, and a frame is committed whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/store/OpenKeyStore.h"
#include "game/economy/Wallet.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/menu/GameStoreManager.h"
#include "tests/engine/store/TempDir.h"

namespace game {
namespace {

constexpr int kStartCash = 5000;
constexpr int kRiflePrice = 1200;

// The two moments at which the parent kills the child: inside the delivery callback, before the
// frame is committed, or after the Step that commits it.
enum class KillPoint { BetweenChargeAndDelivery, AfterTheFrameCommitted };

// One byte on the pipe tells the parent that the kill point is reached. The child leaves with
// _exit, which skips the exit handlers and buffered output it inherited through fork, and its
// codes 3, 4 and 5 tell a store notice, a failed signal and a refused purchase apart.
void Signal(int pipe) {
    char ready = 1;
    if (write(pipe, &ready, 1) != 1) _exit(4);
}

// The child buys the rifle in its second frame through the wallet, as the arsenal does, and
// tells the parent where it is; it then waits to be killed.
[[noreturn]] void BuyAndWait(const std::filesystem::path& file, int readyPipe, KillPoint point) {
    engine::Log log;
    engine::OpenedStore opened = engine::OpenKeyStore(file, log);
    if (opened.notice) _exit(3);
    engine::WorldConfig config;
    config.store = std::move(opened.store);
    engine::World world(std::move(config));
    world.store().setInt("dollars", kStartCash);
    // This step commits the starting cash in a frame of its own. Without it, a kill during the
    // purchase would lose the 5000 as well, and the parent would read its -1 default.
    world.Step(1.0f / 60);
    const bool bought = Wallet::Purchase({{"dollars", kRiflePrice}}, [&] {
        if (point == KillPoint::BetweenChargeAndDelivery) {
            Signal(readyPipe);
            // The sleep only has to outlast the parent's kill; being finite, it also lets the
            // child end by itself if the parent is gone.
            std::this_thread::sleep_for(std::chrono::seconds(30));
        }
        Wallet::Credit(WeaponStoreKeys::Owned("rifle"), 1);
    });
    if (!bought) _exit(5);
    // The charge and the delivery become durable together in this step, so the signal must come
    // after it for the second kill point.
    world.Step(1.0f / 60);
    Signal(readyPipe);
    std::this_thread::sleep_for(std::chrono::seconds(30));
    _exit(0);
}

class KilledPurchase : public ::testing::TestWithParam<KillPoint> {
protected:
    engine::test::TempDir dir;
    // Members are initialized in declaration order, so dir has to stay above the path built from
    // it.
    std::filesystem::path file = dir / "save.db";
};

TEST_P(KilledPurchase, LeavesTheChargeAndTheDeliveryTogether) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The fork comes before the parent opens any store, so the child starts with none inherited
    // and is the only process using the file until it is dead.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        // BuyAndWait never returns; if it did, the child would run on into the parent's half of
        // the test.
        BuyAndWait(file, fds[1], GetParam());
    }
    // With the parent's copy of the write end closed, a child that dies early makes read return 0
    // instead of blocking forever.
    close(fds[1]);
    char ready = 0;
    const ssize_t got = read(fds[0], &ready, 1);
    close(fds[0]);
    kill(child, SIGKILL);
    int status = 0;
    // The child is reaped before the byte count is checked, because a failing assertion returns at
    // once and would leave it unreaped.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child stopped before the purchase, status " << status;
    // Death by signal proves that the child was still waiting; one that ended through _exit would
    // not have been stopped at the chosen point.
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::Log log;
    engine::OpenedStore opened = engine::OpenKeyStore(file, log);
    ASSERT_FALSE(opened.notice) << *opened.notice;
    // The default of -1 tells a missing balance from a stored one, while a missing rifle key
    // counts as not owned.
    const int cash = opened.store->getInt("dollars", -1);
    const int owned = opened.store->getInt("rifle", 0);
    if (GetParam() == KillPoint::BetweenChargeAndDelivery) {
        EXPECT_EQ(cash, kStartCash) << "neither charged";
        EXPECT_EQ(owned, 0) << "nor delivered";
    } else {
        EXPECT_EQ(cash, kStartCash - kRiflePrice);
        EXPECT_EQ(owned, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(KillPoints, KilledPurchase,
                         ::testing::Values(KillPoint::BetweenChargeAndDelivery, KillPoint::AfterTheFrameCommitted),
                         [](const auto& info) {
                             // The returned text becomes part of the test name, so it may hold
                             // only letters, digits and underscores.
                             return info.param == KillPoint::BetweenChargeAndDelivery ? std::string("Between")
                                                                                      : std::string("After");
                         });

// The store screen's purchase: a price equal to the balance buys; a refusal writes nothing.
class StorePurchase : public ::testing::Test {
protected:
    engine::World world;
    // The purchase takes 25 from goldBar and adds 4000 to dollars, as the balances in the tests
    // below show.
    SubCategoryAttributes crate{"Cash crate", PurchaseType::Gold, 4000, {}, 25, "dollars"};
};

TEST_F(StorePurchase, APriceEqualToTheBalanceBuysAndOneShortChangesNothing) {
    world.store().setInt("goldBar", 25);
    world.store().setInt("dollars", 10);
    EXPECT_TRUE(GameStoreManager::Instance()->PurchaseProduct(crate));
    EXPECT_EQ(world.store().getInt("goldBar"), 0);
    EXPECT_EQ(world.store().getInt("dollars"), 4010);
    world.store().setInt("goldBar", 24);
    // The revision is read after the test's own write to goldBar, so any later movement could come
    // only from the refused purchase.
    const auto revision = world.store().revision();
    EXPECT_FALSE(GameStoreManager::Instance()->PurchaseProduct(crate));
    EXPECT_EQ(world.store().revision(), revision) << "nothing written";
}

TEST_F(StorePurchase, AnItemOfAnUnknownPurchaseTypeIsNotSold) {
    world.store().setInt("goldBar", 100);
    // The balance of 100 covers the price of 25, so the refusal can come only from the purchase
    // type.
    crate.purchaseType = static_cast<PurchaseType>(7);
    EXPECT_FALSE(GameStoreManager::Instance()->PurchaseProduct(crate));
    EXPECT_EQ(world.store().getInt("goldBar"), 100);
}

}  // namespace
}  // namespace game
