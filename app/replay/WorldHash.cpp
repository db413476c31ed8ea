/*
 * Reduces a world to one 64-bit number by feeding chosen parts of its state through a running byte
 * hash. HashWorld drives it: clock and random state first, then the objects, then the key store.
 * For a listed component it hands a FieldPicker to Fields, and the picker passes each wanted value
 * on to ValueHasher. They all write into the same Fnv, so the order of the writes is part of the
 * result.
 */
#include "app/replay/WorldHash.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"

namespace app {

namespace {

class Fnv {
public:
    // Each byte is mixed in before the multiply, so its position counts as well as its value.
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    // Feeds the bytes as they lie in memory, so hashes compare only between machines of the same
    // byte order.
    void u64(uint64_t v) { bytes(&v, sizeof v); }
    // Works on the bit pattern, so 0.0 and -0.0 hash differently although they compare equal.
    void f32(float v) { u64(std::bit_cast<uint32_t>(v)); }
    void text(std::string_view s) {
        // The length goes first to keep neighbouring strings apart: "ab", "c" and "a", "bc" would
        // otherwise feed the same bytes.
        u64(s.size());
        bytes(s.data(), s.size());
    }
    void vec(const engine::Vector3& v) {
        f32(v.x);
        f32(v.y);
        f32(v.z);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

struct ValueHasher {
    Fnv& h;
    void operator()(std::monostate) const { h.u64(0); }
    // False is 2 rather than 0, which keeps it distinct from the empty value above.
    void operator()(bool v) const { h.u64(v ? 1 : 2); }
    void operator()(int v) const { h.u64(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void operator()(float v) const { h.f32(v); }
    void operator()(const std::string& v) const { h.text(v); }
    void operator()(const engine::Vector2& v) const {
        h.f32(v.x);
        h.f32(v.y);
    }
    void operator()(const engine::Vector3& v) const { h.vec(v); }
    void operator()(const engine::Quaternion& q) const {
        h.f32(q.x);
        h.f32(q.y);
        h.f32(q.z);
        h.f32(q.w);
    }
    void operator()(const engine::Color& c) const {
        h.f32(c.r);
        h.f32(c.g);
        h.f32(c.b);
        h.f32(c.a);
    }
    void operator()(const engine::Handle<engine::GameObject>& o) const { h.text(o ? o->name() : std::string("none")); }
    void operator()(const engine::ValueList& list) const {
        h.u64(list.size());
        // A list inside a list comes back through this operator; the count written before the
        // elements marks where each list ends.
        for (const engine::Value& v : list) std::visit(*this, v.data);
    }
};

// Hashes the wanted fields of one component, in the order its table lists them.
class FieldPicker : public engine::FieldVisitor {
public:
    FieldPicker(Fnv& h, const std::vector<std::string>& wanted) : h_(h), wanted_(wanted) {}
    void visitField(std::string_view name, const engine::FieldRef& ref) override {
        if (std::find(wanted_.begin(), wanted_.end(), name) == wanted_.end()) return;
        // Hashing the name with the value means that two fields swapping their values changes the
        // result.
        h_.text(name);
        std::visit(ValueHasher{h_}, ref.get().data);
    }

private:
    Fnv& h_;
    const std::vector<std::string>& wanted_;
};

}  // namespace

const std::map<std::string, std::vector<std::string>, std::less<>>& HashedFields() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> fields = {
        {"playercontroller", {"hitpoints", "crouching", "gameFailCalled"}},
        {"DamageManager", {"hp", "isDead"}},
        {"WaveSystem",
         {"zombiesKilled", "total_zombies", "zombies_in_scene", "zombies_spawned", "zombiesLeft_currWave", "curr_wave",
          "num_zombies_first_wave", "bonusZombieSpawned", "bonusTimeLeft", "bonusGameOver"}},
        {"weaponselector", {"currentammo", "weaponIndex", "grenade", "WeaponsAmmo", "canswitch"}},
        {"explosive", {"hitpoints", "waitOver"}},
        {"ZombieUIManager", {"IsComplete", "cash", "coin", "totalCash", "gold"}},
        {"playerrotate", {"rotationX"}},
        {"camerarotate", {"rotationY"}},
        {"Text", {"text"}},
    };
    return fields;
}

uint64_t HashWorld(engine::World& world) {
    Fnv h;
    const engine::Time& t = world.time();
    h.u64(static_cast<uint64_t>(t.frameCount));
    h.f32(t.time);
    h.f32(t.timeSinceLevelLoad);
    h.f32(t.timeScale);
    h.u64(static_cast<uint64_t>(world.activeScene()));
    // Catches a run that drew one random number too many, even before the draw has any visible
    // effect.
    for (uint32_t word : world.random().state()) h.u64(word);

    const auto& wanted = HashedFields();
    for (const auto& object : world.objects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) continue;
        h.text(object->name());
        h.vec(object->transform().position());
        const engine::Quaternion q = object->transform().rotation();
        ValueHasher{h}(q);
        for (const auto& component : object->components()) {
            auto it = wanted.find(component->typeName());
            if (it == wanted.end()) continue;
            FieldPicker picker(h, it->second);
            component->Fields(picker);
        }
    }

    for (const auto& [key, value] : world.store().values()) {
        h.text(key);
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // A type number precedes each value: 3 for text, 2 for float, 1 for the rest.
                // Without it an integer 0 and a float 0.0 would both feed eight zero bytes.
                if constexpr (std::is_same_v<V, std::string>) {
                    h.u64(3);
                    h.text(v);
                } else if constexpr (std::is_same_v<V, float>) {
                    h.u64(2);
                    h.f32(v);
                } else {
                    h.u64(1);
                    h.u64(static_cast<uint64_t>(static_cast<int64_t>(v)));
                }
            },
            value);
    }
    return h.value();
}

}  // namespace app
