/*
 * Builds UI widgets as small object trees out of shared parts. The public builders place an
 * element by an anchor, add images and labels through the same private helpers, and return the
 * component a caller is likely to change, which for a filled bar is a child and not the root.
 * Widgets refer to sprites by name only, so those names must be registered in the same world,
 * through RegisterMenuSprites or EnsureSprite. A name already in the library is left as it is, so
 * registering again is allowed.
 */
#include "content/scenes/MenuWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace content {

using engine::GameObject;
using engine::World;

namespace {
/// A white rounded rectangle, tinted by each image's colour; a border darkens the tint at the edge.
/// Corners and border are fractions of each half side, so they stretch with a wide element:
/// small fractions keep a wide button's corners round enough and its border even.
engine::SpriteDef Rounded(const char* name, float cornerRadius, float borderWidth, engine::Vector2 size) {
    engine::SpriteDef def;
    def.name = name;
    def.shape = engine::SpriteShape::RoundedRect;
    // For the button sprite, 0.22 of the half sides of 160 × 56 makes corners 17.6 wide and about
    // 6.2 high.
    def.cornerRadius = cornerRadius;
    def.borderWidth = borderWidth;
    def.borderColor = engine::Color(0.7f, 0.72f, 0.76f, 1);
    def.size = size;
    return def;
}
}  // namespace

void RegisterMenuSprites(World& world) {
    engine::SpriteLibrary& library = world.system<engine::UISystem>().sprites();
    // Taken by value on purpose: elements of an initializer list are const, and the copy is what
    // can be moved into the library.
    for (engine::SpriteDef def :
         {Rounded(sprites::Panel, 0.08f, 0.012f, {512, 512}), Rounded(sprites::Button, 0.22f, 0.035f, {160, 56}),
          Rounded(sprites::Bar, 0.02f, 0, {400, 24})})
        if (!library.Contains(def.name)) (void)library.Add(std::move(def));
}

std::string EnsureSprite(World& world, engine::SpriteDef def) {
    engine::SpriteLibrary& library = world.system<engine::UISystem>().sprites();
    // Copied first, because `def` may be moved from on the next line and the name is still needed
    // for the return.
    std::string name = def.name;
    // The first definition of a name wins and a later, different one is dropped, so a name must
    // reflect whatever varies in its sprite.
    if (!library.Contains(name)) (void)library.Add(std::move(def));
    return name;
}

std::string IconSprite(World& world, engine::SpriteIcon icon) {
    engine::SpriteDef def;
    // Derived from the icon alone, so repeated calls for one icon share a single library entry.
    def.name = std::string("menu/icon/") + engine::SpriteIconName(icon);
    def.color = engine::Color::clear();
    def.icon = icon;
    return EnsureSprite(world, std::move(def));
}

std::string GlyphSprite(World& world, const std::string& glyph) {
    engine::SpriteDef def;
    // The text itself is part of the name, so "?" becomes "menu/glyph/?" and different texts never
    // share an entry.
    def.name = "menu/glyph/" + glyph;
    def.color = engine::Color::clear();
    def.glyph = glyph;
    return EnsureSprite(world, std::move(def));
}

GameObject& MakeCanvas(World& world, std::string name, std::string tag, int sortOrder) {
    GameObject& go = world.CreateObject(std::move(name));
    go.setTag(std::move(tag));
    go.AddComponent<engine::Canvas>([&](engine::Canvas& c) {
        c.sortOrder = sortOrder;
        c.referenceResolution = {1280, 720};
        // Weighs width and height equally. A caller can change it afterwards, as
        // BuildMainMenuScene does to scale by height.
        c.matchWidthOrHeight = 0.5f;
    });
    return go;
}

GameObject& MakeElement(World& world, std::string name, GameObject& parent, const Place& place) {
    GameObject& go = world.CreateObject(std::move(name), &parent);
    go.AddComponent<engine::RectTransform>([&](engine::RectTransform& t) {
        // The pivot goes to the anchor too, so offsets from a right or top edge are negative to
        // move inward: anchor {1, 1} with offset {-30, -30} sits 30 units in from the corner.
        t.AnchorAt(place.anchor);
        t.anchoredPosition = place.offset;
        t.sizeDelta = place.size;
    });
    return go;
}

// Follows the parent's size and has no image of its own, so it draws nothing and takes no taps.
GameObject& MakeFullScreen(World& world, std::string name, GameObject& parent) {
    GameObject& go = world.CreateObject(std::move(name), &parent);
    go.AddComponent<engine::RectTransform>([](engine::RectTransform& t) { t.StretchToParent(); });
    return go;
}

namespace {

engine::Image& AddImage(GameObject& go, engine::Color color, const char* sprite) {
    return go.AddComponent<engine::Image>([&](engine::Image& i) {
        i.color = color;
        // A null sprite is skipped, which leaves a flat rectangle of the colour.
        if (sprite) i.sprite = engine::Sprite(sprite);
    });
}

engine::Text& AddLabel(GameObject& go, std::string text, int fontSize, engine::TextAnchor alignment,
                       engine::Color color) {
    return go.AddComponent<engine::Text>([&](engine::Text& t) {
        // Moves out of the parameter, so this initializer is good for a single run.
        t.text = std::move(text);
        t.fontSize = fontSize;
        t.alignment = alignment;
        t.color = color;
        t.raycastTarget = false;
    });
}

/// A rounded track with a child "Fill" image over all of it, which is returned.
engine::Image& TrackWithFill(World& world, std::string name, GameObject& parent, const Place& place,
                             engine::Color fillColor) {
    GameObject& track = MakeElement(world, std::move(name), parent, place);
    AddImage(track, palette::Track, sprites::Bar);
    engine::Image& fill = AddImage(MakeFullScreen(world, "Fill", track), fillColor, sprites::Bar);
    fill.raycastTarget = false;
    return fill;
}

}  // namespace

engine::Image& MakeImage(World& world, std::string name, GameObject& parent, const Place& place, engine::Color color,
                         const char* sprite) {
    return AddImage(MakeElement(world, std::move(name), parent, place), color, sprite);
}

engine::Text& MakeText(World& world, std::string name, GameObject& parent, const Place& place, std::string text,
                       int fontSize, engine::TextAnchor alignment, engine::Color color) {
    return AddLabel(MakeElement(world, std::move(name), parent, place), std::move(text), fontSize, alignment, color);
}

engine::Button& MakeButton(World& world, std::string name, GameObject& parent, const Place& place, std::string label,
                           engine::Color color, int fontSize) {
    GameObject& go = MakeElement(world, std::move(name), parent, place);
    // On the same object as the button, this image is the area that taps hit; the label over it
    // takes none.
    AddImage(go, color, sprites::Button);
    engine::Button& button = go.AddComponent<engine::Button>();
    AddLabel(MakeFullScreen(world, "Label", go), std::move(label), fontSize, engine::TextAnchor::MiddleCenter,
             palette::Text);
    return button;
}

namespace {
engine::Image& IconImage(World& world, GameObject& parent, const Place& place, const std::string& icon) {
    engine::Image& image = MakeImage(world, "Icon", parent, place, palette::Text, icon.c_str());
    image.raycastTarget = false;
    // Keeps the icon's proportions if its rect is not square.
    image.preserveAspect = true;
    return image;
}
}  // namespace

engine::Button& MakeIconButton(World& world, std::string name, GameObject& parent, const Place& place,
                               std::string label, const std::string& icon, engine::Color color, int fontSize) {
    GameObject& go = MakeElement(world, std::move(name), parent, place);
    AddImage(go, color, sprites::Button);
    engine::Button& button = go.AddComponent<engine::Button>();
    // The parts scale with the tile's height, but the label's height follows the font. A tile 100
    // high has an icon of 50 that ends 40 above the bottom, and at font size 17 a label that
    // reaches 31.8. Below a height of about 75 the two would overlap.
    const float iconSize = place.size.y * 0.5f;
    IconImage(world, go, {{0.5f, 1}, {0, -place.size.y * 0.1f}, {iconSize, iconSize}}, icon);
    AddLabel(MakeElement(world, "Label", go, {{0.5f, 0}, {0, place.size.y * 0.08f}, {place.size.x, fontSize * 1.4f}}),
             std::move(label), fontSize, engine::TextAnchor::MiddleCenter, palette::Text);
    return button;
}

engine::Button& MakeWideIconButton(World& world, std::string name, GameObject& parent, const Place& place,
                                   std::string label, const std::string& icon, engine::Color color, int fontSize) {
    GameObject& go = MakeElement(world, std::move(name), parent, place);
    AddImage(go, color, sprites::Button);
    engine::Button& button = go.AddComponent<engine::Button>();
    // The icon sits in a square at the left end with equal margins, as 0.19 + 0.62 + 0.19 = 1. On
    // a 300 × 100 button it spans 19 to 81 and the label 92 to 292. The button must be wider than
    // it is high, or the label has no width left.
    const float iconSize = place.size.y * 0.62f;
    IconImage(world, go, {{0, 0.5f}, {place.size.y * 0.19f, 0}, {iconSize, iconSize}}, icon);
    const float left = place.size.y;
    AddLabel(MakeElement(world, "Label", go, {{0, 0.5f}, {left - 8, 0}, {place.size.x - left, place.size.y}}),
             std::move(label), fontSize, engine::TextAnchor::MiddleCenter, palette::Text);
    return button;
}

engine::Image& MakeFilledBar(World& world, std::string name, GameObject& parent, const Place& place,
                             engine::Color fillColor) {
    engine::Image& fill = TrackWithFill(world, std::move(name), parent, place, fillColor);
    // A filled image shows a part of itself according to the fill amount, while its rect keeps its
    // full size.
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.setFillAmount(0);
    return fill;
}

engine::Slider& MakeProgressSlider(World& world, std::string name, GameObject& parent, const Place& place,
                                   engine::Color fillColor) {
    engine::Image& fill = TrackWithFill(world, std::move(name), parent, place, fillColor);
    // Present because MakeFullScreen gave the fill a RectTransform. The slider drives this rect,
    // so the image keeps its ordinary type here, unlike in MakeFilledBar.
    auto* fillRect = fill.GetComponent<engine::RectTransform>();
    // TrackWithFill returns only the fill, so the track is reached as its parent; the slider
    // belongs on the track.
    GameObject& track = fill.transform().parent()->gameObject();
    return track.AddComponent<engine::Slider>([&](engine::Slider& s) {
        // Only code moves the value; the player cannot drag it.
        s.interactable = false;
        s.fillRect = fillRect;
    });
}

}  // namespace content
