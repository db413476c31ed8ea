#pragma once
// A soldier's floating health bar: a panel made from `healthPanel` under the HUD canvas (tagged
// "MainCanvas") and kept over the soldier's head on screen. A hit that lowers the bar shows it,
// fading out over a second (and gone at the latest `timeToStay` seconds after the hit). A
// soldier behind the camera shows no bar.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class EnemyLocator : public engine::Component {
    ZED_COMPONENT(EnemyLocator)
public:
    /// The bar panel: a canvas group with a filled image child named "Bar".
    engine::Prefab healthPanel;
    /// Height of the bar above the soldier's origin.
    float healthPanelOffset = 0.35f;
    engine::Handle<engine::GameObject> HP;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::Image> Bar;
    /// The bar starts visible.
    bool isPlayer = false;
    /// A hit is being shown: the fade waits for `timeToStay`.
    bool isUpdate = false;
    engine::Handle<engine::Camera> View;
    engine::Handle<engine::CanvasGroup> CG;
    float timeToStay = 2;
    float timer = 0;

    /// Fills the bar to `v` (0 … 1); a lower value than shown is a hit, which shows the bar.
    void updateBarValue(float v);
    void DestroyHealthBar();
    void changeMainCamera(engine::Camera* cam);

    void Awake() override;
    void OnEnable() override;
    /// The bar of a soldier switched off goes with it.
    void OnDisable() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void PlaceOverHead();
};

}  // namespace game
