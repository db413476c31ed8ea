/*
 * Draws weapons as side views made of tinted rectangles. A table maps a weapon id to its plates,
 * given in a 200 by 80 box, and MakeWeaponSilhouette scales them into the requested place, making
 * one image per plate under a new frame object. The table is shared by all calls and never changes
 * after it is built.
 */
#include "content/scenes/menu/WeaponSilhouette.h"

#include <map>
#include <vector>

#include "engine/ui/Image.h"

namespace content::menu {

namespace {

enum class Tone { Metal, Dark, Wood, Glass };

/// One plate, in a 200 × 80 box with its origin at the bottom-left.
struct Plate {
    float x, y, w, h;
    Tone tone;
};

// The cases cover every Tone; white is what a tone added without a case of its own would show.
engine::Color ToneColor(Tone tone) {
    switch (tone) {
        case Tone::Metal: return {0.55f, 0.58f, 0.63f, 1};
        case Tone::Dark: return {0.26f, 0.28f, 0.31f, 1};
        case Tone::Wood: return {0.55f, 0.36f, 0.2f, 1};
        case Tone::Glass: return {0.35f, 0.7f, 0.85f, 1};
    }
    return engine::Color::white();
}

using Drawing = std::vector<Plate>;

// Built on the first call and reused afterwards. Keys must equal the weapon id exactly, including
// case. Neighbouring plates overlap a little so that no gap shows: the pistol's dark plate reaches
// 14 + 32 = 46, above the metal plate's lower edge at 44.
const std::map<std::string, Drawing>& Drawings() {
    using T = Tone;
    static const std::map<std::string, Drawing> drawings = {
        {"pistol", {{70, 44, 70, 16, T::Metal}, {74, 14, 18, 32, T::Dark}, {138, 50, 8, 6, T::Dark}}},
        {"magnum", {{50, 46, 100, 12, T::Metal}, {96, 38, 24, 18, T::Dark}, {100, 10, 18, 30, T::Wood}}},
        {"akimbo",
         {{28, 48, 62, 14, T::Metal},
          {32, 20, 16, 30, T::Dark},
          {110, 30, 62, 14, T::Metal},
          {114, 2, 16, 30, T::Dark}}},
        {"smg",
         {{48, 40, 96, 20, T::Dark},
          {144, 46, 30, 8, T::Metal},
          {78, 10, 14, 32, T::Metal},
          {56, 16, 14, 26, T::Dark},
          {18, 44, 32, 8, T::Metal}}},
        {"rifle",
         {{40, 40, 100, 20, T::Dark},
          {140, 46, 52, 7, T::Metal},
          {8, 34, 36, 22, T::Dark},
          {88, 8, 16, 34, T::Metal},
          {62, 16, 14, 26, T::Dark},
          {70, 60, 40, 7, T::Dark}}},
        {"shotgun",
         {{50, 42, 70, 18, T::Metal},
          {120, 48, 74, 8, T::Metal},
          {120, 38, 46, 10, T::Wood},
          {4, 34, 50, 22, T::Wood},
          {58, 20, 14, 24, T::Wood}}},
        {"m64C",
         {{40, 38, 110, 24, T::Dark},
          {150, 46, 44, 8, T::Metal},
          {70, 6, 44, 34, T::Metal},
          {4, 36, 40, 22, T::Dark},
          {120, 62, 20, 10, T::Dark}}},
        {"slugger",
         {{46, 38, 84, 26, T::Dark},
          {130, 42, 62, 16, T::Metal},
          {4, 36, 46, 24, T::Dark},
          {60, 14, 16, 26, T::Dark},
          {96, 14, 22, 26, T::Metal}}},
        {"sniper",
         {{44, 42, 90, 16, T::Wood},
          {134, 47, 62, 6, T::Metal},
          {4, 34, 44, 22, T::Wood},
          {70, 60, 54, 12, T::Glass},
          {84, 18, 12, 26, T::Dark}}},
        {"marksman",
         {{40, 40, 100, 20, T::Dark},
          {140, 46, 56, 7, T::Metal},
          {4, 34, 40, 24, T::Dark},
          {66, 62, 60, 12, T::Glass},
          {92, 10, 14, 32, T::Metal},
          {64, 18, 14, 24, T::Dark}}},
    };
    return drawings;
}

}  // namespace

engine::GameObject& MakeWeaponSilhouette(engine::World& world, const std::string& name, engine::GameObject& parent,
                                         const Place& place, const std::string& id) {
    engine::GameObject& frame = MakeElement(world, name, parent, place);
    const auto& drawings = Drawings();
    auto found = drawings.find(id);
    // An unknown id falls back to "rifle". `at` throws when a key is absent, so that entry must
    // stay in the table.
    const Drawing& drawing = found != drawings.end() ? found->second : drawings.at("rifle");
    // Each axis has its own scale, so a place not shaped 5 to 2 stretches the weapon. A 130 by 52
    // card picture gives 0.65 on both axes, and the 340 by 136 stage drawing gives 1.7.
    const float sx = place.size.x / 200.0f, sy = place.size.y / 80.0f;
    for (const Plate& p : drawing) {
        engine::Image& plate = MakeImage(world, "Plate", frame, {{0, 0}, {p.x * sx, p.y * sy}, {p.w * sx, p.h * sy}},
                                         ToneColor(p.tone), sprites::Button);
        // Keeps the plates from catching clicks meant for a card underneath.
        plate.raycastTarget = false;
    }
    return frame;
}

}  // namespace content::menu
