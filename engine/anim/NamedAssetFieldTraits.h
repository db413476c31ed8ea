#pragma once
// A shared asset pointer reads as its asset's name (none when empty). Writes are refused:
// a name alone does not say which loaded asset is meant.
#include <memory>

#include "engine/core/FieldTraits.h"

namespace engine {

template <class Asset>
struct NamedAssetFieldTraits {
    static Value get(const std::shared_ptr<const Asset>& asset) {
        if (!asset) return Value();
        if constexpr (requires { asset->name(); }) return Value(asset->name());
        else return Value(asset->name);
    }
    static bool set(std::shared_ptr<const Asset>&, const Value&) { return false; }
};

}  // namespace engine
