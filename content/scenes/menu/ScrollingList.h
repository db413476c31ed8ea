#pragma once
// A scrolling list for the shops: a masked viewport whose content lays its children out in a
// row or a column and grows with them.
#include <string>

#include "content/scenes/MenuWidgets.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace content::menu {

enum class ListAxis { Row, Column };

/// The list's content is the ScrollRect's `content`; children added there are laid out
/// `spacing` apart.
engine::ScrollRect& MakeScrollingList(engine::World& world, const std::string& name, engine::GameObject& parent,
                                      const Place& place, ListAxis axis, float spacing);

}  // namespace content::menu
