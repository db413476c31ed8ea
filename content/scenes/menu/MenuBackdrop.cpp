/*
 * Draws the menu's night city from plain coloured images, back to front: sky bands, moon, two rows
 * of buildings, then the street. Most pieces go through Layer, which places them by fractions of
 * their parent, so the picture stretches with the canvas. The order of the calls matters, because
 * later siblings cover earlier ones. The building layout comes from a generator local to Skyline
 * with a fixed seed.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <cmath>
#include <string>

#include "content/scenes/MenuWidgets.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::World;

namespace {

// The menu's own stream: the same skyline every time, and the world's generator untouched.
constexpr uint64_t kSkylineSeed = 0x5ca1ab1e;

// With sizeDelta at zero the rectangle is exactly the area between the two anchors, given as
// fractions of the parent. Raycasts are off so that scenery doesn't catch clicks. Without a sprite
// the image is a plain block of colour.
engine::Image& Layer(World& world, const std::string& name, GameObject& parent, engine::Vector2 anchorMin,
                     engine::Vector2 anchorMax, Color color, const char* sprite = nullptr) {
    GameObject& go = world.CreateObject(name, &parent);
    go.AddComponent<engine::RectTransform>([&](engine::RectTransform& t) {
        t.anchorMin = anchorMin;
        t.anchorMax = anchorMax;
        t.sizeDelta = {0, 0};
    });
    return go.AddComponent<engine::Image>([&](engine::Image& i) {
        i.color = color;
        i.raycastTarget = false;
        if (sprite) i.sprite = engine::Sprite(sprite);
    });
}

std::string Shape(World& world, const char* name, engine::SpriteShape shape) {
    engine::SpriteDef def;
    def.name = name;
    def.shape = shape;
    def.size = {128, 128};
    return EnsureSprite(world, std::move(def));
}

/// Bands of sky from the horizon's glow up to the night.
void Sky(World& world, GameObject& backdrop) {
    constexpr int kBands = 8;
    const Color low(0.36f, 0.12f, 0.10f, 1), high(0.05f, 0.055f, 0.09f, 1);
    for (int i = 0; i < kBands; ++i) {
        const float t = static_cast<float>(i) / (kBands - 1);
        // Eight bands share the 0.78 above the horizon, 0.0975 apiece: band 0 covers 0.22 to
        // 0.3175 and band 7 ends at 1.
        const float y0 = 0.22f + 0.78f * static_cast<float>(i) / kBands;
        const float y1 = 0.22f + 0.78f * static_cast<float>(i + 1) / kBands;
        // The square root moves the colour away from the glow quickly: band 1 has t = 0.143 but is
        // already 0.378 of the way to the night colour.
        Layer(world, "Sky" + std::to_string(i), backdrop, {0, y0}, {1, y1}, Color::Lerp(low, high, std::sqrt(t)));
    }
}

void Moon(World& world, GameObject& backdrop) {
    // One disc serves both images, tinted differently. They have a fixed size at a point anchor,
    // so the moon stays round when the canvas changes shape.
    const std::string disc = Shape(world, "menu/backdrop/disc", engine::SpriteShape::Circle);
    MakeImage(world, "MoonGlow", backdrop, {{0.78f, 0.74f}, {}, {300, 300}}, Color(0.9f, 0.35f, 0.25f, 0.12f),
              disc.c_str())
        .raycastTarget = false;
    MakeImage(world, "Moon", backdrop, {{0.78f, 0.74f}, {}, {150, 150}}, Color(0.93f, 0.5f, 0.38f, 1), disc.c_str())
        .raycastTarget = false;
}

/// Two rows of blocks, the far row paler; a few lit windows on the near one.
void Skyline(World& world, GameObject& backdrop) {
    // The picture depends on the exact sequence of draws. Adding, removing or reordering one
    // changes the blocks that come after it.
    engine::Random random(kSkylineSeed);
    const Color far(0.2f, 0.085f, 0.1f, 1), near(0.045f, 0.04f, 0.05f, 1), window(0.95f, 0.72f, 0.35f, 0.85f);
    for (int row = 0; row < 2; ++row) {
        // Starts a little outside the left edge, and the loop runs until x reaches 1, so the last
        // block may stick out on the right and no edge is left bare.
        float x = -0.02f;
        int block = 0;
        while (x < 1.0f) {
            const float width = random.range(0.04f, 0.09f);
            const float height = row == 0 ? random.range(0.22f, 0.42f) : random.range(0.12f, 0.3f);
            engine::Image& b = Layer(world, (row == 0 ? "Far" : "Near") + std::to_string(block++), backdrop, {x, 0.2f},
                                     {x + width, 0.2f + height}, row == 0 ? far : near);
            // The row test comes first, so the far row makes no draw here: three draws per far
            // block, four or six per near one.
            if (row == 1 && random.value() < 0.6f) {
                // These are fractions of the block, not of the screen. The largest corner is 0.77
                // by 0.86, so a window stays inside its building.
                const float wx = random.range(0.25f, 0.65f), wy = random.range(0.35f, 0.8f);
                Layer(world, "Window", b.gameObject(), {wx, wy}, {wx + 0.12f, wy + 0.06f}, window);
            }
            x += width + random.range(0.0f, 0.012f);
        }
    }
}

void Street(World& world, GameObject& backdrop) {
    Layer(world, "Street", backdrop, {0, 0}, {1, 0.2f}, Color(0.035f, 0.035f, 0.04f, 1));
    // Straddles the street's top edge at 0.2 and is made after the skyline, so it covers the foot
    // of the buildings.
    Layer(world, "Kerb", backdrop, {0, 0.195f}, {1, 0.205f}, Color(0.45f, 0.16f, 0.12f, 1));
    for (int i = 0; i < 9; ++i) {
        // Dashes 0.05 long with gaps of 0.06; the ninth runs from 0.91 to 0.96.
        const float x = 0.03f + 0.11f * static_cast<float>(i);
        Layer(world, "Line" + std::to_string(i), backdrop, {x, 0.09f}, {x + 0.05f, 0.1f},
              Color(0.55f, 0.5f, 0.35f, 0.5f));
    }
}

}  // namespace

void BuildMenuBackdrop(World& world, GameObject& root) {
    GameObject& backdrop = MakeFullScreen(world, "Backdrop", root);
    backdrop.AddComponent<engine::Image>([](engine::Image& i) { i.color = palette::Backdrop; });
    Sky(world, backdrop);
    Moon(world, backdrop);
    Skyline(world, backdrop);
    Street(world, backdrop);
}

}  // namespace content::menu
