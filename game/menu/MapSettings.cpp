/*
 * Places a map's RectTransform by adding a per-zone offset to the position it was authored at.
 * Start has to run before GoToMap, since it saves that position in authored_, from which each
 * later target is worked out.
 */
#include "game/menu/MapSettings.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfiguration.h"

namespace game {

engine::Vector3 MapSettings::StoredOffset() const {
    // Without this return, an empty table would give std::clamp an upper bound of -1, below its
    // lower bound, which is undefined.
    if (startPosition.empty()) return {};
    const int last = static_cast<int>(startPosition.size()) - 1;
    const int zone = std::clamp(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::currentZone), 0, last);
    return startPosition[zone];
}

void MapSettings::Start() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    authored_ = rect->anchoredPosition;
    const engine::Vector3 offset = StoredOffset();
    rect->anchoredPosition = {authored_.x + offset.x, authored_.y + offset.y};
}

void MapSettings::GoToMap() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector3 offset = StoredOffset();
    const engine::Vector2 target{authored_.x + offset.x, authored_.y + offset.y};
    // A 0.02 s frame covers 1% of the remaining distance; the clamp stops a frame longer than two
    // seconds from overshooting.
    const float t = std::clamp(world().time().deltaTime * 0.5f, 0.0f, 1.0f);
    const engine::Vector2 at = rect->anchoredPosition;
    rect->anchoredPosition = {at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t};
}

void MapSettings::Fields(engine::FieldVisitor& v) {
    v.field("startPosition", startPosition);
    v.op("GoToMap", this, &MapSettings::GoToMap);
}

}  // namespace game
