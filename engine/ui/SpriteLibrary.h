#pragma once
// The named procedural sprites of a world (UISystem::sprites()). Content registers them once;
// images name them; the renderer rasterises each into its atlas with RasterizeSprite.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteDef.h"

namespace engine {

class SpriteLibrary {
public:
    /// Refuses an empty or taken name, a size that is not positive and fractions outside 0 … 1.
    Result<Sprite> Add(SpriteDef def);
    /// None when there is no such sprite.
    const SpriteDef* Find(std::string_view name) const;
    const SpriteDef* Find(const Sprite& sprite) const { return Find(sprite.name); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Names in ascending order.
    std::vector<std::string> Names() const;
    std::size_t size() const { return sprites_.size(); }

private:
    std::map<std::string, SpriteDef, std::less<>> sprites_;
};

}  // namespace engine
