/*
 * Moves the player on foot, in the air and on ladders, and keeps health, camera height, sounds and
 * animators in step with that. Each Update turns input into moveDirection, a velocity in units per
 * second, through either Climb or WalkOrFall, then moves the controller once and reacts to where
 * it ended up. Damage arrives between updates through ApplyDamage1, which only lowers hitpoints;
 * the next Update notices the failure and refreshes the display. Crouching, speed and the run and
 * climb permissions carry over from frame to frame, so the order of the steps matters.
 */
#include "game/gameplay/playercontroller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/core/PerkKeys.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/weapons/playerrotate.h"
#include "game/weapons/weaponselector.h"

namespace game {

namespace {

// Measured upwards from the transform's position, not from the top of the capsule.
constexpr float kHeadRoom = 2.2f;
// A share of maxHP: with 120 health the bar turns red below 24.
constexpr float kLowHealth = 0.2f;
// Below this share of the current speed the body counts as standing still (no footsteps).
constexpr float kMovingShare = 0.1f;
// Farther below the last ground than any drop in a level: the player has left it.
constexpr float kLeftTheLevelBelow = 12;

void PlayLooping(engine::AudioSource& source, const engine::ClipRef& clip) {
    // Assigning a clip stops the one playing, so only a different clip is assigned.
    if (source.clip != clip) source.clip = clip;
    source.loop = true;
    if (!source.isPlaying()) source.Play();
}

}  // namespace

void playercontroller::Awake() {
    instance = this;
    // The counter texts and the stored totals are reset together, so the display agrees with the
    // stored values from the start.
    for (auto* counter : {&shardsCounter, &travelCounter, &fragmentCounter, &bleuprintsCounter})
        if (*counter) (*counter)->text = "0";
    for (const char* key : {"Shards_total", "Travel_total", "Blueprints_total", "Fragments_total"})
        GameConfiguration::SetIntegerGameKeyValue(key, 0);

    // A separate object that carries the walking direction; this component owns it and destroys it
    // in OnDestroy.
    reference = &world().CreateObject("reference");

    // Components are looked up once here. Those that are absent leave an empty handle, which is
    // why later uses test for it.
    if (weaponroot) weaponanimator = weaponroot->GetComponent<engine::Animator>();
    if (head) headanimator = head->GetComponent<engine::Animator>();
    controller = GetComponent<engine::CharacterController>();
    rotatescript = GetComponent<playerrotate>();
    inventory = GetComponent<weaponselector>();
}

void playercontroller::Start() {
    log().info("health: " + engine::Format::Float(hitpoints) + " health key: " +
               std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameHealthKey)));
    // The health perk: each level adds a tenth of the authored health.
    const int healthPerk = std::max(0, GameConfiguration::GetIntegerGameKeyValue(kPerkLevelKeys[kHealthPerk]));
    // The bonus is taken from the authored value: 100 health at perk level 2 becomes 100 + 100 *
    // 0.1 * 2 = 120. This must run once only, since a second pass would compound it.
    hitpoints += hitpoints * kHealthPerPerkLevel * static_cast<float>(healthPerk);
    // Taken after the perk, so a full bar stands for the raised health.
    maxHP = hitpoints;
    speed = normalspeed;
    cameranextposition = camerahighposition;
    if (painflashtexture) {
        painflashtexture->gameObject().SetActive(false);
        // Lists each picture ApplyDamage1 may later choose at random, replacing what was listed
        // before.
        painflashtexture->mayShow.clear();
        for (const std::string& claw : claws) painflashtexture->mayShow.emplace_back(claw);
    }
}

void playercontroller::OnDestroy() {
    if (reference) world().Destroy(reference.get());
}

// Failure is checked first and does not depend on a controller. The grounded state from before the
// move selects the kind of movement, while the state read after the move drives landing sounds and
// the fall rescue.
void playercontroller::Update() {
    CheckFailure();
    if (!controller) return;
    const float dt = time().deltaTime;
    const bool grounded = controller->isGrounded();

    UpdateAxes();
    localvelocity = transform().InverseTransformDirection(controller->velocity());

    // A player standing on the ground beside a ladder still walks; climbing needs the feet off the
    // ground and canclimb, which GroundedStep clears while crouching.
    if (climbladder && !grounded && canclimb) Climb();
    else WalkOrFall(grounded);

    EaseCamera();
    FeedAnimators(grounded);
    controller->Move(moveDirection * dt);
    GroundSounds(controller->isGrounded());
    CatchFall(controller->isGrounded());
    ShowHealth();
}

// Remembers the position of each grounded frame and returns the player there after a fall of 12
// units or more: with the last ground at height 3, the rescue comes at -9 or lower.
void playercontroller::CatchFall(bool grounded) {
    if (grounded) {
        lastGround_ = transform().position();
        stoodOnGround_ = true;
        return;
    }
    // Until the player has stood somewhere, lastGround_ is no real place to return to.
    if (!stoodOnGround_ || transform().position().y > lastGround_.y - kLeftTheLevelBelow) return;
    transform().setPosition(lastGround_);
    // The built-up falling speed must go too, or the player would arrive back with it.
    moveDirection = engine::Vector3::zero();
    airTime = 0;
    log().info("The player fell out of the level and was put back where they last stood");
}

void playercontroller::CheckFailure() {
    if (hitpoints > 0 || gameFailCalled) return;
    // Latched before the call, so the mission fails once even though hitpoints stay at or below 0.
    gameFailCalled = true;
    if (auto* hud = ZombieUIManager::instance.get()) hud->MissionFailed();
}

// Only the yaw of the view counts, so looking up or down neither slows walking nor lifts the
// player. At yaw 0, forward is (0, 0, 1) and right becomes (1, 0, 0).
void playercontroller::UpdateAxes() {
    const float yaw = mycamera ? mycamera->transform().eulerAngles().y : transform().eulerAngles().y;
    const engine::Quaternion facing = engine::Quaternion::Euler(0, yaw, 0);
    if (reference) reference->transform().setRotation(facing);
    forward = facing * engine::Vector3::forward();
    right = engine::Vector3(forward.z, 0, -forward.x);
}

void playercontroller::Climb() {
    const float v = input().GetAxisRaw("Vertical");
    SetWeaponsHidden(true);
    crouching = false;
    airTime = 0;

    if (myAudioSource) {
        // Climb does not update speed, so the share is measured against the last walking, running
        // or crouching speed.
        if (speed > 0 && localvelocity.magnitude() / speed >= kMovingShare) PlayLooping(*myAudioSource, climbloop);
        else myAudioSource->Stop();
    }

    // Pulls the player towards ladderposition at a strength that does not depend on distance.
    // Within 0.05 units the pull stops, which avoids overshooting back and forth around the point.
    const engine::Vector3 toLadder = ladderposition - transform().position();
    addVector = toLadder.magnitude() > 0.05f ? toLadder.normalized() : engine::Vector3::zero();

    if (rotatescript) {
        rotatescript->climbing = true;
        rotatescript->ladderforward = ladderforward;
    }

    // The pull is added after normalizing, so it keeps its full strength and acts even with no
    // vertical input.
    targetDirection = (climbdirection * v).normalized() + addVector;
    moveDirection = targetDirection * climbspeed;
}

void playercontroller::WalkOrFall(bool grounded) {
    const float h = input().GetAxisRaw("Horizontal");
    const float v = input().GetAxisRaw("Vertical");
    SetWeaponsHidden(false);
    if (rotatescript) rotatescript->climbing = false;

    // Any deflection of the stick walks at full speed, and diagonals are no faster.
    targetDirection = (right * h + forward * v).normalized();
    targetVelocity = targetDirection;

    if (grounded) {
        GroundedStep();
    } else {
        airTime += time().deltaTime;
        // Gravity builds up speed here, and Update multiplies by the frame time again to turn that
        // speed into distance.
        moveDirection.y -= gravity * time().deltaTime;
        // Pushed ahead on each airborne frame, so a jump button held through the landing waits
        // jumpinterval before it jumps again.
        nextjump = time().time + jumpinterval;
        if (myAudioSource) myAudioSource->Pause();
    }

    // Running needs real forward movement, not just the button, so it cannot start from standstill
    // or while going backwards.
    running = input().GetButton("Fire2") && canrun && canrun2 && localvelocity.z > 0.5f;
    speed = running ? runspeed : crouching ? crouchspeed : normalspeed;

    // Only the horizontal parts are written; y keeps the jump or fall, so gravity goes on working
    // while input is switched off.
    if (respondstoInput) {
        targetVelocity = targetVelocity * speed;
        moveDirection.x = targetVelocity.x;
        moveDirection.z = targetVelocity.z;
    } else {
        moveDirection.x = 0;
        moveDirection.z = 0;
    }
}

// Applies the crouch state, then jumping, then footsteps. The capsule height, camera target and
// permissions change only here, so they stay as they were while the player is in the air.
void playercontroller::GroundedStep() {
    airTime = 0;
    if (input().GetButtonDown("Crouch")) crouchcheck();

    const float height = crouching ? crouchHeight : normalHeight;
    controller->height = height;
    // Half the height keeps the capsule's bottom at the transform's origin: a height of 1.8 is
    // centred at 0.9, so crouching shrinks it from the top.
    controller->center = engine::Vector3(0, height / 2, 0);
    canrun = canrun2 = canclimb = !crouching;
    cameranextposition = crouching ? cameralowposition : camerahighposition;

    const bool jump = input().GetButton("Jump") && time().time > nextjump;
    if (jump) {
        // Despite its name this is an upward speed: 5 against a gravity of 10 peaks after 0.5 s,
        // about 1.25 units up.
        moveDirection.y = jumpHeight;
        nextjump = time().time + jumpinterval;
        if (myAudioSource && jumpclip) myAudioSource->PlayOneShot(jumpclip);
    }
    // Also sent as false on grounded frames without a jump. In the air nothing clears it, so the
    // flag lasts until the next grounded step.
    for (auto* animator : {weaponanimator.get(), headanimator.get()})
        if (animator) animator->SetBool("jump", jump);
    // Jumping out of a crouch stands the player up, unless crouchcheck finds something overhead.
    if (jump && crouching) crouchcheck();

    Footsteps();
}

void playercontroller::Footsteps() {
    if (!myAudioSource) return;
    engine::AudioSource& source = *myAudioSource;
    // The test for speed comes first and guards the division. WalkOrFall sets speed after this
    // step, so the value is the previous frame's.
    if (speed <= 0 || localvelocity.magnitude() / speed < kMovingShare) {
        source.Pause();
        return;
    }
    // The climbing loop is replaced as well, so running off a ladder does not sound like climbing.
    const engine::ClipRef& clip = speed == runspeed ? runloop : speed == crouchspeed ? crouchloop : walkloop;
    PlayLooping(source, clip);
}

void playercontroller::EaseCamera() {
    engine::GameObject* cam = mycamera.get();
    if (!cam)
        if (auto* main = engine::Camera::main()) cam = &main->gameObject();
    if (!cam) return;
    engine::Transform& t = cam->transform();
    engine::Vector3 local = t.localPosition();
    // Covers a part of the remaining distance each frame: at 0.05 s that is a fifth, so from 0.9
    // towards 0.4 the camera goes to 0.8 first and slows as it nears the target.
    cameranewpositionY = engine::Mathf::Lerp(local.y, cameranextposition, time().deltaTime * 4);
    t.setLocalPosition(engine::Vector3(local.x, cameranewpositionY, local.z));
}

void playercontroller::FeedAnimators(bool grounded) {
    for (auto* animator : {weaponanimator.get(), headanimator.get()}) {
        if (!animator) continue;
        animator->SetBool("grounded", grounded);
        animator->SetFloat("speed", localvelocity.magnitude(), dampTime, 0.1f);
    }
}

void playercontroller::GroundSounds(bool grounded) {
    if (myAudioSource2) {
        // Leaving the ground in whatever way plays this clip, a step off a ledge included.
        if (prevGrounded && !grounded && jumpclip) myAudioSource2->PlayOneShot(jumpclip);
        if (!prevGrounded && grounded) {
            const bool silent = !myAudioSource || !myAudioSource->isPlaying();
            // The landing sound is held back while the movement source is playing and for 0.8 s
            // after the previous landing, so small bumps do not repeat it.
            if (silent && time().time > nextcheck && landclip) myAudioSource2->PlayOneShot(landclip);
        }
    }
    // Set after the test above, or each landing would silence itself. It runs without a second
    // source too, as prevGrounded must stay current.
    if (!prevGrounded && grounded) nextcheck = time().time + 0.8f;
    prevGrounded = grounded;
}

void playercontroller::ShowHealth() {
    // Below 0 the text and the bar keep what they last showed, so no negative health appears.
    if (hitpoints < 0) return;
    if (healthtext) healthtext->text = engine::Format::Int(engine::Mathf::RoundToInt(hitpoints)) + " %";
    if (healthSlider && maxHP > 0) {
        const float share = hitpoints / maxHP;
        healthSlider->setValue(share);
        if (share < kLowHealth && healthSlider->fillRect)
            if (auto* fill = healthSlider->fillRect->gameObject().GetComponent<engine::Image>())
                fill->color = engine::Color::red();
    }
}

// Toggles crouching in either direction, but only when a ray upwards meets nothing in mask; under
// a low ceiling the player stays as they are. Triggers do not block it.
void playercontroller::crouchcheck() {
    auto hit = world().system<engine::PhysicsWorld>().Raycast(transform().position(), engine::Vector3::up(), kHeadRoom,
                                                              mask, engine::QueryTriggerInteraction::Ignore);
    if (!hit) crouching = !crouching;
}

// Plays a hurt sound, takes the damage and shows a pain picture. Health is not clamped and may end
// below 0; CheckFailure accepts any value of 0 or less.
void playercontroller::ApplyDamage1(float damage, bool boss) {
    if (boss && recoilCamera)
        recoilCamera->SendMessage("dorecoil", damage / 7, engine::SendOptions::DontRequireReceiver);

    const bool sourceSilent = !myAudioSource || !myAudioSource->isPlaying();
    if (sourceSilent && hitpoints >= 0 && myAudioSource2 && !hurtsounds.empty()) {
        // The clip just played moves to slot 0, which the next pick skips; a single clip has
        // no alternative and plays every time.
        const int count = static_cast<int>(hurtsounds.size());
        // With three clips this picks slot 1 or 2, never the one heard last.
        const int i = count >= 2 ? random().range(1, count) : 0;
        myAudioSource2->pitch = 0.9f + 0.1f * random().value();
        if (hurtsounds[i]) myAudioSource2->PlayOneShot(hurtsounds[i]);
        std::swap(hurtsounds[i], hurtsounds[0]);
    }

    hitpoints -= damage;

    if (painflashtexture) {
        // Which picture shows is presentation: it draws on the presentation stream, so the
        // fight's own generator does not depend on it.
        if (!claws.empty())
            painflashtexture->sprite = engine::Sprite(
                claws[world().presentationRandom().range(0, static_cast<int>(claws.size()))]);
        painflashtexture->gameObject().SetActive(true);
    }
}

// Called each frame by both Climb and WalkOrFall, so weapons come back on the first frame off the
// ladder.
void playercontroller::SetWeaponsHidden(bool hidden) {
    if (inventory) inventory->hideweapons = hidden;
}

// Binds members to the names by which they are reached from outside the class; renaming a string
// breaks whatever refers to it.
void playercontroller::Fields(engine::FieldVisitor& v) {
    v.field("healthSlider", healthSlider);
    v.field("claws", claws);
    v.field("respondstoInput", respondstoInput);
    v.field("mycamera", mycamera);
    v.field("reference", reference);
    v.field("gameFailCalled", gameFailCalled);
    v.field("jumpHeight", jumpHeight);
    v.field("jumpinterval", jumpinterval);
    v.field("nextjump", nextjump);
    v.field("maxhitpoints", maxhitpoints);
    v.field("hitpoints", hitpoints);
    v.field("regen", regen);
    v.field("healthtext", healthtext);
    v.field("hurtsounds", hurtsounds);
    v.field("painflashtexture", painflashtexture);
    v.field("alpha", alpha);
    v.field("recoilCamera", recoilCamera);
    v.field("gravity", gravity);
    v.field("rotatespeed", rotatespeed);
    v.field("speed", speed);
    v.field("normalspeed", normalspeed);
    v.field("runspeed", runspeed);
    v.field("crouchspeed", crouchspeed);
    v.field("crouchHeight", crouchHeight);
    v.field("crouching", crouching);
    v.field("normalHeight", normalHeight);
    v.field("camerahighposition", camerahighposition);
    v.field("cameralowposition", cameralowposition);
    v.field("cameranewpositionY", cameranewpositionY);
    v.field("cameranewposition", cameranewposition);
    v.field("cameranextposition", cameranextposition);
    v.field("dampTime", dampTime);
    v.field("moveAmount", moveAmount);
    v.field("smoothSpeed", smoothSpeed);
    v.field("forward", forward);
    v.field("moveDirection", moveDirection);
    v.field("right", right);
    v.field("movespeed", movespeed);
    v.field("localvelocity", localvelocity);
    v.field("climbladder", climbladder);
    v.field("ladderRotation", ladderRotation);
    v.field("ladderposition", ladderposition);
    v.field("ladderforward", ladderforward);
    v.field("climbdirection", climbdirection);
    v.field("climbspeed", climbspeed);
    v.field("canclimb", canclimb);
    v.field("addVector", addVector);
    v.field("running", running);
    v.field("canrun", canrun);
    v.field("myAudioSource", myAudioSource);
    v.field("myAudioSource2", myAudioSource2);
    v.field("walkloop", walkloop);
    v.field("runloop", runloop);
    v.field("crouchloop", crouchloop);
    v.field("climbloop", climbloop);
    v.field("jumpclip", jumpclip);
    v.field("landclip", landclip);
    v.field("targetDirection", targetDirection);
    v.field("canrun2", canrun2);
    v.field("hideselectedweapon", hideselectedweapon);
    v.field("targetVelocity", targetVelocity);
    v.field("falldamage", falldamage);
    v.field("airTime", airTime);
    v.field("falltreshold", falltreshold);
    v.field("prevGrounded", prevGrounded);
    v.field("Deadplayer", Deadplayer);
    v.field("weaponroot", weaponroot);
    v.field("weaponanimator", weaponanimator);
    v.field("head", head);
    v.field("headanimator", headanimator);
    v.field("mask", mask);
    v.field("controller", controller);
    v.field("rotatescript", rotatescript);
    v.field("inventory", inventory);
    v.field("nextcheck", nextcheck);
    v.field("maxHP", maxHP);
    v.field("shardsCounter", shardsCounter);
    v.field("travelCounter", travelCounter);
    v.field("fragmentCounter", fragmentCounter);
    v.field("bleuprintsCounter", bleuprintsCounter);
    v.field("drop_Shards", drop_Shards);
    v.field("drop_Travelpoints", drop_Travelpoints);
    v.field("drop_Fragments", drop_Fragments);
    v.field("drop_Blueprints", drop_Blueprints);
    v.op("ApplyDamage1", this, &playercontroller::ApplyDamage1);
    v.op("crouchcheck", this, &playercontroller::crouchcheck);
}

}  // namespace game
