/*
 * Drives five weapon components in a simulated world and checks where they differ in ammunition,
 * reloads, recoil and animation. The fixtures build on WeaponRange, whose Equip creates the weapon
 * and passes it to a callback for setup. Four of them equip in SetUp and wait out the ready clip,
 * while the blaster tests equip for themselves because the store or the name has to be set first.
 * Tests then write magazine counts directly, call fire or reload or hold an input, and step time
 * forward. Many waits are built from TestClips lengths, so they depend on the order in which clips
 * follow each other.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/core/GameConfiguration.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/blaster.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/sniper.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace game::test {
namespace {

using engine::GameObject;

// ---- machinegun -----------------------------------------------------------------------------

class MachineGun : public WeaponRange {
protected:
    machinegun* gun = nullptr;
    // Non-owning pointers to cartridges created in the world; index 0 is "Cartridge1", so the
    // 1-based numbers in the tests are one higher than the index.
    GameObject* rounds[machinegun::kBeltLength] = {};
    void SetUp() override {
        // The callback parents cartridges to weapon, so Equip must have set that member before it
        // calls back.
        gun = &Equip<machinegun>([&](machinegun& g) {
            for (int i = 0; i < machinegun::kBeltLength; ++i) {
                rounds[i] = &world.CreateObject("Cartridge" + std::to_string(i + 1), weapon);
                g.belt[i] = rounds[i];
            }
        });
        // The extra 0.05 s carries the weapon just past the end of its ready clip, so tests start
        // with a weapon that can act.
        StepSeconds(TestClips::ready + 0.05f);
    }
    // Counts active cartridges, including the one waiting to leave with the next shot, so below
    // eight rounds the result is one more than the magazine holds.
    int Shown() const {
        int n = 0;
        for (GameObject* r : rounds) n += r->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(MachineGun, TheBeltShowsTheLastRoundsAndTheNextOneLeavesWithTheShot) {
    struct Case {
        int rounds, shown, next;  // next: 1-based cartridge, 0 for none
    };
    // From eight rounds up the belt is full and nothing is due to leave. Below that, rounds + 1
    // cartridges show and the last of them is next: 3 rounds show 4, and cartridge 4, rounds[3],
    // is nextbullet.
    for (const Case c : {Case{20, 8, 0}, Case{8, 8, 0}, Case{7, 8, 8}, Case{3, 4, 4}, Case{1, 2, 2}}) {
        gun->magazine.currentammo = c.rounds;
        gun->magazine.ammo = 0;
        Step();
        EXPECT_EQ(Shown(), c.shown) << c.rounds << " rounds";
        EXPECT_EQ(gun->nextbullet.get(), c.next ? rounds[c.next - 1] : nullptr) << c.rounds << " rounds";
    }
}

TEST_F(MachineGun, WithSevenRoundsTheEighthCartridgeIsTheOneAShotRemoves) {
    gun->magazine.currentammo = 7;
    Step();
    ASSERT_TRUE(rounds[7]->activeSelf());
    // No step runs between the shot and the checks, so fire itself must hide the cartridge. Seven
    // remain, which again is one more than the six rounds left.
    gun->fire();
    EXPECT_FALSE(rounds[7]->activeSelf());
    EXPECT_EQ(Shown(), 7);
    gun->magazine.currentammo = 12;
    // Waits out the first shot's clip so that the second call to fire is not made while it still
    // plays.
    StepSeconds(TestClips::fire + 0.05f);
    gun->fire();
    EXPECT_EQ(Shown(), 8) << "with eight or more no cartridge leaves";
}

TEST_F(MachineGun, APartlyUsedBeltOrAShortReserveGetsTheShortReload) {
    struct Case {
        int rounds, reserve;
        const char* clip;
    };
    // Three rounds left make a partly used belt and a reserve of 5 is a short one, so both give
    // "reload2". An empty belt with 50 in reserve, or 10 rounds still loaded, gives "reload".
    for (const Case c :
         {Case{3, 100, "reload2"}, Case{0, 50, "reload"}, Case{0, 5, "reload2"}, Case{10, 100, "reload"}}) {
        // Each case needs a clean start: a clip still playing could satisfy the Playing check, and
        // a set isreloading flag would carry over from the case before.
        clips->Stop();
        gun->flags.isreloading = false;
        gun->magazine.currentammo = c.rounds;
        gun->magazine.ammo = c.reserve;
        gun->reload();
        EXPECT_TRUE(Playing(c.clip)) << c.rounds << " of " << c.reserve;
        // Ends the pending reload so that it cannot change the magazine during the next case.
        gun->StopAllCoroutines();
    }
}

TEST_F(MachineGun, TheBeltIsRefilledAfterAThirdOfTheReload) {
    gun->magazine.currentammo = 0;
    gun->magazine.ammo = 100;
    gun->reload();
    ASSERT_TRUE(Playing("reload"));
    // At 35% of the clip the rounds are already in, but isreloading stays set until the clip ends.
    // The next wait adds the other 65%, which makes one full reload plus 0.05 s.
    StepSeconds(TestClips::reload * 0.35f + 0.05f);
    EXPECT_EQ(gun->magazine.currentammo, 20);
    EXPECT_TRUE(gun->flags.isreloading);
    StepSeconds(TestClips::reload * 0.65f);
    EXPECT_FALSE(gun->flags.isreloading);
    EXPECT_EQ(Shown(), 8);
}

TEST_F(MachineGun, OnlyTheFireAxisClicksWhenEmptyAndHoldingItKeepsReloadingRefused) {
    gun->magazine.currentammo = 0;
    gun->magazine.ammo = 0;
    handling->Stop();
    Hold("Fire1");
    Step(3);
    EXPECT_FALSE(handling->isPlaying()) << "the button alone does not click";
    EXPECT_TRUE(gun->flags.canreload);
    Hold("Fire1", false);
    // Hold sets the button and SetAxis the axis, two separate inputs under the same name. The
    // button is released first, so the click can only come from the axis.
    world.input().SetAxis("Fire1", 1);
    Step();
    EXPECT_TRUE(handling->isPlaying());
    // The click starts on the first step with the axis held; canreload is checked two steps later,
    // with the axis still down, and comes back once the axis returns to 0.
    Step(2);
    EXPECT_FALSE(gun->flags.canreload) << "held while the click sounds";
    world.input().SetAxis("Fire1", 0);
    Step();
    EXPECT_TRUE(gun->flags.canreload);
}

// ---- shotgun ----------------------------------------------------------------------------------

class Shotgun : public WeaponRange {
protected:
    shotgun* gun = nullptr;
    GameObject* handshell = nullptr;
    void SetUp() override {
        gun = &Equip<shotgun>([&](shotgun& g) {
            handshell = &world.CreateObject("handshell", weapon);
            g.handshell = handshell;
            g.magazine.currentammo = 8;
        });
        StepSeconds(TestClips::ready + 0.05f);
    }
    // Length of a whole reload: the opening clip, one reloadonce per shell, then the closing clip.
    float LoadTime(int shells) const {
        return TestClips::toreload + shells * TestClips::reloadonce + TestClips::reloadlast;
    }
};

TEST_F(Shotgun, LoadsShellByShellKeepingTheShellsItHad) {
    struct Case {
        int shells, reserve, shellsAfter, reserveAfter;
    };
    // A load stops at eight shells or when the reserve runs out. 5 + 2 gives 7 with none left, 7 +
    // 10 takes one and leaves 9, and 0 + 20 takes eight and leaves 12.
    for (const Case c : {Case{5, 2, 7, 0}, Case{7, 10, 8, 9}, Case{0, 20, 8, 12}}) {
        gun->magazine.currentammo = c.shells;
        gun->magazine.ammo = c.reserve;
        gun->reload();
        ASSERT_TRUE(gun->flags.isreloading);
        // Allows time for eight shells, the longest case, and returns as soon as the flag drops.
        ASSERT_TRUE(StepUntil([&] { return !gun->flags.isreloading; }, LoadTime(8) + 0.5f));
        EXPECT_EQ(gun->magazine.currentammo, c.shellsAfter) << c.shells << " + " << c.reserve;
        EXPECT_EQ(gun->magazine.ammo, c.reserveAfter) << c.shells << " + " << c.reserve;
    }
}

TEST_F(Shotgun, EachShellShowsInTheHandAndTheReloadEndsWithTheClosingClip) {
    gun->magazine.currentammo = 6;
    gun->reload();
    EXPECT_TRUE(Playing("toreload"));
    StepSeconds(TestClips::toreload + 0.05f);
    EXPECT_TRUE(Playing("reloadonce"));
    EXPECT_TRUE(handshell->activeSelf());
    // Half a clip in, the shell has left the hand and been counted, 6 to 7. Another one and a half
    // clips finish this shell and the second, bringing the count to 8 as the closing clip starts.
    StepSeconds(TestClips::reloadonce * 0.5f);
    EXPECT_FALSE(handshell->activeSelf());
    EXPECT_EQ(gun->magazine.currentammo, 7);
    StepSeconds(TestClips::reloadonce * 1.5f);
    EXPECT_EQ(gun->magazine.currentammo, 8);
    EXPECT_TRUE(Playing("reloadlast"));
}

TEST_F(Shotgun, TheReloadButtonWithOneShellMissingLoadsExactlyOne) {
    gun->magazine.currentammo = 7;
    gun->magazine.ammo = 10;
    Hold("Reload");
    Step();
    Hold("Reload", false);
    // Fire stays held for the whole reload; a shot let through before the flag drops would leave 7
    // instead of 8.
    Hold("Fire1");
    ASSERT_TRUE(StepUntil([&] { return !gun->flags.isreloading; }, LoadTime(1) + 0.3f));
    EXPECT_EQ(gun->magazine.currentammo, 8) << "firing could not cut it short";
    EXPECT_EQ(gun->magazine.ammo, 9);
}

TEST_F(Shotgun, EveryShotButTheLastIsPumpedAndThePumpHoldsOffTheNextShot) {
    gun->magazine.currentammo = 2;
    gun->magazine.ammo = 0;
    gun->fire();
    EXPECT_EQ(gun->magazine.currentammo, 1);
    StepUntil([&] { return Playing("pump"); }, TestClips::fire + 0.1f);
    EXPECT_TRUE(Playing("pump"));
    EXPECT_EQ(handling->clip, gun->pumpSound);
    Hold("Fire1");
    // Stops 0.1 s before the pump ends, with fire held, and the next 0.2 s cross that end, so the
    // shot must fall in that short window.
    StepSeconds(TestClips::pump - 0.1f);
    EXPECT_EQ(gun->magazine.currentammo, 1) << "held off by the pump";
    StepSeconds(0.2f);
    EXPECT_EQ(gun->magazine.currentammo, 0);
    Hold("Fire1", false);
    // Counted after the last shot, so a case thrown out by a later pump would raise the number.
    const int cases = Count("SpentCase");
    StepSeconds(TestClips::fire + 0.2f);
    EXPECT_FALSE(Playing("pump")) << "the last shell is not pumped";
    EXPECT_EQ(Count("SpentCase"), cases);
}

TEST_F(Shotgun, AimingKicksTheViewAFifthOfAHipShot) {
    struct Case {
        bool aim;
        float recoil;
    };
    for (const Case c : {Case{false, 5}, Case{true, 1}}) {
        Hold("Aim", c.aim);
        // Lets the previous shot and its pump finish and gives the aim time to settle before the
        // view is measured.
        StepSeconds(TestClips::pump + TestClips::fire + 0.1f);
        const float before = look->rotationY;
        gun->fire();
        // The kick scales with the step length: a hip shot adds 100 × deltaTime and an aimed one
        // 20 × deltaTime, so a 0.02 s step would give 2 and 0.4.
        EXPECT_FLOAT_EQ(look->rotationY - before, c.recoil * world.time().deltaTime * 20) << c.aim;
    }
}

// ---- sniper -----------------------------------------------------------------------------------

class Sniper : public WeaponRange {
protected:
    sniper* gun = nullptr;
    void SetUp() override {
        gun = &Equip<sniper>([](sniper& g) { g.pose.speed = 1; });
        StepSeconds(TestClips::ready + 0.05f);
    }
};

TEST_F(Sniper, EachShotCyclesTheBoltWhichHoldsOffTheNextShot) {
    // A large magazine keeps the three seconds of held fire below from running it empty.
    gun->magazine.currentammo = gun->magazine.clipSize = 50;
    Hold("Fire1");
    Step();
    EXPECT_EQ(gun->magazine.currentammo, 49);
    ASSERT_TRUE(StepUntil([&] { return Playing("bolt"); }, TestClips::fire + 0.1f));
    EXPECT_EQ(handling->clip, gun->sounds.readySound);
    const float seconds = 3;
    const int before = gun->magazine.currentammo;
    StepSeconds(seconds);
    // One shot per fire clip plus bolt clip. The tolerance of 1 covers the incomplete cycle at
    // either end of the window.
    EXPECT_NEAR(before - gun->magazine.currentammo, seconds / (TestClips::fire + TestClips::bolt), 1);
}

TEST_F(Sniper, TheLastCartridgeLeavesTheBoltClosed) {
    gun->magazine.currentammo = 1;
    gun->magazine.ammo = 0;
    const int cases = Count("SpentCase");
    gun->fire();
    // Long enough for a shot and a full bolt cycle, so a case thrown out by the bolt would have
    // appeared by now.
    StepSeconds(TestClips::fire + TestClips::bolt);
    EXPECT_EQ(gun->magazine.currentammo, 0);
    EXPECT_EQ(Count("SpentCase"), cases);
}

TEST_F(Sniper, AnAimedShotKicksAFifthOfAHipShot) {
    struct Case {
        bool aim;
        float recoil;
    };
    for (const Case c : {Case{false, 5}, Case{true, 1}}) {
        Hold("Aim", c.aim);
        StepSeconds(TestClips::bolt + TestClips::fire + 0.1f);
        const float before = look->rotationY;
        gun->fire();
        EXPECT_FLOAT_EQ(look->rotationY - before, c.recoil * world.time().deltaTime * 20) << c.aim;
    }
}

TEST_F(Sniper, TheReloadEndsWithABoltCycle) {
    gun->magazine.currentammo = 2;
    gun->reload();
    // The rounds are in by half of the clip, but isreloading holds through the bolt cycle after
    // it, and switching weapons is checked only once that is over.
    StepSeconds(TestClips::reload * 0.5f + 0.05f);
    EXPECT_EQ(gun->magazine.currentammo, 20);
    StepSeconds(TestClips::reload * 0.5f);
    EXPECT_TRUE(Playing("bolt"));
    EXPECT_TRUE(gun->flags.isreloading);
    StepSeconds(TestClips::bolt);
    EXPECT_FALSE(gun->flags.isreloading);
    EXPECT_TRUE(selector->canswitch);
}

// ---- blaster ----------------------------------------------------------------------------------

class Blaster : public WeaponRange {};

TEST_F(Blaster, ReadsItsStatsFromTheStoreKeysOfItsIdentifier) {
    // Keys are weaponName followed by "damage", "clip" or "range". They are stored before Equip
    // because the stats are checked right after it, without a step.
    world.store().setInt("sluggerdamage", 140);
    world.store().setInt("sluggerclip", 6);
    world.store().setInt("sluggerrange", 55);
    auto& gun = Equip<blaster>([](blaster& b) { b.weaponName = "slugger"; });
    EXPECT_FLOAT_EQ(gun.tuning.damage, 140);
    EXPECT_EQ(gun.magazine.clipSize, 6);
    EXPECT_FLOAT_EQ(gun.tuning.range, 55);
}

TEST_F(Blaster, MissingKeysGiveWhatTheIntegerGetterGives) {
    auto& gun = Equip<blaster>([](blaster& b) { b.weaponName = "Nothing"; });
    // Compares with the getter itself, so the test holds whatever the getter returns for a missing
    // key.
    EXPECT_FLOAT_EQ(gun.tuning.damage, GameConfiguration::GetIntegerGameKeyValue("Nothingdamage"));
    EXPECT_EQ(gun.magazine.clipSize, 0);
}

TEST_F(Blaster, PumpsAfterEveryShotTheLastOneToo) {
    // A clip of one makes the first shot also the last; unlike the shotgun, the blaster still
    // pumps with magazine and reserve both empty.
    world.store().setInt("Testclip", 1);
    auto& gun = Equip<blaster>();
    StepSeconds(TestClips::ready + 0.05f);
    gun.magazine.ammo = 0;
    gun.fire();
    EXPECT_EQ(gun.magazine.currentammo, 0);
    EXPECT_TRUE(StepUntil([&] { return Playing("pump"); }, TestClips::fire + 0.1f));
}

// ---- akimboShooter ----------------------------------------------------------------------------

class Akimbo : public WeaponRange {
protected:
    akimboShooter* gun = nullptr;
    void SetUp() override {
        gun = &Equip<akimboShooter>([](akimboShooter& a) { a.fireAnimSpeed = 1; });
        StepSeconds(TestClips::ready + 0.05f);
    }
};

TEST_F(Akimbo, TheTwoPistolsFireInTurnStartingWithTheFirst) {
    const char* expected[] = {"fire1", "fire2", "fire1", "fire2"};
    for (const char* clip : expected) {
        gun->fire();
        EXPECT_TRUE(Playing(clip)) << clip;
        EXPECT_TRUE((std::string(clip) == "fire1" ? fireSource : fireSource2)->isPlaying()) << clip;
        StepSeconds(TestClips::fire + 0.05f);
        // Both sources are silenced so that isPlaying in the next round can only come from that
        // round's shot.
        fireSource->Stop();
        fireSource2->Stop();
    }
}

TEST_F(Akimbo, TheTurnSurvivesAHolsterAndAReload) {
    // Uses up the first pistol's turn, so "fire2" at the end shows that neither the holster nor
    // the reload reset the order.
    gun->fire();
    StepSeconds(TestClips::fire + 0.05f);
    weapon->SendMessage("doRetract");
    weapon->SendMessage("doNormal");
    gun->magazine.currentammo = 3;
    gun->reload();
    StepSeconds(TestClips::reload + 0.05f);
    gun->fire();
    EXPECT_TRUE(Playing("fire2"));
}

TEST_F(Akimbo, TheCrosshairStaysWhileAimingAndTheHolsterLeavesTheAimedView) {
    Hold("Aim");
    Step(2);
    EXPECT_TRUE(crosshair->activeSelf());
    EXPECT_FLOAT_EQ(gun->pose.nextField, gun->pose.aimFOV);
    // Aim is still held and no step follows, so doRetract itself must set both fields of view back
    // to normal.
    gun->doRetract();
    EXPECT_FLOAT_EQ(gun->pose.nextField, gun->pose.normalFOV);
    EXPECT_FLOAT_EQ(gun->pose.weaponnextfield, gun->pose.weaponnormalFOV);
}

}  // namespace
}  // namespace game::test
