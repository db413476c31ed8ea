/*
 * Builds a test bed for zombie combat from generated parts: constant-tone clips, a small animator
 * controller, bodies of a few colliders, a ragdoll and plain marker objects as drops. The
 * constructor fills one profile that each zombie points to, BuildScene makes the surroundings, and
 * AddZombie then puts zombies into them. Hits and attacks run through the game's own components,
 * and the last helpers read the outcome from components, pools, store and log. ActiveDrops needs
 * the pools, so BuildScene must come before it.
 */
#include "tests/game/gameplay/ZombieFixture.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/core/PoolingManager.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/Brute.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/Enemy.h"
#include "game/gameplay/EnemyRewards.h"
#include "game/gameplay/HitOff.h"
#include "game/gameplay/SimpleZombie.h"
#include "game/gameplay/TestRagdoll.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"

namespace game::test {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

// Makes 11025 samples at 22050 per second, half a second of a constant level, so no sound asset is
// needed.
engine::ClipRef Tone(const char* name) { return engine::MakeClip(name, 22050, std::vector<float>(22050 / 2, 0.1f)); }

/// animState -1 idle, 0 walk, 8 run, 7 chase, 3 attack (blow at 0.5 s); "Hit" plays a hit
/// reaction that ends with HitBoolOff.
std::shared_ptr<const engine::AnimatorController> Controller(const char* blow) {
    using namespace engine;
    AnimatorControllerDef def;
    def.name = "test_zombie";
    // animState starts at -1, which no transition below asks for, so a zombie stays idle until its
    // behaviour sets another value.
    def.parameters = {{"animState", AnimatorParameterType::Int, -1}, {"Hit", AnimatorParameterType::Bool, 0}};
    AnimatorLayerDef layer;
    layer.name = "Base";
    layer.defaultState = "idle";
    // Forward speed is given as root velocity along z, so walk, run and chase can move the body
    // while idle and attack stay in place.
    auto state = [](const char* name, float speed) {
        AnimatorStateDef s;
        s.name = name;
        s.loop = true;
        s.rootVelocity = Vector3(0, 0, speed);
        return s;
    };
    layer.states = {state("idle", 0), state("walk", 1), state("run", 2), state("chase", 1.5f), state("attack", 0)};
    // back() must still be the attack state here, so the hit state is pushed only afterwards. The
    // blow is an event that calls the named operation.
    layer.states.back().events = {{0.5f, blow, Value()}};
    AnimatorStateDef hit;
    hit.name = "hit";
    hit.length = 0.5f;
    // The event falls at the very end of the half-second state, so the reaction plays out before
    // Hit is cleared.
    hit.events = {{0.5f, "HitBoolOff", Value()}};
    layer.states.push_back(hit);
    // Reachable from every state, so a hit also interrupts an attack.
    layer.transitions.push_back({kAnyState, "hit", {{"Hit", AnimatorConditionMode::If, 0}}});
    // Each of these also requires Hit to be off. Without that, a zombie hit with animState at 3
    // would match both attack and hit, and the reaction could be cut short.
    for (auto [to, value] : {std::pair{"walk", 0}, {"run", 8}, {"chase", 7}, {"attack", 3}})
        layer.transitions.push_back(
            {kAnyState,
             to,
             {{"animState", AnimatorConditionMode::Equals, float(value)}, {"Hit", AnimatorConditionMode::IfNot, 0}}});
    // This is the way out of the reaction when animState matches none of the moves, as with -1;
    // otherwise the zombie would stay in the hit state.
    layer.transitions.push_back({"hit", "idle", {{"Hit", AnimatorConditionMode::IfNot, 0}}});
    def.layers = {layer};
    auto made = AnimatorController::Create(def, "test_zombie");
    EXPECT_TRUE(made) << made.error();
    // A failed build is reported above and gives a null controller, so the test goes on with its
    // failure recorded.
    return made ? *made : nullptr;
}

// The pivot is relative to the parent part. Zombie parts are kinematic and follow their
// transforms, while ragdoll parts are dynamic and can be pushed; gravity is off for both, so a
// ragdoll moves only by what acts on it.
GameObject& Part(World& w, const char* name, GameObject& parent, const Vector3& pivot, bool dynamic) {
    GameObject& part = w.CreateObject(name, &parent);
    part.transform().setLocalPosition(pivot);
    // The name is turned into a string because comparing two char pointers would compare
    // addresses. The tag and the collider shape both hang on this name, so a renamed head would
    // become ordinary flesh with a box.
    part.setTag(std::string(name) == "head" ? "head" : "flesh");
    part.AddComponent<engine::Rigidbody>([&](engine::Rigidbody& b) {
        b.isKinematic = !dynamic;
        b.useGravity = false;
    });
    if (std::string(name) == "head") part.AddComponent<engine::SphereCollider>([](auto& c) { c.radius = 0.12f; });
    else part.AddComponent<engine::BoxCollider>([](auto& c) { c.size = Vector3(0.2f, 0.3f, 0.2f); });
    return part;
}

/// hips > torso > head, armL; the zombie also has a "hat" the ragdoll lacks.
GameObject& Body(World& w, GameObject& root, bool dynamic) {
    // Offsets add up along the chain: 0.9 + 0.2 + 0.6 puts the head 1.7 above the root. Zombie and
    // ragdoll share this function, so their part names and pivots agree.
    GameObject& hips = Part(w, "hips", root, {0, 0.9f, 0}, dynamic);
    GameObject& torso = Part(w, "torso", hips, {0, 0.2f, 0}, dynamic);
    GameObject& head = Part(w, "head", torso, {0, 0.6f, 0}, dynamic);
    Part(w, "armL", torso, {-0.35f, 0.5f, 0}, dynamic);
    return head;
}

engine::Prefab Ragdoll() {
    // The factory builds a new body for each ragdoll made from the prefab, and the head is passed
    // to TestRagdoll directly so that it need not be searched for.
    return {"ragdoll", [](World& w) -> GameObject& {
                GameObject& root = w.CreateObject("ragdoll");
                GameObject& head = Body(w, root, true);
                root.AddComponent<TestRagdoll>([&](TestRagdoll& t) {
                    t.force = 20;
                    t.head = &head;
                });
                return root;
            }};
}

engine::Prefab Marker(const std::string& name) {
    // The name is captured by value, since the caller's string may be gone by the time the prefab
    // is used.
    return {name, [name](World& w) -> GameObject& { return w.CreateObject(name); }};
}

engine::Text* AddText(World& w, const char* name, GameObject* parent = nullptr) {
    return &w.CreateObject(name, parent).AddComponent<engine::Text>();
}

}  // namespace

ZombieScene::ZombieScene() {
    profile.currentLevel = 1;
    profile.maxHealth = 100;
    profile.attackPower = 5;
    profile.xpReward = 4;
    // Minimum, middle and maximum are 1, 2 and 3 for all four currencies, so the amount dropped
    // shows which tier was chosen.
    profile.currentMinShards = profile.currentMinTravelPoints = profile.currentMinFragments =
        profile.currentMinBlueprints = 1;
    profile.currentMidShards = profile.currentMidTravelPoints = profile.currentMidFragments =
        profile.currentMidBlueprints = 2;
    profile.currentMaxShards = profile.currentMaxTravelPoints = profile.currentMaxFragments =
        profile.currentMaxBlueprints = 3;
    // Called last, so that it sees the numbers set above.
    profile.CaptureBaseValues();
}

void ZombieScene::BuildScene(int levelType) {
    // Stored before the objects are made, so their start-up reads the level type under test.
    world.store().setInt("LevelType", levelType);
    {
        World::BuildScope scope(world);
        GameObject& soundObject = world.CreateObject("SoundManager");
        // Both sources are in place before the SoundManager joins the same object, and neither
        // plays by itself.
        for (int i = 0; i < 2; ++i)
            soundObject.AddComponent<engine::AudioSource>([](auto& s) { s.playOnAwake = false; });
        sound = &soundObject.AddComponent<SoundManager>([](SoundManager& m) {
            m.zombieDie = Tone("zombie_death");
            m.zombieAttack = Tone("zombie_attack");
        });

        GameObject& body = world.CreateObject("playerController");
        body.setTag("Player");
        world.CreateObject("camera", &body).transform().setLocalPosition({0, 1.7f, 0});
        player = &body.AddComponent<playercontroller>([&](playercontroller& p) {
            p.shardsCounter = AddText(world, "shardsCounter");
            p.travelCounter = AddText(world, "travelCounter");
            p.fragmentCounter = AddText(world, "fragmentCounter");
            p.bleuprintsCounter = AddText(world, "bleuprintsCounter");
            // Each pass creates a child with the given name and stores it in the paired field, so
            // the first one sets p.drop_Shards to the child "drop_Shards".
            for (auto [field, name] : {std::pair{&p.drop_Shards, "drop_Shards"},
                                       {&p.drop_Travelpoints, "drop_Travelpoints"},
                                       {&p.drop_Fragments, "drop_Fragments"},
                                       {&p.drop_Blueprints, "drop_Blueprints"}})
                *field = &world.CreateObject(name, &body);
        });

        GameObject& poolObject = world.CreateObject("Pools");
        pools = &poolObject.AddComponent<PoolingManager>([](PoolingManager& m) {
            // Each pool gets a marker prefab named after it, such as "shards_drop" with
            // "shards_drop_item". ActiveDrops expects the pool's own name.
            for (const char* name : {"shards_drop", "travelpoints_drop", "fragments_drop", "blueprints_drop"})
                m.Pools.push_back({name, {Marker(std::string(name) + "_item")}, 30, {}});
        });

        GameObject& waveObject = world.CreateObject("WaveSystem");
        waves = &waveObject.AddComponent<WaveSystem>([](WaveSystem& w) {
            Zones zone;
            zone.zone = "test";
            zone.levels = {Levels{"", 1, 2, 3}};
            w.zoneInfo = {zone};
            w.missions.resize(2);
        });

        // The HUD stays inactive: its own start-up (cover screen, warnings) is not under test.
        GameObject& canvas = world.CreateObject("Canvas");
        canvas.SetActive(false);
        hud = &canvas.AddComponent<ZombieUIManager>();
        // The texts and the badge are made outside the canvas, so its being inactive does not
        // switch them off.
        enemyHealth = AddText(world, "enemyHealth");
        killsText = AddText(world, "zombiesKilled_txt");
        countText = AddText(world, "zombieCount");
        badge = &world.CreateObject("hdshot_img");
        badge->SetActive(false);
        hud->enemyHealth = enemyHealth;
        hud->zombiesKilled_txt = killsText;
        hud->zombieCount = countText;
        hud->hdshot_img = badge;
    }
    // The canvas is inactive, so the fixture publishes the HUD itself, before the first frame, for
    // code that goes through the static instance.
    ZombieUIManager::instance = hud;
    world.Step(1.0f / 60);
    // The tests set the counters themselves; the level's own spawning stays off.
    waves->CancelInvoke();
}

GameObject& ZombieScene::AddZombie(const ZombieOptions& options) {
    World::BuildScope scope(world);
    GameObject& root = world.CreateObject("zombie");
    root.setTag("Enemy");
    root.transform().setPositionAndRotation(options.position, engine::Quaternion::Euler(0, options.yawDegrees, 0));
    Body(world, root, false);
    // The path depends on the part names used in Body; Find has to succeed because its result is
    // dereferenced at once.
    world.CreateObject("hat", &root.transform().Find("hips/torso/head")->gameObject());
    if (options.agent) root.AddComponent<engine::NavMeshAgent>();
    // Brute and pilot bosses always strike as bosses, and bossBlows alone gives the same to an
    // otherwise ordinary zombie. The flag picks both the event name and the behaviour component:
    // "MobileShake" goes with Brute and "PlayerDamage" with SimpleZombie, and the two choices must
    // stay in step for the blow to land.
    const bool bossBlows = options.bossBlows || options.brute || options.pilot;
    root.AddComponent<engine::Animator>(
        [&](engine::Animator& a) { a.controller = Controller(bossBlows ? "MobileShake" : "PlayerDamage"); });
    root.AddComponent<engine::AudioSource>([](auto& s) { s.playOnAwake = false; });
    root.AddComponent<Enemy>([&](Enemy& e) {
        e.bruteBoss = options.brute;
        e.pilotBoss = options.pilot;
        e.walkingZombie = options.walkingZombie;
        e.runningZombie = options.runningZombie;
        e.walking = false;
    });
    if (bossBlows) root.AddComponent<Brute>();
    else root.AddComponent<SimpleZombie>();
    root.AddComponent<DamageManager>([&](DamageManager& d) {
        // The zombie keeps a pointer to the fixture's profile, so zombies in one test share it and
        // a test can adjust it in one place.
        d.profile = &profile;
        d.deadReplacement = Ragdoll();
    });
    root.AddComponent<EnemyRewards>();
    root.AddComponent<HitOff>();
    return root;
}

// The result is dereferenced unchecked, so pass an object that AddZombie returned.
DamageManager& ZombieScene::Damage(GameObject& zombie) { return *zombie.GetComponent<DamageManager>(); }
Enemy& ZombieScene::Behaviour(GameObject& zombie) { return *zombie.GetComponent<Enemy>(); }

int ZombieScene::ActiveDrops(const std::string& pool) const {
    engine::Transform* group = pools->transform().Find(pool);
    // -1 says that no group with this name exists, which keeps a mistyped pool apart from a pool
    // with 0 active drops.
    if (!group) return -1;
    int active = 0;
    // Pooled items stay as children while switched off, so only the active ones count as drops.
    for (engine::Transform* item : group->children()) active += item->gameObject().activeSelf() ? 1 : 0;
    return active;
}

int ZombieScene::Key(const std::string& key) { return world.store().getInt(key); }

// Take the mark from the log before the action under test. The result holds each later line above
// Info level on its own row, and an empty string means there were none.
std::string ZombieScene::Problems(std::size_t mark) {
    std::string out;
    for (const engine::LogLine& line : world.log().since(mark))
        if (line.level != engine::LogLevel::Info) out += line.text + "\n";
    return out;
}

}  // namespace game::test
