/*
 * Checks that `PoseRig` turns the playing clip or animator state into rotations and positions of
 * named child parts. Bodies and weapons are built from plain objects, an `Animator` or
 * `LegacyAnimation` is started, the world is stepped, and the parts' local transforms are read
 * back. Poses are offsets from each part's rest, so the tests cover the movement itself, blending
 * and layering, and the return to rest once a pose no longer moves a part.
 */
#include <gtest/gtest.h>

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/PoseRig.h"
#include "engine/anim/StandardPoses.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::test {
namespace {

/// A body of named parts under `root`, each with a rest pose of its own.
void BuildBody(World& world, GameObject& root) {
    // The head and arms hang from the torso while the legs hang from the root, so a pose that
    // turns the torso carries the arms but not the legs.
    GameObject& torso = world.CreateObject("torso", &root);
    torso.transform().setLocalPosition({0, 1.2f, 0});
    for (const char* name : {"head", "armL", "armR"}) world.CreateObject(name, &torso);
    for (const char* name : {"legL", "legR"})
        world.CreateObject(name, &root).transform().setLocalPosition({0, 0.9f, 0});
}

// The name must exist under `root`, since the pointer found is dereferenced unchecked.
Transform& Part(GameObject& root, const char* name) { return *root.transform().FindDeep(name); }

/// Where a limb hanging down points: z > 0 is forward.
Vector3 LimbDirection(GameObject& root, const char* name) { return Part(root, name).localRotation() * Vector3::down(); }

// Measures from the identity rotation, which is the rest of a part only if `BuildBody` left it
// unrotated. A part given its own rest rotation has to be compared with that instead.
float AngleFromRest(GameObject& root, const char* name) {
    return Quaternion::Angle(Quaternion::identity(), Part(root, name).localRotation());
}

// The rig is a member, so it is added before `SetUp` builds the body. These tests therefore depend
// on the rig finding its parts after it has been added.
class ZombiePose : public ZombieFixture {
protected:
    PoseRig& rig = zombie.AddComponent<PoseRig>(
        [](PoseRig& r) { r.library = std::make_shared<const PoseLibrary>(HumanoidPoses({.armsForward = 70})); });
    void SetUp() override { BuildBody(world, zombie); }
};

TEST_F(ZombiePose, AWalkSwingsTheLegsInOppositeDirections) {
    animator.Play("Chase");
    frames(15);  // a quarter of the stride: left leg forward
    EXPECT_GT(LimbDirection(zombie, "legL").z, 0.2f);
    EXPECT_LT(LimbDirection(zombie, "legR").z, -0.2f);
    frames(30);  // three quarters: the other way round
    EXPECT_LT(LimbDirection(zombie, "legL").z, -0.2f);
    EXPECT_GT(LimbDirection(zombie, "legR").z, 0.2f);
}

TEST_F(ZombiePose, TheAttackRaisesTheArmsHighestInTheMiddleOfTheBlow) {
    animator.Play("Attack");
    frames(6);
    float early = LimbDirection(zombie, "armL").y;
    frames(30);  // 0.6 of 1.2 s
    float middle = LimbDirection(zombie, "armL").y;
    EXPECT_GT(middle, early);
    // The y of a limb direction is -1 hanging down, 0 level and 1 straight up, so 0.5 means 30
    // degrees above the shoulder.
    EXPECT_GT(middle, 0.5f) << "the arms are raised above the shoulder";
}

TEST_F(ZombiePose, PartsAPoseDoesNotMoveReturnToRest) {
    animator.Play("Chase");
    frames(15);
    // Makes sure the leg has really moved; without this, finding it at rest later would prove
    // nothing.
    ASSERT_GT(AngleFromRest(zombie, "legL"), 5.0f);
    animator.Play("Attack");  // the attack moves arms, torso and head only
    frames(1);
    EXPECT_NEAR(AngleFromRest(zombie, "legL"), 0.0f, 1e-3f);
    EXPECT_EQ(Part(zombie, "legL").localPosition(), Vector3(0, 0.9f, 0));
}

TEST_F(ZombiePose, ACrossfadeBlendsThePosesByItsWeight) {
    // A second body plays the same walk at full weight in the same world. After the same 15 frames
    // both walks are at the same point of the stride, which gives the angle that the faded one is
    // measured against.
    GameObject& other = world.CreateObject("walker");
    BuildBody(world, other);
    auto& otherAnimator = other.AddComponent<Animator>([&](Animator& a) { a.controller = controller; });
    other.AddComponent<PoseRig>([&](PoseRig& r) { r.library = rig.library; });
    otherAnimator.Play("Chase");
    animator.Play("Attack");  // the attack leaves the legs at rest
    animator.CrossFade("Chase", 0.5f);
    frames(15);  // half the fade
    float blended = AngleFromRest(zombie, "legL");
    float full = AngleFromRest(other, "legL");
    // The attack adds nothing to the leg, so half the fade should give half the walk's angle. For
    // a full swing of 20 degrees that is 10, give or take 1.
    EXPECT_NEAR(blended, full * 0.5f, full * 0.05f);
}

TEST_F(ZombiePose, AnUpperLayerOverridesThePartsItsPoseMoves) {
    animator.Play("Chase");
    animator.SetTrigger("Swipe");
    // 24 frames are 0.4 s. By then the swipe must own the arms while the base layer goes on moving
    // the legs, which the swipe leaves alone.
    frames(24);  // the middle of the 0.8 s swipe
    EXPECT_GT(LimbDirection(zombie, "armR").y, 0.5f) << "the arms strike";
    EXPECT_GT(AngleFromRest(zombie, "legL"), 5.0f) << "the legs still walk";
}

TEST(PoseRig, AWeaponsReloadDropsTheMagazineAndPutsItBackWhenTheClipEnds) {
    World world;
    GameObject& weapon = world.CreateObject("pistol");
    GameObject& model = world.CreateObject("model", &weapon);
    GameObject& magazine = world.CreateObject("magazine", &model);
    const Vector3 rest(0, -0.05f, 0.1f);
    magazine.transform().setLocalPosition(rest);
    auto& anim = weapon.AddComponent<LegacyAnimation>([](LegacyAnimation& a) {
        a.playAutomatically = false;
        // The clip's name and its pose differ: `pose` is what picks the entry in the library,
        // while `Play` goes by the name.
        a.AddClip(std::make_shared<const AnimationClip>(
            AnimationClip{.name = "reload_pistol", .length = 1.0f, .pose = "reload"}));
    });
    weapon.AddComponent<PoseRig>([](PoseRig& r) { r.library = std::make_shared<const PoseLibrary>(WeaponPoses()); });
    anim.Play("reload_pistol");
    world.StepFrames(27);  // 0.45: the magazine is out
    EXPECT_LT(magazine.transform().localPosition().y, rest.y - 0.1f);
    EXPECT_GT(Quaternion::Angle(Quaternion::identity(), model.transform().localRotation()), 10.0f);
    // 67 frames in total, about 1.12 s, so the 1 s clip is over. Position and rotation are then
    // compared exactly, because the rest values must be restored and not merely approached.
    world.StepFrames(40);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(magazine.transform().localPosition(), rest);
    EXPECT_EQ(model.transform().localRotation(), Quaternion::identity());
}

TEST(PoseRig, AStateWithoutAPoseInTheLibraryLeavesThePartsAtRest) {
    World world;
    GameObject& body = world.CreateObject("dummy");
    BuildBody(world, body);
    // A rest rotation that is not the identity, so a rig that reset parts to zero would be caught.
    Part(body, "armL").setLocalEulerAngles({0, 0, 10});
    auto& a = body.AddComponent<Animator>([](Animator& x) {
        // The controller has a single state and no `Play` call follows, so the animator enters it
        // by itself.
        x.controller = ParseController(R"({"states": [{"name": "Dance", "length": 1, "loop": true}]})");
    });
    body.AddComponent<PoseRig>([](PoseRig& r) { r.library = std::make_shared<const PoseLibrary>(HumanoidPoses()); });
    world.StepFrames(20);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Dance"));
    EXPECT_NEAR(Quaternion::Angle(Part(body, "armL").localRotation(), Quaternion::Euler(0, 0, 10)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
