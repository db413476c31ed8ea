/*
 * Walks two transform trees in step and copies world poses across, pairing children by name.
 */
#include "game/gameplay/PoseCopy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void CopyPoseRecurse(engine::Transform& src, engine::GameObject& dst, bool activateWithSource) {
    // The parent goes first: moving it later would carry along children already placed in world
    // space.
    dst.transform().setPositionAndRotation(src.position(), src.rotation());
    if (activateWithSource && src.gameObject().activeInHierarchy()) dst.SetActive(true);
    for (engine::Transform* child : dst.transform().children()) {
        const std::string& name = child->gameObject().name();
        for (engine::Transform* match : src.children()) {
            if (match->gameObject().name() != name) continue;
            CopyPoseRecurse(*match, child->gameObject(), activateWithSource);
            break;
        }
    }
}

}  // namespace game
