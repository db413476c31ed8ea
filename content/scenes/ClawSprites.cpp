#include "content/scenes/ClawSprites.h"

#include "content/scenes/MenuWidgets.h"

namespace content {

namespace {

using engine::SpriteStroke;
using engine::Vector2;

/// One rake: `marks` parallel scratches `gap` apart, the first from `from` to `to`, bowed by
/// `bow` (a sideways pull of the middle).
std::vector<SpriteStroke> Rake(Vector2 from, Vector2 to, Vector2 gap, Vector2 bow, int marks, float width) {
    std::vector<SpriteStroke> strokes;
    for (int i = 0; i < marks; ++i) {
        const Vector2 shift = gap * static_cast<float>(i);
        // The outer marks are a little shorter, as a hand's outer claws are.
        const float trim = i == 0 || i == marks - 1 ? 0.12f : 0;
        const Vector2 a = from + shift + (to - from) * trim, b = to + shift - (to - from) * trim;
        strokes.push_back({a, (a + b) * 0.5f + bow, b, width});
    }
    return strokes;
}

}  // namespace

std::vector<std::string> ClawSprites(engine::World& world) {
    const std::vector<std::vector<SpriteStroke>> rakes = {
        Rake({-0.75f, 0.8f}, {0.15f, -0.7f}, {0.16f, 0.05f}, {0.08f, 0.04f}, 4, 0.07f),
        Rake({0.7f, 0.75f}, {-0.2f, -0.6f}, {0.17f, -0.03f}, {-0.06f, 0.05f}, 3, 0.08f),
        Rake({-0.85f, -0.1f}, {0.8f, 0.45f}, {0.02f, -0.17f}, {0.0f, -0.1f}, 4, 0.065f),
    };
    std::vector<std::string> names;
    for (std::size_t i = 0; i < rakes.size(); ++i) {
        engine::SpriteDef def;
        def.name = "hud/claws" + std::to_string(i);
        def.shape = engine::SpriteShape::Rect;
        def.color = engine::Color(0.75f, 0.04f, 0.04f, 0.28f);
        def.strokes = rakes[i];
        def.strokeColor = engine::Color(0.35f, 0.0f, 0.01f, 0.85f);
        def.size = {1280, 720};
        names.push_back(EnsureSprite(world, std::move(def)));
    }
    return names;
}

}  // namespace content
