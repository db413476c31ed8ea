/*
 * Assembles complete first-person weapons from a profile, a style and the rig's links. WeaponModel
 * returns a prefab that looks up the style, has ModelFrame make the root with its clip player,
 * pose rig, audio sources and arms, and then lets BuildAkimbo or BuildSingle add the gun parts and
 * one controller. Each controller is filled by WireCommon first, then by Gun and the lines of its
 * own class. Objects and sources must exist before the controller is added, since it stores
 * pointers to them. Part and clip names tie the models to the pose libraries.
 */
#include "content/scenes/weapons/WeaponTemplates.h"

#include <string>

#include "content/scenes/weapons/WeaponModelStyle.h"
#include "content/scenes/weapons/WeaponParts.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/PoseRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/WeaponCatalogue.h"
#include "game/economy/WeaponProfile.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/blaster.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/sniper.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::World;
using namespace weaponparts;

namespace {

// Where the models are held, relative to the rig's weapon root (right of and below the view):
// aiming brings the sights onto the view axis.
constexpr Vector3 kNormalPosition(0, 0, 0);
// The same shift serves each controller. Moving 0.25 left and 0.24 up undoes the offset of the
// weapon root from the view axis.
constexpr Vector3 kAimPosition(-0.25f, 0.24f, -0.08f);
// Drops the gun by 0.45, much further than the 0.1 of the running position below.
constexpr Vector3 kRetractPosition(0.05f, -0.45f, -0.1f);
constexpr Vector3 kRunPosition(0.06f, -0.1f, -0.05f);

const Color kFlash(1, 0.75f, 0.35f, 1);

/// The parts a controller is wired to.
struct GunBuild {
    GameObject* muzzle = nullptr;
    GameObject* smoke = nullptr;
    GameObject* shellPort = nullptr;
    // Null when the style's magazineDepth is 0, as for the shotgun; BuildGun sets the other three
    // each time. The pointers do not own their objects.
    GameObject* magazine = nullptr;
};

// The flash: a short emissive cone along the barrel (on a child, since the controller rolls
// the flash object) and a warm point light; off until a shot shows it.
GameObject& MuzzleFlashObject(World& world, GameObject& parent, Vector3 at, float size) {
    GameObject& muzzle = Frame(world, parent, "Muzzle", at);
    // The quarter turn about X further down lays the cone's height along the barrel. Its centre is
    // half its size ahead of the frame, so the base stays at the muzzle and the flame grows
    // forward.
    GameObject& flame = Part(world, muzzle, "Flame", PrimitiveShape::Cone, Vector3(0, 0, size * 0.5f),
                             Vector3(size * 0.8f, size, size * 0.8f), kFlash);
    flame.transform().setLocalEulerAngles(Vector3(90, 0, 0));
    flame.GetComponent<engine::MeshRenderer>()->emission = kFlash;
    muzzle.AddComponent<engine::Light>([](engine::Light& l) {
        l.color = kFlash;
        l.intensity = 2.5f;
        l.range = 5;
    });
    // Done last, when flame and light are in place, so both are hidden and shown together through
    // this one object.
    muzzle.SetActive(false);
    return muzzle;
}

// With no start on awake and a rate of 0 this emits nothing by itself; a puff has to be asked for
// from outside. World space leaves puffs where they were born when the gun moves on, and the
// slightly negative gravity lets them rise.
GameObject& SmokeEmitter(World& world, GameObject& parent, Vector3 at) {
    GameObject& go = Frame(world, parent, "MuzzleSmoke", at);
    go.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) {
        p.playOnAwake = false;
        p.loop = false;
        p.rateOverTime = 0;
        p.startLifetime = 0.9f;
        p.startSpeed = 0.35f;
        p.startSize = 0.06f;
        p.startColor = Color(0.6f, 0.6f, 0.6f, 0.5f);
        p.gravityModifier = -0.03f;
        p.simulationSpace = engine::SimulationSpace::World;
        p.shape = engine::ParticleShape::Cone;
        p.angle = 12;
        p.radius = 0.01f;
        p.maxParticles = 40;
    });
    return go;
}

// Receiver, barrel, magazine, sights (iron or scope), optional stock and pump fore-end, the
// slide and bolt the shot and reload poses move, the muzzle and the ejection port.
GunBuild BuildGun(World& world, GameObject& body, const ModelStyle& s, const std::string& prefix) {
    GunBuild gun;
    // Z points along the barrel and the receiver is centred on the origin, so its front and back
    // faces lie at plus and minus halfLength. The other parts are placed from there, and a change
    // of length moves them along.
    const float halfLength = s.length * 0.5f;
    Part(world, body, "Receiver", PrimitiveShape::Box, Vector3(0, 0, 0), Vector3(s.width, s.height, s.length), s.body);
    // The prefix gives "slide" for a single gun and "gun1slide" or "gun2slide" for a pair, which
    // are the names the shot poses use to move each slide on its own.
    Part(world, body, prefix + "slide", PrimitiveShape::Box, Vector3(0, s.height * 0.55f, 0),
         Vector3(s.width * 0.9f, s.height * 0.25f, s.length * 0.95f), s.metal);
    Part(world, body, "bolt", PrimitiveShape::Box, Vector3(s.width * 0.55f, s.height * 0.2f, -halfLength * 0.3f),
         Vector3(0.012f, 0.012f, 0.04f), s.metal);
    // The cylinder is two units tall, hence half the length as scale. With the default style the
    // receiver ends at 0.11, the 0.12 barrel is centred at 0.17 and its tip is at 0.23, the same
    // point as `tip` below.
    GameObject& barrel = Part(world, body, "Barrel", PrimitiveShape::Cylinder,
                              Vector3(0, s.height * 0.2f, halfLength + s.barrelLength * 0.5f),
                              Vector3(s.barrelRadius * 2, s.barrelLength * 0.5f, s.barrelRadius * 2), s.metal);
    barrel.transform().setLocalEulerAngles(Vector3(90, 0, 0));
    Part(world, body, "Grip", PrimitiveShape::Box, Vector3(0, -s.height * 0.9f, -halfLength * 0.6f),
         Vector3(s.width * 0.8f, s.height * 1.2f, s.width), s.body);
    // Placed so that its top meets the underside of the receiver: with the defaults its centre is
    // at -0.085 and its half height 0.05, so it spans -0.035 to -0.135.
    if (s.magazineDepth > 0)
        gun.magazine = &Part(world, body, "magazine", PrimitiveShape::Box,
                             Vector3(0, -s.height * 0.5f - s.magazineDepth * 0.5f, halfLength * 0.25f),
                             Vector3(s.width * 0.7f, s.magazineDepth, s.width * 1.1f), s.metal);
    // A scope replaces both iron sights, so a model has one kind or the other.
    if (s.scope) {
        GameObject& scope = Part(world, body, "Scope", PrimitiveShape::Cylinder, Vector3(0, s.height + 0.02f, 0),
                                 Vector3(0.035f, s.length * 0.3f, 0.035f), Color(0.08f, 0.08f, 0.09f, 1));
        scope.transform().setLocalEulerAngles(Vector3(90, 0, 0));
    } else {
        Part(world, body, "SightFront", PrimitiveShape::Box, Vector3(0, s.height * 0.75f, halfLength * 0.9f),
             Vector3(0.006f, 0.018f, 0.006f), s.metal);
        Part(world, body, "SightRear", PrimitiveShape::Box, Vector3(0, s.height * 0.75f, -halfLength * 0.85f),
             Vector3(0.02f, 0.016f, 0.006f), s.metal);
    }
    if (s.stock)
        Part(world, body, "Stock", PrimitiveShape::Box, Vector3(0, -s.height * 0.15f, -halfLength - 0.09f),
             Vector3(s.width * 0.8f, s.height * 1.1f, 0.18f), s.body);
    // The lower-case name is the part that the "pump" and "reloadlast" poses slide back; it sits
    // around the barrel, in front of the receiver.
    if (s.pump)
        Part(world, body, "pump", PrimitiveShape::Box,
             Vector3(0, -s.height * 0.05f, halfLength + s.barrelLength * 0.45f),
             Vector3(s.width * 0.9f, s.height * 0.55f, s.barrelLength * 0.45f), Color(0.3f, 0.2f, 0.12f, 1));
    const Vector3 tip(0, s.height * 0.2f, halfLength + s.barrelLength);
    // Flash and smoke share the barrel tip. The flash grows with the bore: the default radius of
    // 0.012 gives a size of 0.104, the blaster's 0.03 gives 0.14.
    gun.muzzle = &MuzzleFlashObject(world, body, tip, 0.08f + s.barrelRadius * 2);
    gun.smoke = &SmokeEmitter(world, body, tip);
    // At 0.6 of the width the port lies just outside the side face, which is at 0.5, so cases
    // appear beside the receiver and not inside it.
    gun.shellPort = &Frame(world, body, "ShellPort", Vector3(s.width * 0.6f, s.height * 0.4f, 0));
    return gun;
}

// Fills the part of a controller that exists once per barrel. The akimbo controller has two such
// sets and calls this twice, each time with a different source and shot clip.
void Gun(game::GunParts& parts, const GunBuild& built, engine::AudioSource& source, engine::AnimationClipRef fireAnim) {
    parts.fireAudioSource = &source;
    parts.fireAnim = std::move(fireAnim);
    parts.shellPos = built.shellPort;
    parts.flash.muzzle = built.muzzle;
    parts.flash.muzzlesmoke = built.smoke;
}

/// A model's frame: its root with the clip player, pose rig and sources, the body that the
/// poses move, and the two arms.
struct Built {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    engine::LegacyAnimation* clips = nullptr;
    engine::AudioSource* handling = nullptr;
    engine::AudioSource* fire = nullptr;
    GameObject* grenade = nullptr;
    GameObject* melee = nullptr;
    // Used by BuildSingle; BuildAkimbo keeps its two guns in locals and leaves this one empty.
    GunBuild gun;
};

/// What every controller gets the same way: poses, the handling sounds, the draw and holster
/// clips, the case template, the reserve and the rig links.
template <class Weapon>
void WireCommon(Weapon& w, const Built& arms, const ModelStyle& s, const game::WeaponProfile& profile,
                const WeaponRigLinks& rig, engine::LegacyAnimation& clips, engine::AudioSource& handling) {
    // Callers run this first in their initialiser, because some lines after it replace values set
    // here: the sniper's readySound and the blaster's weaponName. Called later, it would overwrite
    // them.
    w.weaponName = profile.weaponName;
    w.pose.normalposition = kNormalPosition;
    w.pose.aimposition = kAimPosition;
    w.pose.retractPos = kRetractPosition;
    w.pose.runposition = kRunPosition;
    w.pose.speed = 1;
    w.pose.weaponcamera = rig.weaponcamera;
    // The models were shaped in the main camera's view: the weapon camera keeps its angles.
    w.pose.weaponnormalFOV = w.pose.normalFOV;
    // Both angles are copied from the values the controller's pose already holds, so a change to
    // normalFOV or aimFOV made after this call does not reach the weapon camera's pair.
    w.pose.weaponaimFOV = w.pose.aimFOV;
    w.sounds.myAudioSource = &handling;
    w.sounds.emptySound = Sound("dry_click");
    w.sounds.fireSound = Sound(ShotClipName(profile.fireSound));
    w.sounds.readySound = Sound("ready");
    // Creates the clip, registers it with the root's player and keeps the same reference in the
    // controller. With no pose given, the clip's own name selects the pose.
    w.readyAnim = Add(clips, Clip("ready", s.ready));
    w.hideAnim = Add(clips, Clip("hide", s.hide));
    // The controller holds a prefab, not an object, so a case can be built for each shot. The
    // shotgun gets the shell variant; the other classes get the small case.
    w.cases.shell = SpentCase(profile.controllerClass == "shotgun");
    w.cases.shellejectdelay = s.shellejectdelay;
    // This is the style's reserve count, for example 300 for the machine gun, not the number of
    // rounds in one clip.
    w.magazine.ammo = s.reserve;
    w.links.player = rig.player;
    w.links.rayfirer = rig.rayfirer;
    w.links.recoilCamera = rig.recoilCamera;
    // Either arm may be null if its instantiation gave nothing; the pointer is passed on as it is.
    w.links.arms.grenadethrower = arms.grenade;
    w.links.arms.meleeweapon = arms.melee;
}

// The machine gun's belt: eight cartridges from the feed tray, over the receiver's side.
std::vector<GameObject*> Belt(World& world, GameObject& body, const ModelStyle& s) {
    std::vector<GameObject*> rounds;
    Part(world, body, "lid", PrimitiveShape::Box, Vector3(0, s.height * 0.6f, 0.02f),
         Vector3(s.width * 1.05f, 0.01f, 0.1f), s.metal);
    const Color brass(0.78f, 0.6f, 0.22f, 1);
    for (int i = 0; i < game::machinegun::kBeltLength; ++i) {
        // Each cartridge sits 0.012 further out and 0.014 lower than the one before, so the belt
        // hangs away from the gun. With the machine gun's width of 0.07 and height of 0.1 the
        // first is at x -0.047, y 0.03 and the second at x -0.059, y 0.016.
        GameObject& round = Part(world, body, "Cartridge" + std::to_string(i + 1), PrimitiveShape::Cylinder,
                                 Vector3(-s.width * 0.5f - 0.012f * (i + 1), s.height * 0.3f - 0.014f * i, 0.03f),
                                 Vector3(0.009f, 0.022f, 0.009f), brass);
        round.transform().setLocalEulerAngles(Vector3(0, 0, 90));
        // Order matters: index 0 is the round nearest the receiver, and BuildSingle copies the
        // list index by index into the controller's belt. It holds exactly kBeltLength entries,
        // which keeps that loop in range.
        rounds.push_back(&round);
    }
    return rounds;
}

// Makes what the single and the paired guns have in common. The caller adds gun parts under `body`
// and the controller on `root`.
Built ModelFrame(World& world, const std::string& name, const WeaponRigLinks& rig) {
    Built b;
    b.root = &world.CreateObject(name);
    b.root->transform().setLocalPosition(kNormalPosition);
    b.clips = &b.root->AddComponent<engine::LegacyAnimation>(
        [](engine::LegacyAnimation& a) { a.playAutomatically = false; });
    b.root->AddComponent<engine::PoseRig>([](engine::PoseRig& r) { r.library = FirearmPoses(); });
    // Two separate sources on the root: one for the handling sounds and one for the shots, so each
    // can be driven without touching the other.
    b.handling = &Source(*b.root);
    b.fire = &Source(*b.root);
    // The firearm poses address this frame as "model". The arms are hung on the root beside it, so
    // a pose that tilts the gun does not move them.
    b.body = &Frame(world, *b.root, "model", Vector3::zero());
    b.grenade = world.Instantiate(GrenadeArm(rig), &b.root->transform(), false);
    b.melee = world.Instantiate(MeleeArm(rig), &b.root->transform(), false);
    // Both arms start switched off and reach the controller through its links. The null check
    // covers an instantiation that returned nothing.
    for (GameObject* arm : {b.grenade, b.melee})
        if (arm) arm->SetActive(false);
    return b;
}

void BuildAkimbo(World& world, Built& b, const ModelStyle& s, const game::WeaponProfile& profile,
                 const WeaponRigLinks& rig) {
    GameObject& left = Frame(world, *b.body, "gun1", Vector3(0, 0, 0));
    // Half a metre to the left of the first gun. Aiming shifts by -0.25 to reach the view axis, so
    // at rest the first gun is 0.25 to the right of that axis and this one 0.25 to the left.
    GameObject& right = Frame(world, *b.body, "gun2", Vector3(-0.5f, 0, 0));
    const GunBuild g1 = BuildGun(world, left, s, "gun1");
    const GunBuild g2 = BuildGun(world, right, s, "gun2");
    // The first gun fires through the source ModelFrame made; the second gets its own, so the two
    // shots do not share one.
    engine::AudioSource& fire2 = Source(*b.root);
    b.root->AddComponent<game::akimboShooter>([&](game::akimboShooter& w) {
        WireCommon(w, b, s, profile, rig, *b.clips, *b.handling);
        w.profile = const_cast<game::WeaponProfile*>(&profile);
        // The clips have different names, "fire1" and "fire2", because they share one player. The
        // third argument picks the pose, so each shot moves just its own gun.
        Gun(w.gun1, g1, *b.fire, Add(*b.clips, Clip("fire1", s.fire, "fire_gun1")));
        Gun(w.gun2, g2, fire2, Add(*b.clips, Clip("fire2", s.fire, "fire_gun2")));
        w.fireAnimSpeed = s.fireAnimSpeed;
        w.reloadSound = Sound("reload");
        w.reloadAnim = Add(*b.clips, Clip("reload", s.reload, "reload_akimbo"));
    });
}

// Declared ahead because BuildSingle calls it and the body follows further down.
void SeedBlasterKeys(const game::WeaponProfile& profile);

void BuildSingle(World& world, Built& b, const ModelStyle& s, const game::WeaponProfile& profile,
                 const WeaponRigLinks& rig) {
    const std::string_view kind = profile.controllerClass;
    b.gun = BuildGun(world, *b.body, s, "");
    engine::LegacyAnimation& clips = *b.clips;
    // A lambda, so that the clip is made and registered inside the chosen controller's
    // initialiser, after WireCommon has added the draw and holster clips.
    const auto fireClip = [&] { return Add(clips, Clip("fire", s.fire)); };
    if (kind == "machinegun") {
        // Built before the controller because its initialiser copies the cartridge pointers.
        const std::vector<GameObject*> rounds = Belt(world, *b.body, s);
        b.root->AddComponent<game::machinegun>([&](game::machinegun& w) {
            WireCommon(w, b, s, profile, rig, clips, *b.handling);
            w.profile = const_cast<game::WeaponProfile*>(&profile);
            Gun(w.gun, b.gun, *b.fire, fireClip());
            w.fireAnimSpeed = s.fireAnimSpeed;
            w.reloadSound = Sound("reload");
            w.reload2Sound = Sound("bolt");
            // Clip name and pose differ here: the clip called "reload" plays the belt pose, and
            // "reload2" plays the standard reload pose after it in the list. Both lengths come
            // from the style, 3.2 and 1.9.
            w.reloadAnim = Add(clips, Clip("reload", s.reload, "belt"));
            w.reload2Anim = Add(clips, Clip("reload2", s.reload2, "reload"));
            for (int i = 0; i < game::machinegun::kBeltLength; ++i) w.belt[i] = rounds[i];
        });
    } else if (kind == "sniper") {
        b.root->AddComponent<game::sniper>([&](game::sniper& w) {
            WireCommon(w, b, s, profile, rig, clips, *b.handling);
            w.profile = const_cast<game::WeaponProfile*>(&profile);
            Gun(w.gun, b.gun, *b.fire, fireClip());
            // The bolt cycle plays the "ready" sound of its controller: here the bolt's.
            w.sounds.readySound = Sound("bolt");
            w.reloadSound = Sound("reload");
            w.reloadAnim = Add(clips, Clip("reload", s.reload));
            w.ejectshellAnim = Add(clips, Clip("bolt", s.bolt));
            // Points at the magazine part, which exists here because the sniper style has a
            // magazineDepth of 0.05.
            w.clipShell = b.gun.magazine;
        });
    } else if (kind == "shotgun") {
        // The name must stay "handshell", since the "reloadonce" pose moves the part under that
        // name. It starts hidden, and the controller gets the pointer so that it can show it.
        GameObject& hand = Part(world, *b.body, "handshell", PrimitiveShape::Cylinder, Vector3(0.03f, -0.06f, 0.05f),
                                Vector3(0.018f, 0.03f, 0.018f), Color(0.7f, 0.1f, 0.08f, 1));
        hand.SetActive(false);
        b.root->AddComponent<game::shotgun>([&](game::shotgun& w) {
            WireCommon(w, b, s, profile, rig, clips, *b.handling);
            w.tuning.projectilecount = s.pellets;  // the profile's damage is each pellet's
            w.tuning.spreadAim = s.spreadAim;
            w.profile = const_cast<game::WeaponProfile*>(&profile);
            Gun(w.gun, b.gun, *b.fire, fireClip());
            w.pumpSound = Sound("pump");
            w.reloadonceSound = Sound("reload");
            w.reloadlastSound = Sound("pump");
            // One clip for getting into the loading position, one for a single shell and one for
            // coming back; their poses meet at the same tilt, so they can follow each other.
            w.toreloadAnim = Add(clips, Clip("toreload", s.toreload));
            w.reloadonceAnim = Add(clips, Clip("reloadonce", s.reloadonce));
            w.reloadlastAnim = Add(clips, Clip("reloadlast", s.reloadlast));
            w.pumpAnim = Add(clips, Clip("pump", s.pumpClip));
            w.handshell = &hand;
        });
    } else if (kind == "blaster") {
        // Done before the controller is added, so the keys are already there whenever it first
        // reads its stats.
        SeedBlasterKeys(profile);
        b.root->AddComponent<game::blaster>([&](game::blaster& w) {
            WireCommon(w, b, s, profile, rig, clips, *b.handling);
            // Replaces the name WireCommon wrote. SeedBlasterKeys builds its keys from the same
            // profile.id, and the two must agree for the stats to be found.
            w.weaponName = profile.id;  // its stats are the store's, kept under the identifier
            w.profile = const_cast<game::WeaponProfile*>(&profile);
            Gun(w.gun, b.gun, *b.fire, fireClip());
            w.fireAnimSpeed = s.fireAnimSpeed;
            w.reloadSound = Sound("reload");
            w.pumpSound = Sound("pump");
            w.reloadAnim = Add(clips, Clip("reload", s.reload));
            w.pumpAnim = Add(clips, Clip("pump", s.pumpClip));
            w.clipShell = b.gun.magazine;
        });
    } else {
        // Takes genericShooter and also any class without a branch above, which WeaponModel
        // reports as an error if the class list does not know it.
        b.root->AddComponent<game::genericShooter>([&](game::genericShooter& w) {
            WireCommon(w, b, s, profile, rig, clips, *b.handling);
            w.profile = const_cast<game::WeaponProfile*>(&profile);
            Gun(w.gun, b.gun, *b.fire, fireClip());
            w.fireAnimSpeed = s.fireAnimSpeed;
            w.reloadSound = Sound("reload");
            w.reloadAnim = Add(clips, Clip("reload", s.reload));
            w.clipShell = b.gun.magazine;
        });
    }
}

// The blaster reads its stats from the weapon store's keys only; a store that has none of them
// yet (a new installation) gets the profile's base values, so the weapon is not drawn empty.
void SeedBlasterKeys(const game::WeaponProfile& profile) {
    // Each key is checked on its own, so a store with just some of them gets the missing ones and
    // keeps the rest. A stored value, even 0, is left as it is, and building the weapon again
    // changes nothing.
    const std::pair<std::string, int> stats[] = {{game::WeaponStoreKeys::Damage(profile.id), profile.damage},
                                                 {game::WeaponStoreKeys::Clip(profile.id), profile.ammo},
                                                 {game::WeaponStoreKeys::Range(profile.id), profile.range}};
    for (const auto& [key, value] : stats)
        if (!game::GameConfiguration::HasKey(key)) game::GameConfiguration::SetIntegerGameKeyValue(key, value);
}

// An exact, case-sensitive comparison that decides just whether an error is logged. A new class
// needs both an entry in that list and a branch in the builders; with the entry alone it would
// become a genericShooter without a message.
bool KnownClass(std::string_view kind) {
    for (std::string_view known : game::kWeaponControllerClasses)
        if (known == kind) return true;
    return false;
}

}  // namespace

std::string_view ShotClipName(std::string_view fireSoundAsset) {
    // The folder is dropped first, so an asset ending in "/rifle_fire" is looked up as
    // "rifle_fire" and gives "shot_rifle".
    const std::string_view key = AssetKey(fireSoundAsset);
    struct Entry {
        std::string_view asset, clip;
    };
    static constexpr Entry kShots[] = {
        {"pistol_fire", "shot_pistol"},   {"akimbo_fire", "shot_pistol"},   {"magnum_fire", "shot_rifle"},
        {"smg_fire", "shot_smg"},         {"rifle_fire", "shot_rifle"},     {"shotgun_fire", "shot_shotgun"},
        {"m64c_fire", "shot_machinegun"}, {"slugger_fire", "shot_blaster"}, {"sniper_fire", "shot_sniper"},
        {"marksman_fire", "shot_sniper"},
    };
    for (const Entry& e : kShots)
        if (e.asset == key) return e.clip;
    // Unlisted or empty names fall back to the pistol shot. The views returned here point at
    // string literals, so unlike the result of AssetKey they stay valid however long the argument
    // lives.
    return "shot_pistol";
}

engine::Prefab WeaponModel(const game::WeaponProfile& profile, const WeaponRigLinks& rig) {
    // Copied into a string because AssetKey returns a view into the profile's text; the lambda
    // then holds its own copy.
    const std::string name(AssetKey(profile.model));
    // The profile is captured by reference and the controllers keep its address, so it must
    // outlive the prefab and the weapons built from it. The rig links are copied.
    return engine::Prefab{name, [&profile, rig, name](World& world) -> GameObject& {
                              // Looked up at instantiation, not when the prefab is made, so the
                              // profile's values at that moment count.
                              const ModelStyle style = StyleFor(profile.model, profile.controllerClass);
                              Built built = ModelFrame(world, name, rig);
                              // An unknown class is logged but does not stop the build:
                              // BuildSingle's last branch still produces a working model, so the
                              // caller gets a valid root.
                              if (!KnownClass(profile.controllerClass))
                                  world.log().error("weapon \"" + profile.id + "\": unknown controllerClass \"" +
                                                    profile.controllerClass + "\"; built as genericShooter");
                              if (profile.controllerClass == "akimboShooter")
                                  BuildAkimbo(world, built, style, profile, rig);
                              else BuildSingle(world, built, style, profile, rig);
                              return *built.root;
                          }};
}

}  // namespace content
