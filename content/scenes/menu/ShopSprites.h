#pragma once
// The pictures both shops draw by code: the cash and gold coins of prices, the category tabs
// (plain and chosen) and the item pictures.
#include <string>

#include "engine/core/math/Color.h"
#include "engine/ui/SpriteDef.h"

namespace engine {
class World;
}  // namespace engine

namespace content::menu {

std::string CashCoinSprite(engine::World& world);
std::string GoldCoinSprite(engine::World& world);
std::string TabSprite(engine::World& world, bool chosen);
/// A `shape` badge of `color` with `glyph` on it, named "menu/shop/<name>".
std::string BadgeSprite(engine::World& world, const std::string& name, engine::SpriteShape shape, engine::Color color,
                        const std::string& glyph);

}  // namespace content::menu
