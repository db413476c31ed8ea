/*
 * Describes the HUD's sprites as shapes, borders and icons or glyphs, and assembles its panels,
 * rows, buttons and sliders from the menu widgets' MakeImage and MakeText. Sprites are looked up
 * by name, so RegisterHudSprites puts each definition into the world's sprite library under the
 * names that IconButton callers and MakeDragSlider use. A modal is built hidden: ModalCard returns
 * the card to fill with titles and rows, and PanelOf climbs back to the backdrop that has to be
 * activated to show it.
 */
#include "content/scenes/HudWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::SpriteDef;
using engine::SpriteIcon;
using engine::SpriteShape;
using engine::World;

namespace {

constexpr Color kDisc{0.1f, 0.11f, 0.14f, 0.78f};
constexpr Color kDiscEdge{0.75f, 0.78f, 0.84f, 1};

// The base look of the round icons; a caller may still change the returned definition before it is
// registered, as the shield does with its shape.
SpriteDef Disc(const char* name, SpriteIcon icon, Color color = kDisc) {
    SpriteDef def;
    def.name = name;
    def.shape = SpriteShape::Circle;
    def.color = color;
    def.borderWidth = 0.08f;
    def.borderColor = kDiscEdge;
    def.icon = icon;
    def.size = {96, 96};
    return def;
}

// Like Disc, but marked with text instead of an icon, and smaller: 72 units against 96.
SpriteDef Badge(const char* name, SpriteShape shape, Color color, std::string glyph) {
    SpriteDef def;
    def.name = name;
    def.shape = shape;
    def.color = color;
    def.borderWidth = 0.1f;
    def.borderColor = Color(1, 1, 1, 0.9f);
    def.glyph = std::move(glyph);
    def.glyphColor = Color(1, 1, 1, 1);
    def.size = {72, 72};
    return def;
}

}  // namespace

void RegisterHudSprites(World& world) {
    RegisterMenuSprites(world);
    engine::SpriteLibrary& library = world.system<engine::UISystem>().sprites();
    // Starts as a disc to keep the border, plus icon and size, then only the outline changes to a
    // diamond.
    SpriteDef shield = Disc(hudsprites::Shield, SpriteIcon::Plus, Color(0.16f, 0.36f, 0.72f, 0.85f));
    shield.shape = SpriteShape::Diamond;
    SpriteDef mystery = Badge(hudsprites::Mystery, SpriteShape::RoundedRect, Color(0.3f, 0.32f, 0.4f, 1), "?");
    mystery.cornerRadius = 0.3f;
    // Taken by value because the elements of an initializer list are const and could not be moved
    // into the library. A name already present is skipped, so calling this again for the same
    // world adds nothing and the earlier definition wins.
    for (SpriteDef def :
         {Disc(hudsprites::Round, SpriteIcon::None, Color::white()), Disc(hudsprites::Pause, SpriteIcon::Pause),
          Disc(hudsprites::SoundOn, SpriteIcon::Speaker), Disc(hudsprites::SoundOff, SpriteIcon::SpeakerMuted), shield,
          Disc(hudsprites::Star, SpriteIcon::Star, palette::Bonus),
          Disc(hudsprites::Fallen, SpriteIcon::Cross, palette::Accent), mystery,
          Badge(hudsprites::Cash, SpriteShape::Circle, palette::Go, "$"),
          Badge(hudsprites::Gold, SpriteShape::Circle, palette::Bonus, "G"),
          Badge(hudsprites::CommonShard, SpriteShape::Diamond, Color(0.3f, 0.65f, 0.95f, 1), "S"),
          Badge(hudsprites::RareShard, SpriteShape::Diamond, palette::Survival, "R"),
          Badge(hudsprites::Travel, SpriteShape::Triangle, Color(0.3f, 0.75f, 0.45f, 1), "T")})
        if (!library.Contains(def.name)) (void)library.Add(std::move(def));
}

// The operation is found by its name, so a misspelt or renamed one is not caught when compiling.
void WireToHud(engine::Button& button, GameObject& hud, const char* operation) {
    button.onClick.AddPersistentListener({&hud, operation, "ZombieUIManager", {}});
}

GameObject& ModalCard(World& world, GameObject& parent, std::string name, engine::Vector2 cardSize) {
    GameObject& panel = MakeFullScreen(world, std::move(name), parent);
    // Alpha 0.72 lets 28% of the screen behind show through.
    panel.AddComponent<engine::Image>([](engine::Image& i) { i.color = Color(0.02f, 0.02f, 0.03f, 0.72f); });
    GameObject& card =
        MakeImage(world, "Card", panel, {{0.5f, 0.5f}, {0, 0}, cardSize}, palette::Panel, sprites::Panel).gameObject();
    // Hides the whole panel, card included; to show it, activate PanelOf(card), not the card.
    panel.SetActive(false);
    return card;
}

// Needs an object that has a parent, since the parent is dereferenced unchecked; a card from
// ModalCard has one.
GameObject& PanelOf(GameObject& card) { return card.transform().parent()->gameObject(); }

// Anchored to the card's top centre and set 30 above `y`: the default -46 gives an offset of -16.
engine::Text& CardTitle(World& world, GameObject& card, std::string text, Color color, float y) {
    return MakeText(world, "Title", card, {{0.5f, 1}, {0, y + 30}, {640, 64}}, std::move(text), 44,
                    engine::TextAnchor::MiddleCenter, color);
}

// Given the same `y` and `width`, caption and value fill the same 36-high rectangle, one aligned
// left and one right, so `width` must hold both texts side by side.
engine::Text& RowCaption(World& world, GameObject& card, std::string name, std::string caption, float y, float width) {
    return MakeText(world, std::move(name), card, {{0.5f, 0.5f}, {0, y}, {width, 36}}, std::move(caption), 24,
                    engine::TextAnchor::MiddleLeft, palette::MutedText);
}

engine::Text& RowValue(World& world, GameObject& parent, std::string name, float y, float width, Color color) {
    return MakeText(world, std::move(name), parent, {{0.5f, 0.5f}, {0, y}, {width, 36}}, "", 26,
                    engine::TextAnchor::MiddleRight, color);
}

engine::Button& IconButton(World& world, std::string name, GameObject& parent, const Place& place, const char* sprite) {
    engine::Image& image = MakeImage(world, std::move(name), parent, place, Color::white(), sprite);
    // Keeps a round sprite round when the place is not square.
    image.preserveAspect = true;
    return image.gameObject().AddComponent<engine::Button>();
}

engine::Slider& MakeDragSlider(World& world, std::string name, GameObject& parent, const Place& place,
                               Color fillColor) {
    GameObject& track = MakeImage(world, std::move(name), parent, place, palette::Track, sprites::Bar).gameObject();
    engine::Image& fill = MakeImage(world, "Fill", track, {}, fillColor, sprites::Bar);
    // Fill and handle ignore taps so that the track, which carries the Slider, receives the press
    // and the drag.
    fill.raycastTarget = false;
    auto* fillRect = fill.GetComponent<engine::RectTransform>();
    fillRect->StretchToParent();
    // The handle is a square twice the track's height: a track 20 high gets a 40 by 40 handle that
    // sticks out above and below it.
    engine::Image& handle = MakeImage(world, "Handle", track, {{0.5f, 0.5f}, {}, {place.size.y * 2, place.size.y * 2}},
                                      Color::white(), hudsprites::Round);
    handle.raycastTarget = false;
    return track.AddComponent<engine::Slider>([&](engine::Slider& s) {
        s.fillRect = fillRect;
        s.handleRect = handle.GetComponent<engine::RectTransform>();
    });
}

}  // namespace content
