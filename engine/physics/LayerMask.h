#pragma once
// Layers 0..31 and masks of them. Names are a project table the game fills once at start-up
// (SetLayerName); the built-in names are those every scene may rely on.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/FieldTraits.h"

namespace engine {

struct LayerMask {
    int value = 0;

    static constexpr int kLayerCount = 32;
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 2;
    /// What ray casts see when no mask is given: everything but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer & 1); }

    /// The layer's bit, or 0 for a layer outside 0..31.
    static constexpr int Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0;
    }
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// The layer with that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The layer's name, or "" when it has none.
    static std::string LayerToName(int layer);
    /// Names a layer for the whole process; out-of-range layers are ignored.
    static void SetLayerName(int layer, std::string name);
};

template <>
struct FieldTraits<LayerMask> {
    static Value get(const LayerMask& m) { return Value(m.value); }
    static bool set(LayerMask& m, const Value& v) { return v.toInt(m.value); }
};

}  // namespace engine
