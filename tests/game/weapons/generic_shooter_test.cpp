/*
 * Drives an equipped genericShooter through shots, reloads, throws, swings, aiming and draws, and
 * checks what each leaves behind. Input goes in through held buttons or direct calls, time moves
 * on by stepped frames, and results are read from the gun's own state and from the selector, body,
 * clips and hit scan around it. The gun refuses a shot while a clip plays, so the tests step past
 * one clip before asking for the next action. Waits are clip lengths plus a small margin, which
 * puts each check clearly before or after the moment it is about.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/economy/WeaponProfile.h"
#include "game/weapons/CameraShake.h"
#include "game/weapons/genericShooter.h"
#include "tests/game/weapons/HitScanFixture.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace game::test {
namespace {

using engine::Vector3;

class GenericShooter : public WeaponRange {
protected:
    genericShooter* gun = nullptr;
    void SetUp() override {
        // A playback speed of 1 makes one shot take exactly TestClips::fire seconds, the basis of
        // the rate checks.
        gun = &Equip<genericShooter>([](genericShooter& g) { g.fireAnimSpeed = 1; });
        // The draw plays the ready clip, and fire is refused until it ends. The extra 0.05 s keeps
        // a test from starting on its last frame.
        StepSeconds(TestClips::ready + 0.05f);
    }
    // Counts shots by the rounds missing from the magazine, so the result holds only if no reload
    // refills it during the window. The button is released before returning, so later steps fire
    // nothing.
    int Shots(float seconds) {
        const int before = gun->magazine.currentammo;
        Hold("Fire1");
        StepSeconds(seconds);
        Hold("Fire1", false);
        return before - gun->magazine.currentammo;
    }
};

TEST_F(GenericShooter, HoldingFireShootsOncePerShotClipAtItsPlaybackSpeed) {
    // 200 rounds outlast both windows. With a normal magazine a reload would interrupt the fire
    // and spoil the count.
    gun->magazine.currentammo = gun->magazine.clipSize = 200;
    const float seconds = 2;
    const int slow = Shots(seconds);
    // One shot of tolerance covers the clip that is cut by the end of the window.
    EXPECT_NEAR(slow, seconds / TestClips::fire, 1);
    StepSeconds(0.5f);
    gun->fireAnimSpeed = 2;
    const int fast = Shots(seconds);
    EXPECT_NEAR(fast, seconds * 2 / TestClips::fire, 1);
}

TEST_F(GenericShooter, NoShotLeavesWhileAnyClipPlays) {
    for (const char* clip : {"ready", "reload", "hide", "fire"}) {
        // The clip is started by hand and fire() is called directly, so the refusal is down to the
        // playing clip and not to input. Stop() then clears it, leaving one clip at a time under
        // test.
        clips->Play(clip);
        const int before = gun->magazine.currentammo;
        gun->fire();
        EXPECT_EQ(gun->magazine.currentammo, before) << clip;
        clips->Stop();
    }
}

TEST_F(GenericShooter, TheLastCartridgeStartsTheReloadWhenTheShotClipEnds) {
    gun->magazine.currentammo = 1;
    Hold("Fire1");
    Step();
    // Released at once, so that no shot after the reload can lower the count of 20 checked below.
    Hold("Fire1", false);
    EXPECT_EQ(gun->magazine.currentammo, 0);
    EXPECT_FALSE(gun->flags.isreloading) << "the shot clip refuses it";
    ASSERT_TRUE(StepUntil([&] { return gun->flags.isreloading; }, TestClips::fire + 0.1f));
    EXPECT_TRUE(Playing("reload"));
    ASSERT_TRUE(StepUntil([&] { return !gun->flags.isreloading; }, TestClips::reload + 0.1f));
    EXPECT_EQ(gun->magazine.currentammo, 20);
    EXPECT_EQ(gun->magazine.ammo, 80);
}

TEST_F(GenericShooter, AReloadTakesAFullMagazineAndDiscardsWhatWasLeft) {
    struct Case {
        int left, reserve, magazineAfter, reserveAfter;
    };
    // The rounds left are lost, not added. With 3 left and 100 in reserve the magazine gets 20 and
    // the reserve drops to 80, not 83. With 3 left and 7 in reserve it ends at 7, not 10. The last
    // case empties the reserve exactly.
    for (const Case c : {Case{3, 100, 20, 80}, Case{3, 7, 7, 0}, Case{0, 20, 20, 0}}) {
        gun->magazine.currentammo = c.left;
        gun->magazine.ammo = c.reserve;
        gun->reload();
        ASSERT_TRUE(gun->flags.isreloading);
        StepSeconds(TestClips::reload + 0.05f);
        EXPECT_FALSE(gun->flags.isreloading);
        EXPECT_EQ(gun->magazine.currentammo, c.magazineAfter) << c.left << " + " << c.reserve;
        EXPECT_EQ(gun->magazine.ammo, c.reserveAfter) << c.left << " + " << c.reserve;
        EXPECT_EQ(selector->WeaponsAmmo[0], c.reserveAfter) << "the selector's reserve follows";
    }
}

TEST_F(GenericShooter, TheMagazineRefillsAtHalfTheReloadAndTheLocksHoldUntilItsEnd) {
    gun->magazine.currentammo = 3;
    gun->reload();
    EXPECT_FALSE(selector->canswitch);
    EXPECT_FALSE(body->canclimb);
    EXPECT_FALSE(gun->flags.canaim);
    // The three waits end 0.05 s before the middle of the reload, 0.05 s after it, and 0.05 s
    // after its end. The refill and the release of the locks are thus seen as two separate
    // moments.
    StepSeconds(TestClips::reload * 0.5f - 0.05f);
    EXPECT_EQ(gun->magazine.currentammo, 3);
    StepSeconds(0.1f);
    EXPECT_EQ(gun->magazine.currentammo, 20);
    EXPECT_TRUE(gun->flags.isreloading);
    StepSeconds(TestClips::reload * 0.5f);
    EXPECT_TRUE(selector->canswitch);
    EXPECT_TRUE(body->canclimb);
    EXPECT_TRUE(gun->flags.canaim);
}

TEST_F(GenericShooter, TheReloadButtonIsIgnoredWithAFullMagazineOrAnEmptyReserve) {
    // The button stays down for the whole test. The same held input is refused twice and then
    // accepted as soon as rounds are missing and the reserve has some, without a new press.
    Hold("Reload");
    Step();
    EXPECT_FALSE(gun->flags.isreloading) << "full magazine";
    gun->magazine.currentammo = 5;
    gun->magazine.ammo = 0;
    Step();
    EXPECT_FALSE(gun->flags.isreloading) << "empty reserve";
    gun->magazine.ammo = 30;
    Step();
    EXPECT_TRUE(gun->flags.isreloading);
}

TEST_F(GenericShooter, TheReloadSpeedUpgradeSpeedsUpOnlyTheClipsFirstHalfSecond) {
    WeaponProfile profile;
    // The list must be long enough for the kReloadSpeedStat index before that entry is written.
    profile.weaponStats.resize(3);
    profile.weaponStats[WeaponProfile::kReloadSpeedStat].currentStatValue = 0.5f;
    gun->profile = &profile;
    gun->magazine.currentammo = 3;
    gun->reload();
    // The stat is added to the normal speed: 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(clips->state("reload")->speed, 1.5f);
    EXPECT_TRUE(world.log().contains("reload 1: 1.5"));
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(clips->state("reload")->speed, 1);
    EXPECT_TRUE(world.log().contains("reload 2: 1"));
    // 0.55 s have passed, so this stops 0.05 s short of the clip's length. The faster start
    // shortens the look of the clip, not the time the gun is locked.
    StepSeconds(TestClips::reload - 0.6f);
    EXPECT_TRUE(gun->flags.isreloading) << "the reload still takes the clip's full length";
    StepSeconds(0.1f);
    EXPECT_FALSE(gun->flags.isreloading);
}

TEST_F(GenericShooter, AGrenadeNeedsOneLeftAndASecondSinceTheLastThrow) {
    // Lets a second go by first, so that the interval between throws cannot be what decides the
    // first one.
    StepSeconds(1);
    selector->grenade = 1;
    Hold("ThrowGrenade");
    Step();
    EXPECT_TRUE(gun->flags.retract);
    EXPECT_TRUE(grenadeArm->activeSelf());
    EXPECT_EQ(selector->grenade, 0) << "the arm spends it";
    Hold("ThrowGrenade", false);
    // The gun stays lowered until the arm's clip is over. The arm is then hidden and firing is
    // allowed again.
    ASSERT_TRUE(StepUntil([&] { return !gun->flags.retract; }, TestClips::throwArm + 0.1f));
    EXPECT_FALSE(grenadeArm->activeSelf());
    EXPECT_TRUE(gun->flags.canfire);
    EXPECT_EQ(Count("ThrownGrenade"), 1);

    selector->grenade = 0;
    Hold("ThrowGrenade");
    StepSeconds(0.5f);
    EXPECT_FALSE(gun->flags.retract) << "none left";

    selector->grenade = 3;
    // Marks a throw as made just now. The button is still held from the check above, so the throw
    // starts by itself between 0.9 s and 1.1 s after this mark.
    selector->lastGrenade = world.time().timeSinceLevelLoad;
    StepSeconds(0.9f);
    EXPECT_FALSE(gun->flags.retract) << "within a second of the last throw";
    StepSeconds(0.2f);
    EXPECT_TRUE(gun->flags.retract);
}

TEST_F(GenericShooter, MeleeSwingsOnceAtATimeAndCastsItsRayAfterTheDelay) {
    auto& target = world.CreateObject("Target");
    target.transform().setPosition(hitScan->transform().position() + Vector3(0, 0, 1.5f));
    target.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = Vector3(2, 2, 0.2f); });
    auto& probe = target.AddComponent<MessageProbe>();
    Hold("Melee");
    Step();
    Hold("Melee", false);
    EXPECT_TRUE(meleeArm->activeSelf());
    EXPECT_TRUE(gun->flags.retract);
    // Asks for a second swing while the first is running. If it were accepted, its ray would add a
    // second entry to the probe.
    gun->StartCoroutine(gun->setMelee());
    // The ray comes between 0.15 s and 0.25 s after this point, so damage is looked for on both
    // sides of the delay.
    StepSeconds(0.15f);
    EXPECT_TRUE(probe.damage.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(probe.damage.size(), 1u) << "one swing, one ray";
    EXPECT_FLOAT_EQ(probe.damage[0], 50);
    ASSERT_TRUE(StepUntil([&] { return !meleeArm->activeSelf(); }, TestClips::swing));
    EXPECT_FALSE(gun->flags.retract);
}

TEST_F(GenericShooter, RunningLowersTheFieldsOfViewTiltsTheModelAndHoldsFire) {
    gun->pose.runXrotation = 20;
    gun->pose.runYrotation = 10;
    Hold("Aim");
    StepSeconds(1);
    EXPECT_LT(mainCamera->fieldOfView, 55) << "aimed in";
    // Aim and Fire1 are both still held from here on, which shows that running overrides the two
    // of them.
    body->running = true;
    Hold("Fire1");
    const int before = gun->magazine.currentammo;
    // The view and the tilt ease towards their targets, so they get three seconds to settle and
    // are compared with a tolerance.
    StepSeconds(3);
    EXPECT_EQ(gun->magazine.currentammo, before);
    EXPECT_FALSE(gun->flags.canfire);
    EXPECT_NEAR(mainCamera->fieldOfView, gun->pose.normalFOV, 0.5f);
    const float angle = engine::Quaternion::Angle(weapon->transform().localRotation(),
                                                  engine::Quaternion::Euler(20, 10, 0));
    EXPECT_LT(angle, 1);
    EXPECT_FALSE(crosshair->activeSelf());
}

TEST_F(GenericShooter, TheCrosshairHidesWhileAimingAndReturnsAfter) {
    Step();
    EXPECT_TRUE(crosshair->activeSelf());
    Hold("Aim");
    Step();
    EXPECT_FALSE(crosshair->activeSelf());
    // The spread changes in the same frame as the crosshair, with no easing between the two
    // values.
    EXPECT_FLOAT_EQ(gun->tuning.inaccuracy, gun->tuning.spreadAim);
    Hold("Aim", false);
    Step();
    EXPECT_TRUE(crosshair->activeSelf());
    EXPECT_FLOAT_EQ(gun->tuning.inaccuracy, gun->tuning.spreadNormal);
}

TEST_F(GenericShooter, AShotKicksTheViewShakesItAndEjectsACase) {
    gun->tuning.recoil = 3;
    auto& shake = player->AddComponent<CameraShake>();
    Step();
    const float before = look->rotationY;
    gun->fire();
    // The kick is recoil * deltaTime * 20. With a frame of 1/60 s it would be 3 * 20 / 60 = 1.
    EXPECT_FLOAT_EQ(look->rotationY - before, 3 * world.time().deltaTime * 20);
    EXPECT_TRUE(shake.shake);
    EXPECT_LT(weapon->transform().localPosition().z, 0) << "kicked back";
    // fire() itself makes no case. It appears with the next frame.
    EXPECT_EQ(Count("SpentCase"), 0);
    Step();
    EXPECT_EQ(Count("SpentCase"), 1);
}

TEST_F(GenericShooter, AShotShakesTheViewThatIsThereNowNotTheOneOfAnEarlierShot) {
    engine::GameObject& oldView = world.CreateObject("old view");
    auto& first = oldView.AddComponent<CameraShake>();
    gun->fire();
    ASSERT_TRUE(first.shake);
    first.shake = false;
    // With the first view inactive, a gun that kept the CameraShake of its first shot would leave
    // the second one unshaken.
    oldView.SetActive(false);
    auto& second = world.CreateObject("view").AddComponent<CameraShake>();
    StepSeconds(1);  // past the fire clip, which refuses a shot while it plays
    gun->fire();
    EXPECT_TRUE(second.shake);
}

TEST_F(GenericShooter, AnEmptyWeaponClicksWhileFireIsHeldButNeverOverItsOwnSounds) {
    gun->magazine.currentammo = 0;
    gun->magazine.ammo = 0;
    // Silences whatever the draw left playing, because a busy source holds back the click.
    handling->Stop();
    Hold("Fire1");
    Step();
    EXPECT_TRUE(handling->isPlaying()) << "the click";
    // canreload is false only in the frame that starts the click. One frame later the source is
    // busy and it is true again, although the button is still held.
    EXPECT_FALSE(gun->flags.canreload);
    EXPECT_NE(handling->clip, gun->sounds.emptySound) << "a one-shot, the clip stays";
    Step();
    EXPECT_TRUE(gun->flags.canreload) << "the source is busy with the click";
    Hold("Fire1", false);
    Step();
    EXPECT_TRUE(gun->flags.canreload);
    EXPECT_FALSE(gun->flags.canfire);
}

TEST_F(GenericShooter, AReserveRefilledWhileEmptyReloadsWithoutInput) {
    gun->magazine.currentammo = 0;
    gun->magazine.ammo = 0;
    Step();
    gun->pickAmmo(40);
    // No button is pressed here. The empty magazine and the refilled reserve start the reload,
    // which takes 20 of the 40 rounds.
    Step(2);
    EXPECT_TRUE(gun->flags.isreloading);
    StepSeconds(TestClips::reload);
    EXPECT_EQ(gun->magazine.currentammo, 20);
    EXPECT_EQ(gun->magazine.ammo, 20);
}

TEST_F(GenericShooter, HolsteringDuringAThrowDoesNotLeaveTheWeaponLoweredAtTheNextDraw) {
    StepSeconds(1);
    selector->grenade = 2;
    Hold("ThrowGrenade");
    Step();
    Hold("ThrowGrenade", false);
    ASSERT_TRUE(gun->flags.retract);
    // Switching the weapon off in mid-throw cuts off the steps that would raise it again, so the
    // next draw has to reset that state.
    weapon->SetActive(false);
    Step();
    weapon->SetActive(true);
    weapon->SendMessage("doNormal");
    StepSeconds(TestClips::ready + 0.05f);
    EXPECT_FALSE(gun->flags.retract);
    EXPECT_FALSE(grenadeArm->activeSelf());
    const int before = gun->magazine.currentammo;
    Hold("Fire1");
    Step();
    // A round leaving proves that the gun is neither lowered nor blocked by a clip left over from
    // the throw.
    EXPECT_EQ(gun->magazine.currentammo, before - 1);
}

TEST_F(GenericShooter, TheDrawCopiesTheWeaponsValuesIntoTheSharedHitScan) {
    // The four values all differ, so two fields copied the wrong way round would show. The hit
    // scan is shared, so a draw has to overwrite what it held before.
    gun->tuning.damage = 77;
    gun->tuning.range = 33;
    gun->tuning.projectilecount = 4;
    gun->tuning.force = 12;
    weapon->SendMessage("doNormal");
    EXPECT_FLOAT_EQ(hitScan->damage, 77);
    EXPECT_FLOAT_EQ(hitScan->range, 33);
    EXPECT_EQ(hitScan->projectilecount, 4);
    EXPECT_FLOAT_EQ(hitScan->force, 12);
}

}  // namespace
}  // namespace game::test
