#pragma once
// Small builders of the UI widgets that the start-up and menu scenes are made of: canvases,
// panels, labels, buttons, filled bars and sliders, placed by one anchor point of the parent
// (the element's pivot sits on it), plus the look they share (colours and procedural sprites).
//
// Elements are created with World::CreateObject, so inside a build (a scene or a template)
// their Awakes wait for the build's end as usual.
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/SpriteDef.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class World;
}  // namespace engine

namespace content {

/// Where an element sits: its pivot at `anchor` of the parent's rect (0 … 1, y up), moved by
/// `offset` canvas units, `size` canvas units large.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 offset;
    engine::Vector2 size{100, 100};
};

/// The anchors most elements are placed by.
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};

namespace palette {
inline constexpr engine::Color Backdrop{0.055f, 0.06f, 0.075f, 1};
inline constexpr engine::Color Panel{0.12f, 0.13f, 0.16f, 1};
inline constexpr engine::Color PanelEdge{0.26f, 0.28f, 0.33f, 1};
inline constexpr engine::Color Text{0.93f, 0.94f, 0.96f, 1};
inline constexpr engine::Color MutedText{0.62f, 0.65f, 0.71f, 1};
inline constexpr engine::Color Accent{0.86f, 0.24f, 0.18f, 1};
inline constexpr engine::Color Choice{0.24f, 0.26f, 0.31f, 1};
inline constexpr engine::Color Chosen{0.86f, 0.24f, 0.18f, 1};
inline constexpr engine::Color Go{0.22f, 0.62f, 0.32f, 1};
inline constexpr engine::Color Bonus{0.85f, 0.62f, 0.14f, 1};
inline constexpr engine::Color Survival{0.46f, 0.28f, 0.66f, 1};
inline constexpr engine::Color Track{0.2f, 0.21f, 0.25f, 1};
}  // namespace palette

/// The sprite names the builders use.
namespace sprites {
inline constexpr const char* Panel = "menu/panel";
inline constexpr const char* Button = "menu/button";
inline constexpr const char* Bar = "menu/bar";
}  // namespace sprites

/// Adds the builders' sprites to the world's sprite library unless it has them already.
void RegisterMenuSprites(engine::World& world);
/// Adds `def` to the world's sprite library unless a sprite of its name is there; its name.
std::string EnsureSprite(engine::World& world, engine::SpriteDef def);
/// A white icon on a clear square ("menu/icon/<name>"), tinted by the image that shows it.
std::string IconSprite(engine::World& world, engine::SpriteIcon icon);
/// A few white glyphs on a clear square ("menu/glyph/<text>").
std::string GlyphSprite(engine::World& world, const std::string& glyph);

/// A root canvas scaled from a 1280 × 720 reference, tagged `tag`.
engine::GameObject& MakeCanvas(engine::World& world, std::string name, std::string tag, int sortOrder = 0);
/// A bare element at `place`.
engine::GameObject& MakeElement(engine::World& world, std::string name, engine::GameObject& parent, const Place& place);
/// An element stretched over its parent.
engine::GameObject& MakeFullScreen(engine::World& world, std::string name, engine::GameObject& parent);
/// A flat or sprite-drawn image; it catches taps (so a full-screen one blocks what is behind).
engine::Image& MakeImage(engine::World& world, std::string name, engine::GameObject& parent, const Place& place,
                         engine::Color color, const char* sprite = nullptr);
/// A label that catches no taps.
engine::Text& MakeText(engine::World& world, std::string name, engine::GameObject& parent, const Place& place,
                       std::string text, int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                       engine::Color color = palette::Text);
/// A rounded button tinted `color` with a centred label child named "Label".
engine::Button& MakeButton(engine::World& world, std::string name, engine::GameObject& parent, const Place& place,
                           std::string label, engine::Color color, int fontSize = 22);
/// A tile: a rounded button tinted `color` with an "Icon" image (sprite `icon`) above a "Label".
engine::Button& MakeIconButton(engine::World& world, std::string name, engine::GameObject& parent, const Place& place,
                               std::string label, const std::string& icon, engine::Color color, int fontSize = 17);
/// A wide button with an "Icon" at its left and the "Label" beside it.
engine::Button& MakeWideIconButton(engine::World& world, std::string name, engine::GameObject& parent,
                                   const Place& place, std::string label, const std::string& icon, engine::Color color,
                                   int fontSize = 24);
/// A track with a horizontally filled image child named "Fill" (fill 0), returned.
engine::Image& MakeFilledBar(engine::World& world, std::string name, engine::GameObject& parent, const Place& place,
                             engine::Color fillColor);
/// A display-only slider 0 … 1 (not interactable) with a track and a "Fill" rect it drives.
engine::Slider& MakeProgressSlider(engine::World& world, std::string name, engine::GameObject& parent,
                                   const Place& place, engine::Color fillColor);

}  // namespace content
