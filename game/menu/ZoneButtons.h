#pragma once
// One zone's button on the map. Its face shows `locked` while `isLocked` is set and `unlocked`
// otherwise, with the lock cover over the zone's picture; the level controller clears
// `isLocked` by the player's level and calls Refresh, whichever of the two starts first.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
class LegacyAnimation;
}

namespace game {

class ZoneButtons : public engine::Component {
    ZED_COMPONENT(ZoneButtons)
public:
    bool isLocked = true;
    engine::Sprite locked, unlocked;
    engine::Handle<engine::Image> buttonImage;
    /// Over the picture while locked: a veil, a padlock and the level that opens the zone.
    engine::Handle<engine::GameObject> lockCover;
    /// "2 / 5" levels done, or "Zone Completed".
    engine::Handle<engine::Text> progressTxt;
    /// Plays "upDown" while the zone is the selected one.
    engine::Handle<engine::LegacyAnimation> anim;

    /// Applies `isLocked` to the face and the cover.
    void Refresh();
    /// "Clicked" in the log when the zone is open; nothing else.
    void SelectButton();

    void Start() override { Refresh(); }
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
