/*
 * Drives the look components through a real engine world: a test sets input axes, buttons or
 * component fields, steps whole frames, then reads either the component's accumulated angles or
 * the facing of the transform. The two differ on purpose, since rotationX and rotationY jump at
 * once while the transform eases after them, so checks on the facing first run many frames. The
 * first frame takes the base rotations, which is why most tests step once before moving the mouse.
 * Holding Aim removes the idle sway and lets a test compare the pitch exactly. The later tests
 * cover the shake, zoom, display spin and smooth look components in worlds of their own.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameConfiguration.h"
#include "game/weapons/CameraShake.h"
#include "game/weapons/CameraZoom.h"
#include "game/weapons/SmoothMouseLook.h"
#include "game/weapons/WeaponRotate.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playerrotate.h"
#include "game/weapons/raycastfire.h"
#include "tests/FrameTime.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The player object turning about y and the camera under it tilting about x.
class Look : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 9}};
    GameObject& player = world.CreateObject("playerController");
    GameObject& camera = world.CreateObject("MainCamera", &player);
    playerrotate& yaw = player.AddComponent<playerrotate>();
    camerarotate& pitch = camera.AddComponent<camerarotate>();

    void Frames(int n) { world.StepFrames(n, kFrame); }
    /// The camera's pitch in degrees, positive looking up.
    float CameraPitch() const {
        const Vector3 f = camera.transform().forward();
        // The forward vector has length one, so its y is the sine of the pitch; 57.29578 converts
        // radians to degrees.
        return std::asin(f.y) * 57.29578f;
    }
    float PlayerYaw() const {
        const Vector3 f = player.transform().forward();
        // The result lies between -180 and 180 degrees, with 0 along +z and 90 along +x. A facing
        // of 200 therefore reads as -160, which is why some tests subtract 360 from what they
        // expect.
        return std::atan2(f.x, f.z) * 57.29578f;
    }
};

// Both components have their own static ClampAngle, so every row is run through both. 400 loses
// one turn and gives 40, and -370 gains one and gives -10, inside the limits. 800 becomes 440
// after its single wrap, still above 360, and is clamped to 360.
TEST_F(Look, ClampAngleWrapsOnceIntoAFullTurnAndThenClamps) {
    const struct {
        float angle, min, max, expected;
    } table[] = {
        {30, -70, 70, 30},      {100, -70, 70, 70},   {-100, -70, 70, -70},  {400, -360, 360, 40},
        {-400, -360, 360, -40}, {-370, -70, 70, -10}, {800, -360, 360, 360},  // only one wrap
    };
    for (const auto& row : table) {
        EXPECT_FLOAT_EQ(camerarotate::ClampAngle(row.angle, row.min, row.max), row.expected) << row.angle;
        EXPECT_FLOAT_EQ(playerrotate::ClampAngle(row.angle, row.min, row.max), row.expected) << row.angle;
    }
}

// The axes stay at 1 across both halves. The aiming frame adds 1 x 2 to each angle, and the frame
// after the release adds 1 x 6 on top, giving 8. The pitch then needs a tolerance because the sway
// of 0.01 is back.
TEST_F(Look, TheMouseAxesTurnByTheNormalSensitivityAndHoldingAimSlowsBothToAimSens) {
    world.input().SetButton("Aim", true);
    Frames(1);  // the first frame takes the base rotations
    world.input().SetAxis("Mouse X", 1);
    world.input().SetAxis("Mouse Y", 1);
    Frames(1);
    EXPECT_FLOAT_EQ(yaw.sensitivityX, 2);
    EXPECT_FLOAT_EQ(pitch.sensitivityY, 2);
    EXPECT_FLOAT_EQ(pitch.idleSway, 0) << "no breathing sway while aiming";
    EXPECT_FLOAT_EQ(yaw.rotationX, 2);
    EXPECT_FLOAT_EQ(pitch.rotationY, 2) << "without sway the pitch is exactly the turn";

    world.input().SetButton("Aim", false);
    Frames(1);
    EXPECT_FLOAT_EQ(yaw.sensitivityX, 6);
    EXPECT_FLOAT_EQ(pitch.sensitivityY, 6);
    EXPECT_FLOAT_EQ(pitch.idleSway, 0.01f);
    EXPECT_FLOAT_EQ(yaw.rotationX, 8);
    EXPECT_NEAR(pitch.rotationY, 8, 0.011f);
}

TEST_F(Look, TheSensitivitySettingIsTheNormalSensitivityOfBoth) {
    // The axis of 2 times the new sensitivity of 3 gives 6; the usual sensitivity of 6 would have
    // given 12.
    yaw.normalSens = pitch.normalSens = 3;
    Frames(1);
    world.input().SetAxis("Mouse X", 2);
    Frames(1);
    EXPECT_FLOAT_EQ(yaw.rotationX, 6);
}

TEST_F(Look, TheViewEasesTowardItsTargetAndTheCameraOnlyTilts) {
    // Set before the first frame so that this sideways turn becomes part of the camera's base
    // rotation; the last check finds it unchanged.
    camera.transform().setLocalEulerAngles(Vector3(0, 25, 0));
    world.input().SetButton("Aim", true);
    Frames(1);
    // At the aiming sensitivity of 2 these axes ask for a yaw of 30 and a pitch of 20 degrees in a
    // single frame.
    world.input().SetAxis("Mouse X", 15);
    world.input().SetAxis("Mouse Y", 10);
    Frames(1);
    // The axis values persist until they are changed, so without this reset the targets would keep
    // moving during the 120 frames below.
    world.input().SetAxis("Mouse X", 0);
    world.input().SetAxis("Mouse Y", 0);
    // One frame moves 25/60 x 1/2 of the way there.
    EXPECT_GT(CameraPitch(), 0);
    // The first step covers about 0.21 of the way, roughly 4 of the 20 degrees, so half the target
    // is a generous upper bound that still catches a view that snaps.
    EXPECT_LT(CameraPitch(), 20 * 0.5f);
    Frames(120);
    EXPECT_NEAR(CameraPitch(), 20, 0.05f);
    EXPECT_NEAR(PlayerYaw(), 30, 0.05f);
    EXPECT_NEAR(camera.transform().localEulerAngles().y, 25, 0.01f) << "only the pitch is applied to the camera";
}

TEST_F(Look, ThePitchStaysWithinSeventyDegreesPlusTheSway) {
    Frames(1);
    // At the normal sensitivity of 6 this asks for 240 degrees a frame, so the limit is met at
    // once. From 70 the sum is 310, still short of the full turn at which ClampAngle would wrap it
    // to a small angle.
    world.input().SetAxis("Mouse Y", 40);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Aim is not held here, so the sway may add up to 0.01 beyond the limit of 70.
        ASSERT_LE(pitch.rotationY, 70.01f);
    }
    world.input().SetAxis("Mouse Y", -40);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_GE(pitch.rotationY, -70.01f);
    }
    world.input().SetAxis("Mouse Y", 0);
    // Gives the eased camera time to catch up with rotationY before the two are compared.
    Frames(120);
    // The sway may have moved it back in a little, never out.
    EXPECT_NEAR(CameraPitch(), pitch.rotationY, 0.05f);
    EXPECT_LT(CameraPitch(), -68);
}

TEST_F(Look, TenShotsOfRecoilFiveKickTheViewAboutSeventeenDegreesAndItStaysThere) {
    world.input().SetButton("Aim", true);  // no sway, so the pitch is exact
    Frames(1);
    for (int shot = 0; shot < 10; ++shot) {
        // The kick is the argument times the frame time times 20, so one shot of 5 adds 5 / 60 x
        // 20, or about 1.67 degrees, and ten shots add about 16.67.
        pitch.dorecoil(5);
        Frames(1);
    }
    EXPECT_NEAR(pitch.rotationY, 10 * 5 * kFrame * 20, 1e-3f);
    Frames(300);
    EXPECT_NEAR(pitch.rotationY, 10 * 5 * kFrame * 20, 1e-3f) << "with the defaults nothing pays the kick back";
    EXPECT_NEAR(CameraPitch(), 16.67f, 0.05f);

    // A hundred more shots would add some 167 degrees, far past the limit, so the pitch must end
    // at exactly 70.
    for (int shot = 0; shot < 100; ++shot) {
        pitch.dorecoil(5);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(pitch.rotationY, 70) << "the clamp limits the kick";
}

TEST_F(Look, ABossBlowReachesTheCameraAsTheDorecoilMessage) {
    world.input().SetButton("Aim", true);
    Frames(1);
    const float before = pitch.rotationY;
    // No frame is stepped between the message and the check, so dorecoil has to change rotationY
    // during the call itself. It uses the frame time of the last step: 10 / 60 x 20 is about 3.33
    // degrees.
    EXPECT_TRUE(camera.SendMessage("dorecoil", 70.0f / 7));
    EXPECT_NEAR(pitch.rotationY - before, 10 * world.time().deltaTime * 20, 1e-4f);
}

TEST_F(Look, AKickBudgetKicksUntilItIsUsedUpAndIsThenPaidBackToWhereTheViewWas) {
    world.input().SetButton("Aim", true);  // no sway
    // These fields set up a kick of 1 with a budget of 3. The budget is compared with what is
    // already owed, so the last kick may carry the view past it; the peak is expected above 3, not
    // at it.
    pitch.offsetY = 1;
    pitch.maxKickback = 3;
    pitch.resetSpeed = 6;
    float peak = 0;
    int kicks = 0;
    for (int i = 0; i < 8; ++i) {
        const float before = pitch.rotationY;
        Frames(1);
        // The comparison counts as 1 or 0, so this tallies the frames in which the view rose and
        // leaves out those in which it held or sank.
        kicks += pitch.rotationY > before;
        peak = std::max(peak, pitch.rotationY);
    }
    EXPECT_FLOAT_EQ(pitch.offsetY, 0) << "the used-up budget stops the kick";
    EXPECT_EQ(kicks, 4) << "kicks while the owed kick is below the budget";
    EXPECT_GT(peak, 3);
    Frames(60);
    // totalOffsetY is the kick still owed. It has to run down to zero together with the pitch, or
    // the view would settle away from where it started.
    EXPECT_FLOAT_EQ(pitch.totalOffsetY, 0);
    EXPECT_NEAR(pitch.rotationY, 0, 1e-4f) << "recovery pays back exactly what was kicked";
}

TEST_F(Look, AResetDelayHoldsTheRecoveryBack) {
    world.input().SetButton("Aim", true);
    pitch.totalOffsetY = 2;
    // The pitch is set equal to the owed kick, so paying back the full 2 degrees ends at zero.
    pitch.rotationY = 2;
    pitch.resetDelay = 0.5f;
    pitch.resetSpeed = 6;
    pitch.maxKickback = 1;  // already exceeded: each frame halves what is left of the delay
    // Three halvings take the delay from 0.5 to 0.25, 0.125 and 0.0625, so it is still running and
    // nothing has been paid back yet.
    Frames(3);
    EXPECT_FLOAT_EQ(pitch.totalOffsetY, 2);
    Frames(60);
    EXPECT_FLOAT_EQ(pitch.totalOffsetY, 0);
    EXPECT_NEAR(pitch.rotationY, 0, 1e-4f);
}

// The flip depends on the key being down, not on the moment it goes down, so a held key toggles
// the state in every frame. Both components flip their own stop flag and must stay in step, and
// the cursor is locked exactly while the flag is off.
TEST_F(Look, HoldingEscapeFlipsTheCursorEveryFrame) {
    Frames(1);
    EXPECT_TRUE(world.input().cursorLocked);
    world.input().SetKey(engine::KeyCode::Escape, true);
    bool previous = pitch.stop;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_NE(pitch.stop, previous) << "frame " << i;
        EXPECT_EQ(yaw.stop, pitch.stop);
        EXPECT_EQ(world.input().cursorLocked, !pitch.stop);
        if (pitch.stop) {
            EXPECT_TRUE(world.input().cursorVisible);
        }
        previous = pitch.stop;
    }
    world.input().SetKey(engine::KeyCode::Escape, false);
    // Whichever state the last held frame left must survive once the key is up.
    const bool settled = pitch.stop;
    Frames(3);
    EXPECT_EQ(pitch.stop, settled);
}

TEST_F(Look, FourSecondsAfterTheFirstFrameThePlayerFacesTheZonesStartAngles) {
    // The placed facing of 90 is set before the first frame, which takes it as the base for the
    // look.
    player.transform().setRotation(Quaternion::Euler(0, 90, 0));
    yaw.startAngles = Vector3(0, 200, 0);
    Frames(1);
    world.input().SetButton("Aim", true);
    // The first frame plus 3.5 seconds stays below the four-second mark; the further 0.6 seconds
    // below crosses it.
    world.StepSeconds(3.5f);
    EXPECT_NEAR(PlayerYaw(), 90, 0.01f) << "before, the look turns about the placed facing";
    world.StepSeconds(0.6f);
    EXPECT_NEAR(PlayerYaw(), 200 - 360, 0.01f);
    EXPECT_LT(Quaternion::Angle(yaw.originalRotation, Quaternion::Euler(0, 200, 0)), 0.01f);
    // Aiming gives 5 x 2 = 10 degrees, counted from the new base: 200 + 10 = 210. Had the base
    // stayed at the placed 90, the player would end at 100.
    world.input().SetAxis("Mouse X", 5);
    Frames(1);
    world.input().SetAxis("Mouse X", 0);
    Frames(120);
    EXPECT_NEAR(PlayerYaw(), 210 - 360, 0.05f) << "and turns about them after";
}

TEST_F(Look, OnALadderThePlayerFacesTheLadderAndForgetsItsTurn) {
    Frames(1);
    // Builds up a turn of 10 x 6 = 60 degrees, so that the zero expected on the ladder shows the
    // turn being dropped and not merely never made.
    world.input().SetAxis("Mouse X", 10);
    Frames(1);
    world.input().SetAxis("Mouse X", 0);
    yaw.climbing = true;
    // A forward of -x is a yaw of -90 degrees.
    yaw.ladderforward = Vector3(-1, 0, 0);
    Frames(60);
    EXPECT_NEAR(PlayerYaw(), -90, 0.05f);
    EXPECT_FLOAT_EQ(yaw.rotationX, 0);
    EXPECT_LT(Quaternion::Angle(yaw.ladderrotation, Quaternion::LookRotation(Vector3(-1, 0, 0))), 0.01f);
    yaw.climbing = false;
    world.input().SetButton("Aim", true);
    // Adds 5 x 2 = 10 degrees to the ladder's -90, which gives -80. If the old turn of 60 had been
    // kept, the player would face elsewhere.
    world.input().SetAxis("Mouse X", 5);
    Frames(1);
    world.input().SetAxis("Mouse X", 0);
    Frames(60);  // still before the start angles are given
    EXPECT_NEAR(PlayerYaw(), -80, 0.05f) << "off the ladder the look turns from the ladder's facing";
}

TEST_F(Look, TheLookFieldsOtherPartsWriteAreInTheFieldTables) {
    // Other code sets these fields by name through the field table, so a field left out of Fields
    // could not be found that way even though the member exists.
    for (const char* name : {"climbing", "ladderforward", "normalSens", "startAngles"}) {
        struct Finder : engine::FieldVisitor {
            std::string_view wanted;
            bool found = false;
            // The result is accumulated with an or, so fields visited after the match do not clear
            // it.
            void visitField(std::string_view n, const engine::FieldRef&) override { found |= n == wanted; }
        } finder;
        finder.wanted = name;
        yaw.Fields(finder);
        EXPECT_TRUE(finder.found) << name;
    }
    EXPECT_TRUE(player.SendMessage("ssj"));
}

// ---- shake, zoom, display spin, smooth look ------------------------------------------

class Shake : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 4}};
    GameObject& camera = world.CreateObject("MainCamera");
    GameObject& aim = world.CreateObject("HitScan", &camera);
    CameraShake* shaker = nullptr;

    void SetUp() override {
        aim.transform().setLocalPosition(Vector3(0, 0.1f, 0.2f));
        // The hit-scan object is complete before the shaker is created, because the shaker has
        // already picked its target when the first test looks, before any frame has run.
        aim.AddComponent<raycastfire>();
        shaker = &world.CreateObject("Shaker").AddComponent<CameraShake>([](CameraShake& s) {
            s.shakeDuration = 0.11f;
            s.shakeAmount = 0.05f;
        });
    }
};

TEST_F(Shake, AShakeJittersTheHitScanObjectForItsDurationAndPutsItBack) {
    EXPECT_EQ(shaker->camTransform.get(), &aim);
    const Vector3 home(0, 0.1f, 0.2f);
    shaker->shake = true;
    int jittered = 0;
    // The cap of 20 makes a shake that never ends fail the count below instead of hanging the
    // test.
    while (shaker->shake && jittered < 20) {
        world.Step(kFrame);
        // The step that ends the shake has already put the object back, so its offset would be
        // zero and must not be measured.
        if (!shaker->shake) break;
        const float offset = (aim.transform().localPosition() - home).magnitude();
        EXPECT_LE(offset, 0.05f + 1e-6f);
        EXPECT_GT(offset, 0);
        ++jittered;
    }
    // 0.11 s is 6.6 frames, so time is still left after six frames and runs out with the seventh;
    // the eighth step restores the position.
    EXPECT_EQ(jittered, 7) << "0.11 s of 1/60 s frames";
    EXPECT_EQ(aim.transform().localPosition(), home);
    // The countdown must give the duration back, or the next shake would have no time left.
    EXPECT_FLOAT_EQ(shaker->shakeDuration, 0.11f);
}

// Eight frames are just enough for one shake. If setting the flag again after four frames
// restarted the countdown, the shake would still be running at the check.
TEST_F(Shake, AShotDuringAShakeDoesNotRestartIt) {
    shaker->shake = true;
    world.StepFrames(4, kFrame);
    shaker->shake = true;
    world.StepFrames(4, kFrame);
    EXPECT_FALSE(shaker->shake);
}

TEST(CameraZoomTest, TheCameraSitsAtTheDiagonalOffsetOfItsPosition) {
    engine::World world;
    GameObject& camera = world.CreateObject("cam");
    auto& zoom = camera.AddComponent<CameraZoom>();
    world.Step(kFrame);
    // The offset is (-p, p, p) for a position p, which starts at 1.
    EXPECT_EQ(camera.transform().localPosition(), Vector3(-1, 1, 1));
    // The value replaces the position and is not added to it, as 1 + 2 would give 3.
    EXPECT_TRUE(camera.SendMessage("AdjustPosition", 2.0f));
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(zoom.position, 2);
    EXPECT_EQ(camera.transform().localPosition(), Vector3(-2, 2, 2));
}

TEST(WeaponRotateTest, AWeaponOnDisplayTurnsBackwardsAboutTheVerticalByThreeDegreesASecondAtFirst) {
    engine::World world;
    GameObject& model = world.CreateObject("model");
    model.AddComponent<WeaponRotate>();
    world.Step(0.1f);
    // A step of 0.1 s at 3 degrees a second is 0.3 degrees, negative for the backward turn.
    EXPECT_LT(Quaternion::Angle(model.transform().rotation(), Quaternion::Euler(0, -0.3f, 0)), 1e-3f);
}

class SmoothLook : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 2}};
    GameObject& head = world.CreateObject("head");
    SmoothMouseLook& look = head.AddComponent<SmoothMouseLook>();
};

TEST_F(SmoothLook, ItDoesNotTurnUntilItsOwnerAllowsIt) {
    world.input().SetAxis("Mouse X", 5);
    // The mouse is moving throughout these frames, so the zero turn comes from the missing
    // permission and not from missing input.
    world.StepFrames(10, kFrame);
    EXPECT_FLOAT_EQ(look.rotationX, 0);
    EXPECT_EQ(head.transform().rotation(), Quaternion::identity());
    EXPECT_TRUE(head.SendMessage("allowAim", true));
    world.StepFrames(1, kFrame);
    // The input ignored so far has not piled up: one allowed frame adds exactly 5 x 4 = 20.
    EXPECT_FLOAT_EQ(look.rotationX, 5 * 4) << "by the sensitivity copied at the first frame";
}

TEST_F(SmoothLook, TheStoredSensitivityIsReadButTheTurnKeepsTheFirstFramesCopy) {
    world.StepFrames(1, kFrame);
    EXPECT_FLOAT_EQ(look.sensitivity, 2) << "the default when nothing is stored";
    // Stored after the first frame, so it shows up in the sensitivity field but not in the turn: 3
    // x 4 = 12 is expected below, where the stored 5 would give 15.
    GameConfiguration::SetFloatGameKeyValue("Sensitivity", 5);
    look.allowAim(true);
    look.OnUI = true;
    // The pointer values are a tenth of the data passed in, so 30 and -10 become 3 and -1.
    look.setMouseData(Vector3(30, -10, 0));
    EXPECT_FLOAT_EQ(look.pointerX, 3);
    EXPECT_FLOAT_EQ(look.pointerY, -1);
    world.StepFrames(1, kFrame);
    EXPECT_FLOAT_EQ(look.sensitivity, 5);
    EXPECT_FLOAT_EQ(look.rotationX, 3 * 4);
    EXPECT_FLOAT_EQ(look.rotationY, -1 * 4);
    // A zero vector stops the turn, leaving the targets at 12 and -4 while the head eases toward
    // them.
    look.setMouseData(Vector3());
    world.StepFrames(200, kFrame);
    const Vector3 f = head.transform().forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * 57.29578f, 12, 0.05f);
    EXPECT_NEAR(std::asin(f.y) * 57.29578f, -4, 0.05f);
    // Yaw and pitch are combined here, and the view must not pick up any roll from that.
    EXPECT_NEAR(head.transform().eulerAngles().z, 0, 1e-3f);
}

TEST_F(SmoothLook, ThePitchIsClampedAndARigidBodyIsKeptFromTurning) {
    auto& body = head.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) { b.useGravity = false; });
    look.allowAim(true);
    // 50 x 4 asks for 200 degrees a frame, so the first frame already reaches the limit of 85.
    world.input().SetAxis("Mouse Y", 50);
    world.StepFrames(10, kFrame);
    EXPECT_FLOAT_EQ(look.rotationY, 85);
    // The mask compares only the rotation bits, so other constraints on the body would not fail
    // the test.
    EXPECT_EQ(body.constraints & engine::RigidbodyConstraints::FreezeRotation,
              engine::RigidbodyConstraints::FreezeRotation);
}

}  // namespace
}  // namespace game::test
