#pragma once
// A reference to a named sprite of the world's SpriteLibrary. A sprite reads and writes as its
// name in the field table (none when empty), so scenes, data assets and automation name them.
#include <string>

#include "engine/core/FieldTraits.h"

namespace engine {

struct Sprite {
    std::string name;

    Sprite() = default;
    explicit Sprite(std::string inName) : name(std::move(inName)) {}
    bool empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite& o) const = default;
};

template <>
struct FieldTraits<Sprite> {
    static Value get(const Sprite& s) { return s.empty() ? Value() : Value(s.name); }
    static bool set(Sprite& f, const Value& v) {
        if (v.isNone()) {
            f = Sprite();
            return true;
        }
        if (auto name = v.as<std::string>()) {
            f = Sprite(*name);
            return true;
        }
        return false;
    }
};

}  // namespace engine
