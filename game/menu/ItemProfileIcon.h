#pragma once
// One icon of the profile screen's row: its button's image is the picture, its first child the
// selection tick. Authored disabled; the screen enables it with SetReady.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace game {

class UIProfile;

class ItemProfileIcon : public engine::Component {
    ZED_COMPONENT(ItemProfileIcon)
public:
    int index = 0;
    engine::Handle<engine::Button> btnIcon;
    engine::Handle<engine::GameObject> tick;
    engine::Handle<UIProfile> uiProfile;

    void SetReady(UIProfile* owner);
    void OnIcon();
    /// The icon's picture (its button's image).
    engine::Sprite picture() const;
    void ShowTick(bool shown);

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
