#pragma once
// A horizontally filled bar drawn over a track, for the shops' stat bars: several layers on one
// track show a value and, under it, what the next upgrade adds.
#include "engine/core/math/Color.h"

namespace engine {
class GameObject;
class Image;
class World;
}  // namespace engine

namespace content::menu {

/// A layer stretched over `track`, filled 0 and catching no taps.
engine::Image& MakeFillLayer(engine::World& world, const char* name, engine::GameObject& track, engine::Color color);

}  // namespace content::menu
