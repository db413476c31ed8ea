#pragma once
// The gameplay HUD's own look on top of the menu widgets (MenuWidgets.h): its sprites, modal
// panels (a dimmed backdrop that takes the taps meant for what is behind, with a card on it),
// figure rows, icon buttons and the wiring of a button to a ZombieUIManager operation.
#include <string>

#include "content/scenes/MenuWidgets.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class World;
}  // namespace engine

namespace content {

/// The HUD's sprite names.
namespace hudsprites {
inline constexpr const char* Round = "hud/round";
inline constexpr const char* Pause = "hud/pause";
inline constexpr const char* SoundOn = "hud/soundOn";
inline constexpr const char* SoundOff = "hud/soundOff";
inline constexpr const char* Shield = "hud/shield";
inline constexpr const char* Star = "hud/star";
inline constexpr const char* Fallen = "hud/fallen";
inline constexpr const char* Mystery = "hud/mystery";
inline constexpr const char* Cash = "hud/cash";
inline constexpr const char* Gold = "hud/gold";
inline constexpr const char* CommonShard = "hud/commonShard";
inline constexpr const char* RareShard = "hud/rareShard";
inline constexpr const char* Travel = "hud/travel";
}  // namespace hudsprites

/// Adds the menu sprites and the HUD's own unless the world has them already.
void RegisterHudSprites(engine::World& world);

/// Makes `button` call `operation` of the ZombieUIManager on `hud`.
void WireToHud(engine::Button& button, engine::GameObject& hud, const char* operation);

/// A hidden full-screen modal: a dimmed backdrop named `name` with a centred card "Card" of
/// `cardSize`; returns the card (its parent is the panel).
engine::GameObject& ModalCard(engine::World& world, engine::GameObject& parent, std::string name,
                              engine::Vector2 cardSize);
/// The panel object of a card made by ModalCard.
engine::GameObject& PanelOf(engine::GameObject& card);

/// A title across the top of a card.
engine::Text& CardTitle(engine::World& world, engine::GameObject& card, std::string text, engine::Color color,
                        float y = -46);

/// A caption on the left of row `y` (card units from the card's centre).
engine::Text& RowCaption(engine::World& world, engine::GameObject& card, std::string name, std::string caption, float y,
                         float width);
/// The figure of a row: right-aligned, on the right of row `y`, empty until a result fills it.
engine::Text& RowValue(engine::World& world, engine::GameObject& parent, std::string name, float y, float width,
                       engine::Color color = palette::Text);

/// A square button drawn by `sprite` (an icon on a disc), with no label.
engine::Button& IconButton(engine::World& world, std::string name, engine::GameObject& parent, const Place& place,
                           const char* sprite);

/// A draggable slider: a track, a "Fill" rect and a round "Handle".
engine::Slider& MakeDragSlider(engine::World& world, std::string name, engine::GameObject& parent, const Place& place,
                               engine::Color fillColor);

}  // namespace content
