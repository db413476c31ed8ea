#pragma once
// The player's first-person body: moves the character controller from the touch controls
// (walk, run, crouch, jump, ladder climbing), eases the camera between standing and crouching
// height, plays movement sounds, takes zombie blows, shows health and starts the failure
// screen when health runs out. It also carries the HUD drop counters and the points drops fly
// to.
//
// A player who falls far below the last ground they stood on has left the level (a blast over
// a wall, a gap): they are put back on that ground, unhurt, rather than falling for ever.
//
// The look component `playerrotate` and the weapon selector `weaponselector` on the same
// object are taken at creation (`rotatescript`, `inventory`); the body writes their ladder
// fields ("climbing", "ladderforward", "hideweapons") every frame. A missing one is skipped.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class playerrotate;
class weaponselector;

class playercontroller : public engine::Component {
    ZED_COMPONENT(playercontroller)
public:
    static inline engine::Handle<playercontroller> instance;

    engine::Handle<engine::Slider> healthSlider;
    /// The pain flash's scratch pictures (sprite names); a blow shows one of them.
    std::vector<std::string> claws;
    bool respondstoInput = true;
    engine::Handle<engine::GameObject> mycamera;
    engine::Handle<engine::GameObject> reference;
    bool gameFailCalled = false;
    float jumpHeight = 2;
    float jumpinterval = 1.5f;
    float nextjump = 1.2f;
    float maxhitpoints = 1000;
    float hitpoints = 1000;
    float regen = 100;
    engine::Handle<engine::Text> healthtext;
    /// Needs at least two clips for the pick that avoids repeats; with one it always plays it.
    std::vector<engine::ClipRef> hurtsounds;
    engine::Handle<engine::Image> painflashtexture;
    float alpha = 0;
    engine::Handle<engine::GameObject> recoilCamera;
    float gravity = 20;
    float rotatespeed = 4;
    float speed = 0;
    float normalspeed = 4;
    float runspeed = 8;
    float crouchspeed = 1;
    float crouchHeight = 1;
    bool crouching = false;
    float normalHeight = 2;
    float camerahighposition = 1.75f;
    float cameralowposition = 0.9f;
    float cameranewpositionY = 0;
    engine::Vector3 cameranewposition;
    float cameranextposition = 0;
    float dampTime = 2;
    float moveAmount = 0;
    float smoothSpeed = 2;
    engine::Vector3 forward;
    engine::Vector3 moveDirection;
    engine::Vector3 right;
    float movespeed = 0;
    engine::Vector3 localvelocity;
    bool climbladder = false;
    engine::Quaternion ladderRotation;
    engine::Vector3 ladderposition;
    engine::Vector3 ladderforward;
    engine::Vector3 climbdirection;
    float climbspeed = 2;
    bool canclimb = true;
    engine::Vector3 addVector;
    bool running = false;
    bool canrun = true;
    engine::Handle<engine::AudioSource> myAudioSource;
    engine::Handle<engine::AudioSource> myAudioSource2;
    engine::ClipRef walkloop;
    engine::ClipRef runloop;
    engine::ClipRef crouchloop;
    engine::ClipRef climbloop;
    engine::ClipRef jumpclip;
    engine::ClipRef landclip;
    engine::Vector3 targetDirection;
    bool canrun2 = true;
    bool hideselectedweapon = false;
    engine::Vector3 targetVelocity;
    float falldamage = 0;
    float airTime = 0;
    float falltreshold = 2;
    bool prevGrounded = false;
    engine::Handle<engine::GameObject> Deadplayer;
    engine::Handle<engine::GameObject> weaponroot;
    engine::Handle<engine::Animator> weaponanimator;
    engine::Handle<engine::GameObject> head;
    engine::Handle<engine::Animator> headanimator;
    /// Layers that block standing up.
    int mask = ~0;
    engine::Handle<engine::CharacterController> controller;
    /// The `playerrotate` on this object.
    engine::Handle<playerrotate> rotatescript;
    /// The `weaponselector` on this object.
    engine::Handle<weaponselector> inventory;
    float nextcheck = 0;
    float maxHP = 0;
    engine::Handle<engine::Text> shardsCounter;
    engine::Handle<engine::Text> travelCounter;
    engine::Handle<engine::Text> fragmentCounter;
    engine::Handle<engine::Text> bleuprintsCounter;
    engine::Handle<engine::GameObject> drop_Shards;
    engine::Handle<engine::GameObject> drop_Travelpoints;
    engine::Handle<engine::GameObject> drop_Fragments;
    engine::Handle<engine::GameObject> drop_Blueprints;

    /// The player's only way of losing health (zombie blows). A boss blow kicks the view.
    void ApplyDamage1(float damage, bool boss);
    /// Toggles crouching when nothing in `mask` is within 2.2 above the player.
    void crouchcheck();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// Starts the failure screen once when health has run out.
    void CheckFailure();
    void UpdateAxes();
    void Climb();
    void WalkOrFall(bool grounded);
    void GroundedStep();
    void Footsteps();
    void EaseCamera();
    void FeedAnimators(bool grounded);
    void GroundSounds(bool grounded);
    void ShowHealth();
    void SetWeaponsHidden(bool hidden);
    /// Remembers the ground under a grounded player; brings a fallen one back to it.
    void CatchFall(bool grounded);

    engine::Vector3 lastGround_;
    bool stoodOnGround_ = false;
};

}  // namespace game
