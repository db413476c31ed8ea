/*
 * Converts sprite shapes and icons to and from their text names by position in two tables.
 * Matching is exact and case-sensitive; an unknown name gives an empty optional, and a value
 * outside the table gives "?".
 */
#include "engine/ui/SpriteDef.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Both tables follow the order of their enum, because the index is cast straight to the
// enumerator: "ring" at index 3 is SpriteShape::Ring. A new enumerator needs its name at the same
// position.
constexpr std::array kShapeNames{"rect", "roundedRect", "circle", "ring", "triangle", "diamond"};
constexpr std::array kIconNames{"none",    "play",         "pause",     "cross",      "check",   "plus",
                                "minus",   "star",         "arrowLeft", "arrowRight", "arrowUp", "arrowDown",
                                "speaker", "speakerMuted", "lock",      "home",       "gear"};

template <class E, std::size_t N>
std::optional<E> FromName(const std::array<const char*, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    return std::nullopt;
}

template <std::size_t N>
const char* NameOf(const std::array<const char*, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "?";
}

}  // namespace

std::optional<SpriteShape> SpriteShapeFromName(std::string_view name) {
    return FromName<SpriteShape>(kShapeNames, name);
}
std::optional<SpriteIcon> SpriteIconFromName(std::string_view name) { return FromName<SpriteIcon>(kIconNames, name); }
const char* SpriteShapeName(SpriteShape shape) { return NameOf(kShapeNames, static_cast<int>(shape)); }
const char* SpriteIconName(SpriteIcon icon) { return NameOf(kIconNames, static_cast<int>(icon)); }

}  // namespace engine
