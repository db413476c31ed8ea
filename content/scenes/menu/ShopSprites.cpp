/*
 * Describes the shop pictures as SpriteDef values, passes each to EnsureSprite and returns the
 * string it gives back, which callers use to refer to the picture. Coins are badges with a fixed
 * colour and glyph, while the tabs have a wider rounded shape of their own.
 */
#include "content/scenes/menu/ShopSprites.h"

#include "content/scenes/MenuWidgets.h"

namespace content::menu {

std::string BadgeSprite(engine::World& world, const std::string& name, engine::SpriteShape shape, engine::Color color,
                        const std::string& glyph) {
    engine::SpriteDef def;
    def.name = "menu/shop/" + name;
    def.shape = shape;
    def.color = color;
    def.glyph = glyph;
    def.glyphColor = engine::Color(0.12f, 0.09f, 0.05f, 1);
    def.borderWidth = 0.06f;
    def.borderColor = engine::Color(1, 1, 1, 0.85f);
    def.size = {128, 128};
    return EnsureSprite(world, std::move(def));
}

std::string CashCoinSprite(engine::World& world) {
    return BadgeSprite(world, "cash", engine::SpriteShape::Circle, engine::Color(0.36f, 0.78f, 0.42f, 1), "$");
}

std::string GoldCoinSprite(engine::World& world) {
    return BadgeSprite(world, "gold", engine::SpriteShape::Circle, palette::Bonus, "G");
}

std::string TabSprite(engine::World& world, bool chosen) {
    engine::SpriteDef def;
    // The two states need separate names because they differ in colour and border.
    def.name = chosen ? "menu/shop/tabChosen" : "menu/shop/tab";
    def.shape = engine::SpriteShape::RoundedRect;
    def.cornerRadius = 0.3f;
    def.color = chosen ? palette::Chosen : palette::Choice;
    // A plain tab has no border, so the border colour set next matters only for the chosen one.
    def.borderWidth = chosen ? 0.06f : 0;
    def.borderColor = engine::Color(1, 0.85f, 0.6f, 1);
    def.size = {96, 48};
    return EnsureSprite(world, std::move(def));
}

}  // namespace content::menu
