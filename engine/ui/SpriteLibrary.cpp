/*
 * Checks sprite definitions and stores them in a map under their names. Add hands back a Sprite
 * that carries just the name, and Find later turns that name into the stored definition.
 */
#include "engine/ui/SpriteLibrary.h"

#include <cmath>

namespace engine {
namespace {

bool IsFraction(float v) { return std::isfinite(v) && v >= 0 && v <= 1; }

}  // namespace

Result<Sprite> SpriteLibrary::Add(SpriteDef def) {
    if (def.name.empty()) return Result<Sprite>::Error("sprite has no name");
    std::string where = "sprite \"" + def.name + "\": ";
    if (sprites_.count(def.name)) return Result<Sprite>::Error(where + "the name is already taken");
    // The isfinite tests turn away infinity, which would pass the > 0 tests alone.
    if (!(std::isfinite(def.size.x) && std::isfinite(def.size.y) && def.size.x > 0 && def.size.y > 0))
        return Result<Sprite>::Error(where + "size must be positive");
    if (!IsFraction(def.cornerRadius)) return Result<Sprite>::Error(where + "cornerRadius must be within 0 … 1");
    if (!IsFraction(def.ringThickness)) return Result<Sprite>::Error(where + "ringThickness must be within 0 … 1");
    if (!IsFraction(def.borderWidth)) return Result<Sprite>::Error(where + "borderWidth must be within 0 … 1");
    for (const SpriteStroke& stroke : def.strokes)
        if (!(std::isfinite(stroke.width) && stroke.width > 0 && stroke.width <= 2))
            return Result<Sprite>::Error(where + "a stroke's width must be above 0 and at most 2");
    Sprite handle(def.name);
    // The handle and the key copy the name before `def` is moved from.
    std::string key = def.name;
    sprites_.emplace(std::move(key), std::move(def));
    return handle;
}

const SpriteDef* SpriteLibrary::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    // The pointer stays valid while other sprites are added, since std::map does not move its
    // elements.
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [name, def] : sprites_) out.push_back(name);
    return out;
}

}  // namespace engine
