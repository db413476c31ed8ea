/*
 * Carries the stored control settings over to the input mapper, the renderer and the cameras.
 * ControlSettingsApplier::apply loads them on every call, compares them with the copy kept from
 * the last one and writes only what changed. MainCameraOf lets it notice a new camera, and
 * SetWeaponFieldsOfView brings the weapons along.
 */
#include "app/window/ControlSettingsApplier.h"

#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace app {

namespace {

// The two field-of-view fields of one component, valid while the component lives.
struct ViewFields : engine::FieldVisitor {
    std::optional<engine::FieldRef> normal, aim;
    void visitField(std::string_view name, const engine::FieldRef& ref) override {
        if (name == "normalFOV") normal = ref;
        else if (name == "aimFOV") aim = ref;
    }
};

}  // namespace

engine::Camera* MainCameraOf(engine::World& world) {
    for (engine::GameObject* go : world.FindGameObjectsWithTag("MainCamera"))
        for (engine::Camera* c : go->GetComponents<engine::Camera>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

int SetWeaponFieldsOfView(engine::World& world, float fieldOfView) {
    int set = 0;
    for (const auto& object : world.objects()) {
        if (object->isDestroyed()) continue;
        for (const auto& component : object->components()) {
            if (component->isDestroyed()) continue;
            ViewFields fields;
            component->Fields(fields);
            if (!fields.normal) continue;
            float normal = 0, aim = 0;
            // The old normal view is read before it is overwritten, because the aimed view is
            // scaled by new over old. With 60 normal, 30 aimed and a new 90, the aimed view
            // becomes 30 * 90 / 60 = 45.
            if (!fields.normal->get().toFloat(normal) || !fields.normal->set(engine::Value(fieldOfView))) continue;
            if (fields.aim && normal > 0 && fields.aim->get().toFloat(aim))
                (void)fields.aim->set(engine::Value(aim * fieldOfView / normal));
            ++set;
        }
    }
    return set;
}

void ControlSettingsApplier::apply(engine::World& world, SdlInputMapper& mapper, engine::RendererSettings& renderer) {
    std::vector<std::string> problems;
    game::ControlSettings s = game::ControlSettings::Load(world.store(), &problems);
    if (problems != problems_) {
        for (const std::string& p : problems) world.log().warning(p);
        problems_ = std::move(problems);
    }
    // On the first call settings_ holds only defaults that were never applied, so applied_ forces
    // everything through.
    const bool changed = !applied_ || !(s == settings_);
    const bool viewChanged = !applied_ || s.fieldOfView != settings_.fieldOfView;
    if (changed) {
        InputBindings b = base_;
        b.keys = s.keys;
        b.invertY = s.invertY;
        // Starts from the base value each time, so repeated changes do not multiply up.
        b.mouseSensitivity = base_.mouseSensitivity * s.mouseSensitivity;
        mapper.setBindings(b);
        renderer.renderScale = s.renderScale.value_or(automaticRenderScale_);
    }
    engine::Camera* camera = MainCameraOf(world);
    if (camera && (viewChanged || camera != camera_.get())) {
        camera->fieldOfView = s.fieldOfView;
        SetWeaponFieldsOfView(world, s.fieldOfView);
    }
    // Stored even when null, so a camera that returns after a gap counts as new and gets its view
    // again.
    camera_ = engine::Handle<engine::Camera>(camera);
    settings_ = s;
    applied_ = true;
}

}  // namespace app
