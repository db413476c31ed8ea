/*
 * Builds a health bar on the HUD, keeps it at a soldier's screen position and fades it after a
 * hit. Awake must find the canvas before OnEnable can create the panel under it and store the
 * handles that the other methods use. From then on Update moves and fades the bar, while
 * AIController's damage code fills it through updateBarValue and removes it through
 * DestroyHealthBar. The two sides share isUpdate, timer and the canvas group's alpha: a hit sets
 * them and Update runs them down.
 */
#include "game/ai/EnemyLocator.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void EnemyLocator::Awake() { canvas = world().FindWithTag("MainCanvas"); }

void EnemyLocator::OnEnable() {
    // With no main camera the previous View stays in use.
    if (engine::Camera* main = engine::Camera::main()) View = main;
    // Made once: a soldier switched off and on keeps its bar.
    if (HP) HP->SetActive(true);
    if (!canvas || HP || !healthPanel) return;
    engine::GameObject* panel = world().Instantiate(healthPanel, &canvas->transform(), false);
    if (!panel) return;
    panel->setName("EnemyHealthBar");
    HP = panel;
    if (engine::Transform* bar = panel->transform().Find("Bar")) Bar = bar->gameObject().GetComponent<engine::Image>();
    if (Bar) Bar->setFillAmount(1);
    CG = panel->GetComponent<engine::CanvasGroup>();
    if (CG) CG->alpha = isPlayer ? 1 : 0;
}

void EnemyLocator::OnDisable() {
    if (HP) HP->SetActive(false);
}

void EnemyLocator::updateBarValue(float v) {
    engine::Image* bar = Bar.get();
    if (!bar) return;
    const float value = engine::Mathf::Clamp01(v);
    // Compared before the new fill is written, since the old fill is what tells a hit from a
    // refill. A further hit restarts both the fade and the timer.
    if (value < bar->fillAmount() && CG) {
        CG->alpha = 1;
        isUpdate = true;
        timer = 0;
    }
    bar->setFillAmount(value);
}

void EnemyLocator::DestroyHealthBar() {
    if (HP) world().Destroy(HP.get());
    // Clearing the handle stops Update at its first test and makes a second call harmless; a fatal
    // hit calls this from both damageHit and Die.
    HP.reset();
}

void EnemyLocator::changeMainCamera(engine::Camera* cam) {
    log().info("camera is assigned");
    View = cam;
}

// Uses HP and View unchecked; Update tests both first.
void EnemyLocator::PlaceOverHead() {
    engine::GameObject* panel = HP.get();
    const engine::Vector3 screen = View->WorldToScreenPoint(transform().position() +
                                                            engine::Vector3(0, healthPanelOffset, 0));
    const bool inFront = screen.z > 0;
    // The panel is switched off, not this component, so Update keeps running and can bring the bar
    // back.
    if (panel->activeSelf() != inFront) panel->SetActive(inFront);
    if (!inFront) return;
    auto* rect = panel->GetComponent<engine::RectTransform>();
    const auto* canvasRoot = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    if (!rect || !canvasRoot) return;
    const engine::Screen& size = world().screen();
    const float scale = canvasRoot->ScaleFactorFor(
        engine::Vector2(static_cast<float>(size.width), static_cast<float>(size.height)));
    rect->AnchorAt(engine::Vector2(0, 0));
    rect->pivot = engine::Vector2(0.5f, 0);
    // Screen pixels are divided by the canvas scale: at a scale of 1.5, pixel 960 becomes 640.
    // This relies on the anchor at the corner (0, 0) set above.
    rect->anchoredPosition = engine::Vector2(screen.x / scale, screen.y / scale);
}

void EnemyLocator::Update() {
    if (!HP || !View) return;
    PlaceOverHead();
    engine::CanvasGroup* group = CG.get();
    if (!group) return;
    const float dt = time().deltaTime;
    if (isUpdate) {
        timer += dt;
        if (timer >= timeToStay) {
            timer = 0;
            group->alpha = 0;
            isUpdate = false;
        }
    }
    // The fade also runs while isUpdate is set, losing 1 alpha per second. A timeToStay of 0.5
    // would cut the bar off at about half alpha; with 2, it has already faded out.
    if (group->alpha > 0) group->alpha = engine::Mathf::MoveTowards(group->alpha, 0, dt);
}

void EnemyLocator::Fields(engine::FieldVisitor& v) {
    v.field("healthPanel", healthPanel);
    v.field("healthPanelOffset", healthPanelOffset);
    v.field("HP", HP);
    v.field("canvas", canvas);
    v.field("Bar", Bar);
    v.field("isPlayer", isPlayer);
    v.field("isUpdate", isUpdate);
    v.field("View", View);
    v.field("CG", CG);
    v.field("timeToStay", timeToStay);
    v.field("timer", timer);
    v.op("updateBarValue", this, &EnemyLocator::updateBarValue);
    v.op("DestroyHealthBar", this, &EnemyLocator::DestroyHealthBar);
}

}  // namespace game
