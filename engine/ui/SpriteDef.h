#pragma once
// A procedural sprite: a filled shape with an optional border, an optional icon, an optional
// short glyph text and optional brush strokes on top, drawn in that order. Shapes are laid out in the sprite's own box,
// stretched with it; fractions below are of the box's half size unless said otherwise.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {

enum class SpriteShape { Rect, RoundedRect, Circle, Ring, Triangle, Diamond };

enum class SpriteIcon {
    None,
    Play,
    Pause,
    Cross,
    Check,
    Plus,
    Minus,
    Star,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Speaker,
    SpeakerMuted,
    Lock,
    Home,
    Gear,
};

/// A curved brush stroke from `from` through the pull of `bend` to `to` (a quadratic curve, in
/// the box's [-1, 1] coordinates, y up), `width` wide at its middle and tapering to a point at
/// both ends. Strokes are drawn whatever the shape, also outside it.
struct SpriteStroke {
    Vector2 from, bend, to;
    float width = 0.1f;
};

struct SpriteDef {
    std::string name;
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::white();
    /// RoundedRect corner radius, 0 … 1.
    float cornerRadius = 0.25f;
    /// Ring thickness, 0 … 1 of the radius.
    float ringThickness = 0.3f;
    /// Border thickness inside the shape's edge, 0 … 1; 0 draws no border.
    float borderWidth = 0;
    Color borderColor = Color::black();
    SpriteIcon icon = SpriteIcon::None;
    Color iconColor = Color::white();
    /// Up to a few characters (digits, letters, + - x / ! ? . , : % $ * # = < >) drawn centred.
    std::string glyph;
    Color glyphColor = Color::white();
    std::vector<SpriteStroke> strokes;
    Color strokeColor = Color::white();
    /// Native size in canvas units (Image::SetNativeSize, preserveAspect).
    Vector2 size{64, 64};
};

std::optional<SpriteShape> SpriteShapeFromName(std::string_view name);
std::optional<SpriteIcon> SpriteIconFromName(std::string_view name);
const char* SpriteShapeName(SpriteShape shape);
const char* SpriteIconName(SpriteIcon icon);

}  // namespace engine
