/*
 * Turns a stored input write back into a call on the world. ApplyInputEvent visits the variant
 * with Applier, whose overloads each handle one kind of write, and the touch comparison lets a
 * writer recognise a repeated list.
 */
#include "app/replay/InputEvent.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace app {

namespace {
bool SameTouch(const engine::Touch& a, const engine::Touch& b) {
    // Floats are compared exactly, so the smallest movement counts as a change.
    return a.fingerId == b.fingerId && a.phase == b.phase && a.position.x == b.position.x &&
           a.position.y == b.position.y && a.deltaPosition.x == b.deltaPosition.x &&
           a.deltaPosition.y == b.deltaPosition.y;
}

struct Applier {
    engine::World& world;
    bool operator()(const AxisWrite& w) const {
        world.input().SetAxis(w.name, w.value);
        return true;
    }
    bool operator()(const ButtonWrite& w) const {
        world.input().SetButton(w.name, w.held);
        return true;
    }
    bool operator()(const KeyWrite& w) const {
        world.input().SetKey(w.key, w.held);
        return true;
    }
    bool operator()(const TouchesWrite& w) const {
        world.input().setTouches(w.touches);
        return true;
    }
    bool operator()(const TapAt& w) const {
        // Lives until the return, so the whole tap dispatch runs inside the scope.
        engine::World::FrameRulesScope rules(world);
        return world.system<engine::UISystem>().Tap(w.point).delivered();
    }
};
}  // namespace

bool TouchesWrite::operator==(const TouchesWrite& o) const {
    // The four-iterator form also compares lengths; order counts, so the same two touches swapped
    // are unequal.
    return std::equal(touches.begin(), touches.end(), o.touches.begin(), o.touches.end(), SameTouch);
}

bool ApplyInputEvent(engine::World& world, const InputEvent& event) { return std::visit(Applier{world}, event); }

}  // namespace app
