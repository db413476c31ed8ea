/*
 * Drives a player body with simulated sticks, buttons and direct damage in a small hand-built
 * world, and checks its speed, stance, jump, health display, failure and pain sounds. The
 * fixture's constructor builds the floor, a low roof, the HUD and the player; tests that move or
 * hurt the body call Settle first, so that it stands on the floor before anything is measured.
 * Axes and buttons keep their state until a test changes them, and the tests advance time
 * themselves by stepping the world. Speeds and heights are compared with the body's own fields, so
 * retuning those values does not break the tests.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/MenuWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "tests/FrameTime.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Receives the view kick a boss blow sends.
class RecoilRecorder : public engine::Component {
    ZED_COMPONENT(RecoilRecorder)
public:
    std::vector<float> kicks;
    void dorecoil(float recoil) { kicks.push_back(recoil); }
    // The controller is handed the camera as a plain GameObject and does not know this type, so
    // the method is registered under the name by which the kick can reach it.
    void Fields(engine::FieldVisitor& v) override { v.op("dorecoil", this, &RecoilRecorder::dorecoil); }
};

// 2205 samples at 22050 per second last 0.1 s. The sound tests rely on this: a later step of 0.2 s
// or more outlasts the tone.
engine::ClipRef ShortTone(const char* name) { return engine::MakeClip(name, 22050, std::vector<float>(2205, 0.1f)); }

class PlayerBody : public ::testing::Test {
protected:
    // A fixed seed keeps random choices, such as the pick of a pain sound, the same from run to
    // run.
    engine::World world{engine::WorldConfig{.seed = 3, .store = {}}};
    playercontroller* body = nullptr;
    engine::CharacterController* controller = nullptr;
    GameObject* camera = nullptr;
    RecoilRecorder* recoil = nullptr;
    engine::Text* healthText = nullptr;
    engine::Slider* healthBar = nullptr;
    ZombieUIManager* hud = nullptr;
    GameObject* failPanel = nullptr;

    PlayerBody() {
        // Both totals must be non-zero before the player component is added below; otherwise the
        // test of their reset would pass without any reset.
        GameConfiguration::SetIntegerGameKeyValue("Shards_total", 5);
        GameConfiguration::SetIntegerGameKeyValue("Blueprints_total", 5);
        engine::World::BuildScope build(world);
        Box("Floor", Vector3(0, -0.5f, 0), Vector3(60, 1, 60));
        // A low roof over x 4 … 8: 1.6 m of head room.
        Box("LowRoof", Vector3(6, 1.8f, 0), Vector3(4, 0.4f, 6));

        GameObject& canvas = content::MakeCanvas(world, "HUD", "MainCanvas");
        healthText = &content::MakeText(world, "HealthText", canvas, {}, "", 20);
        healthBar = &content::MakeProgressSlider(world, "HealthBar", canvas, {}, engine::Color::green());
        failPanel = &world.CreateObject("GameFailPanel", &canvas);
        failPanel->SetActive(false);
        hud = &canvas.AddComponent<ZombieUIManager>([&](ZombieUIManager& m) { m.gameFailPnl = failPanel; });

        GameObject& player = world.CreateObject("playerController");
        player.setTag("Player");
        // Starts 0.1 m above the floor's top at y 0, so the body first has to fall and land.
        player.transform().setPosition(Vector3(0, 0.1f, 0));
        controller = &player.AddComponent<engine::CharacterController>([](engine::CharacterController& c) {
            c.radius = 0.4f;
            c.center = Vector3(0, 1, 0);
        });
        auto& steps = player.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
        auto& voice = player.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
        // As a child of the player the camera keeps its eye height in the local y, which the
        // crouch test reads wherever the body stands.
        camera = &world.CreateObject("MainCamera", &player);
        camera->transform().setLocalPosition(Vector3(0, 1.75f, 0));
        recoil = &camera->AddComponent<RecoilRecorder>();
        body = &player.AddComponent<playercontroller>([&](playercontroller& p) {
            p.mycamera = camera;
            // The same object carries the RecoilRecorder, which is how the kicks end up in its
            // list.
            p.recoilCamera = camera;
            p.myAudioSource = &steps;
            p.myAudioSource2 = &voice;
            p.healthtext = healthText;
            p.healthSlider = healthBar;
            p.mask = engine::LayerMask::Bit(0);
            p.walkloop = ShortTone("walk");
            p.runloop = ShortTone("run");
            p.crouchloop = ShortTone("crouch");
        });
    }

    // The position is the centre and the size becomes the scale: the roof at y 1.8 with height 0.4
    // spans 1.6 to 2.0.
    void Box(const char* name, Vector3 at, Vector3 size) {
        GameObject& go = world.CreateObject(name);
        go.transform().setPosition(at);
        go.transform().setLocalScale(size);
        go.AddComponent<engine::BoxCollider>();
    }

    // Lets the body land and the first jump time pass.
    void Settle() { world.StepSeconds(2.5f, kFrame); }

    // Leaves out y, so falling or jumping does not count as speed: a velocity of (3, -9, 4) gives
    // 5.
    float HorizontalSpeed() const {
        const Vector3 v = controller->velocity();
        return std::sqrt(v.x * v.x + v.z * v.z);
    }

    // Holds the button for one frame and then steps one frame with it released, so that two calls
    // in a row are two separate presses and not one long hold.
    void Press(const char* button) {
        world.input().PressButton(button);
        world.Step(kFrame);
        world.input().ReleaseButton(button);
        world.Step(kFrame);
    }
};

struct StickCase {
    float h, v;
};

class StickSpeed : public PlayerBody, public ::testing::WithParamInterface<StickCase> {};

// A deflection of 0.2 and a diagonal of length 1.41 must both reach normalspeed, so the stick
// gives a direction and its length does not scale the speed.
TEST_P(StickSpeed, AnyDeflectionWalksAtFullWalkingSpeed) {
    Settle();
    ASSERT_TRUE(controller->isGrounded());
    world.input().SetAxis("Horizontal", GetParam().h);
    world.input().SetAxis("Vertical", GetParam().v);
    world.StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(HorizontalSpeed(), body->normalspeed, 0.05f);
    EXPECT_FALSE(body->running);
}

INSTANTIATE_TEST_SUITE_P(Sticks, StickSpeed,
                         ::testing::Values(StickCase{0, 0.5f}, StickCase{0, 1}, StickCase{0.2f, 0},
                                           StickCase{0.5f, 0.5f}, StickCase{-1, 1}, StickCase{0, -0.3f}));

struct RunCase {
    float h, v;
    bool runs;
};

class Running : public PlayerBody, public ::testing::WithParamInterface<RunCase> {};

TEST_P(Running, NeedsTheRunButtonWhileAlreadyMovingForward) {
    Settle();
    world.input().SetAxis("Horizontal", GetParam().h);
    world.input().SetAxis("Vertical", GetParam().v);
    // The body is already moving when the run button goes down, which is the order under test.
    world.StepSeconds(0.3f, kFrame);
    world.input().PressButton("Fire2");
    world.StepSeconds(0.5f, kFrame);
    EXPECT_EQ(body->running, GetParam().runs);
    EXPECT_NEAR(HorizontalSpeed(), GetParam().runs ? body->runspeed : body->normalspeed, 0.05f);
}

// A slight sideways lean of 0.3 still runs, while straight back and straight sideways stay at
// walking speed despite the held button.
INSTANTIATE_TEST_SUITE_P(Directions, Running,
                         ::testing::Values(RunCase{0, 1, true}, RunCase{0.3f, 1, true}, RunCase{0, -1, false},
                                           RunCase{1, 0, false}, RunCase{-1, 0, false}));

TEST_F(PlayerBody, CrouchingLowersTheBodyAndTheCameraAndSlowsIt) {
    Settle();
    Press("Crouch");
    EXPECT_TRUE(body->crouching);
    // The camera glides to its low position, so it gets two seconds and a tolerance of 0.02.
    world.StepSeconds(2, kFrame);
    EXPECT_FLOAT_EQ(controller->height, body->crouchHeight);
    EXPECT_NEAR(camera->transform().localPosition().y, body->cameralowposition, 0.02f);
    world.input().SetAxis("Vertical", 1);
    // Forward with Fire2 would run when standing; here the crouch has to win over it.
    world.input().PressButton("Fire2");
    world.StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(HorizontalSpeed(), body->crouchspeed, 0.05f);
    EXPECT_FALSE(body->running);
    world.input().SetAxis("Vertical", 0);
    Press("Crouch");
    EXPECT_FALSE(body->crouching);
    world.StepSeconds(2, kFrame);
    EXPECT_NEAR(camera->transform().localPosition().y, body->camerahighposition, 0.02f);
}

TEST_F(PlayerBody, UnderALowCeilingItStaysCrouchedWhenAskedToStandOrWhenJumping) {
    Settle();
    Press("Crouch");
    ASSERT_TRUE(body->crouching);
    // Placed at x 6, the middle of the roof's span of 4 to 8. The body must be crouched already,
    // to fit into the 1.6 m below the roof.
    body->transform().setPosition(Vector3(6, 0.05f, 0));
    world.StepSeconds(0.5f, kFrame);
    ASSERT_TRUE(controller->isGrounded());

    Press("Crouch");
    EXPECT_TRUE(body->crouching);

    world.input().PressButton("Jump");
    world.StepSeconds(0.2f, kFrame);
    world.input().ReleaseButton("Jump");
    // Shows that the jump was accepted. Without it the crouch below could hold simply because the
    // button did nothing.
    EXPECT_GT(body->nextjump, world.time().time) << "it did jump";
    world.StepSeconds(1, kFrame);
    EXPECT_TRUE(body->crouching);
}

// The counterpart of the low ceiling: at the origin nothing is overhead, so a single frame of the
// jump button is enough to stand up.
TEST_F(PlayerBody, JumpingWhileCrouchedInTheOpenStandsUp) {
    Settle();
    Press("Crouch");
    ASSERT_TRUE(body->crouching);
    world.input().PressButton("Jump");
    world.Step(kFrame);
    world.input().ReleaseButton("Jump");
    EXPECT_FALSE(body->crouching);
    world.StepSeconds(0.2f, kFrame);
    EXPECT_FALSE(controller->isGrounded());
}

TEST_F(PlayerBody, ABossBlowKicksTheViewAndAnOrdinaryOneDoesNot) {
    Settle();
    // The flag marks the boss blow. It alone sends a kick, damage / 7, here about 1.43, while both
    // blows cost health: 1000 - 10 - 10 = 980.
    body->ApplyDamage1(10, true);
    body->ApplyDamage1(10, false);
    ASSERT_EQ(recoil->kicks.size(), 1u);
    EXPECT_FLOAT_EQ(recoil->kicks[0], 10.0f / 7);
    EXPECT_FLOAT_EQ(body->hitpoints, 980);
}

TEST_F(PlayerBody, LowHealthShowsItsNumberABarShareAndTurnsTheBarRed) {
    Settle();
    body->ApplyDamage1(990, false);
    world.Step(kFrame);
    // The text shows the remaining points, 1000 - 990 = 10, while the bar shows their share of the
    // full health, 10 / 1000 = 0.01.
    EXPECT_EQ(healthText->text, "10 %");
    EXPECT_NEAR(healthBar->value(), 0.01f, 1e-5f);
    EXPECT_EQ(healthBar->fillRect->gameObject().GetComponent<engine::Image>()->color, engine::Color::red());
}

TEST_F(PlayerBody, HealthReachingExactlyZeroStartsTheFailureOnceAndFreezesTheLevel) {
    Settle();
    body->ApplyDamage1(1000, false);
    world.Step(kFrame);
    EXPECT_TRUE(body->gameFailCalled);
    EXPECT_EQ(healthText->text, "0 %");
    // The fail panel has to appear between about 0.45 s and 0.55 s after the frame that noticed
    // the zero.
    world.StepSeconds(0.45f, kFrame);
    EXPECT_FALSE(failPanel->activeSelf());
    world.StepSeconds(0.1f, kFrame);
    EXPECT_TRUE(failPanel->activeSelf());
    world.StepSeconds(2.1f, kFrame);
    EXPECT_FLOAT_EQ(world.time().timeScale, 0);

    // Takes the health to -50 after the failure has begun, which must neither log a second failure
    // nor change the text.
    body->ApplyDamage1(50, false);
    world.StepFrames(5, kFrame);
    EXPECT_EQ(world.log().count("MissionFailed"), 1u);
    EXPECT_EQ(healthText->text, "0 %") << "below zero the display stops";
}

TEST_F(PlayerBody, ThePainSoundNeverRepeatsTheClipJustPlayed) {
    body->hurtsounds = {ShortTone("a"), ShortTone("b"), ShortTone("c")};
    Settle();
    // Starts empty, so the comparison for the first hit passes; from the second hit on it holds
    // the clip played before.
    engine::ClipRef last;
    for (int i = 0; i < 30; ++i) {
        body->ApplyDamage1(1, false);
        ASSERT_TRUE(body->myAudioSource2->isPlaying());
        // The clip just played sits in slot 0, which the next pick skips.
        ASSERT_NE(body->hurtsounds[0], last) << "hit " << i;
        last = body->hurtsounds[0];
        // Lets the tone end, so that isPlaying on the next hit proves a new start and not the rest
        // of the old sound.
        world.StepSeconds(0.2f, kFrame);
    }
}

// With one clip there is no other to switch to, so it has to repeat; an empty list must skip the
// sound but still take the damage, leaving 1000 - 2 = 998.
TEST_F(PlayerBody, ASinglePainSoundPlaysEveryTimeAndNoneIsSilent) {
    body->hurtsounds = {ShortTone("only")};
    Settle();
    body->ApplyDamage1(1, false);
    EXPECT_TRUE(body->myAudioSource2->isPlaying());
    body->hurtsounds.clear();
    world.StepSeconds(0.5f, kFrame);
    body->ApplyDamage1(1, false);
    EXPECT_FALSE(body->myAudioSource2->isPlaying());
    EXPECT_FLOAT_EQ(body->hitpoints, 998);
}

// Needs no Settle: the fixture wrote 5 into both totals, and creating the player alone must have
// set them to 0 and made this body the shared instance.
TEST_F(PlayerBody, CreationResetsTheLevelsDropTotals) {
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("Shards_total"), 0);
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("Blueprints_total"), 0);
    EXPECT_EQ(playercontroller::instance.get(), body);
}

}  // namespace
}  // namespace game::test
