/*
 * Turns mouse or pointer input into yaw and pitch angles, adds recoil, and rotates its own object
 * towards the result. Start finds the player, copies the working sensitivity and fixes the base
 * rotation, all of which Update relies on. Update then reads input, accumulates and limits the
 * angles, builds one quaternion per axis and applies them on top of the base. Other code can steer
 * it through allowAim, setMouseData and the recoil fields.
 */
#include "game/weapons/SmoothMouseLook.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LookSensitivity.h"
#include "game/weapons/parts/LookMath.h"

namespace game {

namespace {

// Within this long after the player moved, the look follows at once instead of easing.
constexpr float kSnapAfterMove = 0.1f;

// Reads a scene-object field of a component known only by its type name.
engine::GameObject* ObjectField(engine::Component* component, std::string_view name) {
    // A visitor that ignores every field but the wanted one, so a component can be read without
    // including its class. A missing field or another value type leaves `found` null.
    struct Reader : engine::FieldVisitor {
        std::string_view wanted;
        engine::GameObject* found = nullptr;
        void visitField(std::string_view n, const engine::FieldRef& ref) override {
            if (n != wanted) return;
            // The value must outlive the pointer into it that `as` returns.
            const engine::Value value = ref.get();
            if (auto h = value.as<engine::Handle<engine::GameObject>>()) found = h->get();
        }
    } reader;
    reader.wanted = name;
    if (component) component->Fields(reader);
    return reader.found;
}

}  // namespace

void SmoothMouseLook::allowAim(bool canAim) { canMouseLook = canAim; }

// Update does not clear these values, so while `OnUI` is set the look keeps turning by them each
// frame until they are changed.
void SmoothMouseLook::setMouseData(engine::Vector3 data) {
    pointerX = data.x / 10;
    pointerY = data.y / 10;
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) { return look::ClampAngle(angle, min, max); }

void SmoothMouseLook::Start() {
    // When the search finds nothing, a `playerObj` that was already set is kept.
    if (engine::Camera* main = engine::Camera::main())
        if (engine::GameObject* player = ObjectField(main->gameObject().GetComponentByTypeName("CameraControl"),
                                                     "playerObj"))
            playerObj = player;
    if (playerObj) InputComponent = playerObj->GetComponentByTypeName("InputControl");
    // Stops physics from turning the object against the look; `|=` keeps constraints set
    // elsewhere.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->constraints |= engine::RigidbodyConstraints::FreezeRotation;
    myTransform = &gameObject();
    sensitivityAmt = sensitivity;
    const engine::Transform* parent = transform().parent();
    const engine::Vector3 base = parent ? parent->eulerAngles() : engine::Vector3::zero();
    // The parent's roll is dropped, and the base is taken once, so later turns of the parent do
    // not change it.
    originalRotation = engine::Quaternion::Euler(base.x, base.y, 0);
}

void SmoothMouseLook::Update() {
    sensitivity = LookSensitivity::Stored();
    if (!canMouseLook) return;
    const float x = OnUI ? pointerX : input().GetAxisRaw("Mouse X");
    const float y = OnUI ? pointerY : input().GetAxisRaw("Mouse Y");
    const float scale = time().timeScale;
    const float smoothDt = time().smoothDeltaTime;
    // Stopped time gives no turn, and `scale` is a divisor further down.
    if (scale <= 0 || smoothDt <= 0) return;

    // Holds the old yaw for now; it becomes the difference once the new yaw has been limited.
    horizontalDelta = rotationX;
    const float turnX = x * sensitivityAmt * scale;
    const float turnY = y * sensitivityAmt * scale;
    if (!dzAiming) {
        rotationX += turnX;
        rotationY += invertVerticalLook ? -turnY : turnY;
    }
    // Moving the recoil into the angle leaves their sum unchanged before the clamp. With a limit
    // of 85, a turn of 80 and a recoil of 6, 5 < 6 holds, so rotationY gains 6 and recoilY becomes
    // 0.
    if (maximumY - turnY < recoilY) {
        rotationY += recoilY;
        recoilY = 0;
    }
    if (maximumX - turnX < recoilX) {
        rotationX += recoilX;
        recoilX = 0;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits shift by the recoil so that angle plus recoil stays in range: with recoilY 5 the
    // angle may run from -90 to 80, and the sum from -85 to 85.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
    xQuaternion = engine::Quaternion::AngleAxis(rotationX + recoilX, engine::Vector3::up());
    yQuaternion = engine::Quaternion::AngleAxis(rotationY + recoilY, engine::Vector3(-1, 0, 0));
    // The shortest signed difference hides the wrap: from 358 to 3 it gives 5, not -355.
    horizontalDelta = engine::Mathf::DeltaAngle(horizontalDelta, rotationX);
    // In third person the angles and quaternions are still updated for others to read, but this
    // object is not rotated.
    if (thirdPerson) return;

    engine::Transform& t = transform();
    // Yaw comes before pitch, so the pitch acts about the already turned sideways axis.
    const engine::Quaternion target = originalRotation * xQuaternion * yQuaternion;
    // At scale 1 and a frame of 1/60 s the default factor is 0.35, so each frame covers about a
    // third of the remaining way.
    if (time().time - playerMovedTime > kSnapAfterMove)
        t.setRotation(engine::Quaternion::Slerp(t.rotation(), target, smoothSpeed * smoothDt * 60 / scale));
    else t.setRotation(target);
    // Easing between two rotations can bring in roll, so it is removed here.
    const engine::Vector3 e = t.eulerAngles();
    t.setEulerAngles(engine::Vector3(e.x, e.y, 0));
}

void SmoothMouseLook::Fields(engine::FieldVisitor& v) {
    v.field("InputComponent", InputComponent);
    v.field("playerObj", playerObj);
    v.field("sensitivity", sensitivity);
    v.field("sensitivityAmt", sensitivityAmt);
    v.field("minimumX", minimumX);
    v.field("maximumX", maximumX);
    v.field("minimumY", minimumY);
    v.field("maximumY", maximumY);
    v.field("rotationX", rotationX);
    v.field("rotationY", rotationY);
    v.field("xQuaternion", xQuaternion);
    v.field("yQuaternion", yQuaternion);
    v.field("inputY", inputY);
    v.field("horizontalDelta", horizontalDelta);
    v.field("smoothSpeed", smoothSpeed);
    v.field("playerMovedTime", playerMovedTime);
    v.field("originalRotation", originalRotation);
    v.field("myTransform", myTransform);
    v.field("recoilX", recoilX);
    v.field("recoilY", recoilY);
    v.field("dzAiming", dzAiming);
    v.field("invertVerticalLook", invertVerticalLook);
    v.field("thirdPerson", thirdPerson);
    v.field("tpIdleCamRotate", tpIdleCamRotate);
    v.field("canMouseLook", canMouseLook);
    v.field("OnUI", OnUI);
    v.field("mouseX", mouseX);
    v.field("pointerX", pointerX);
    v.field("mouseY", mouseY);
    v.field("pointerY", pointerY);
    v.op("allowAim", this, &SmoothMouseLook::allowAim);
    v.op("setMouseData", this, &SmoothMouseLook::setMouseData);
}

}  // namespace game
