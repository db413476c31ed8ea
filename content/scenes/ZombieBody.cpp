/*
 * Assembles a humanoid out of seven primitive parts, sized from a look and set up either as a
 * posed zombie or as a falling ragdoll. BuildZombieBody wraps its arguments in a short-lived
 * Builder, whose Build works outward from the hips to torso, head and limbs. Part gives each piece
 * its Rigidbody, Mesh its visible shape, and Joint ties it to its parent in the ragdoll case
 * alone. Parents have to be made before children, since pivots are local to the parent and a joint
 * takes the parent's Rigidbody. BodyHeight adds up the same proportions, so the two change
 * together.
 */
#include "content/scenes/ZombieBody.h"

#include "content/scenes/ZombieTemplates.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;

// Proportions at height 1 and width 1, metres.
constexpr float kLeg = 0.85f;
constexpr float kLegRadius = 0.085f;
constexpr float kHipWidth = 0.34f;
constexpr float kTorso = 0.55f;
constexpr float kTorsoWidth = 0.4f;
constexpr float kTorsoDepth = 0.24f;
constexpr float kHead = 0.27f;
constexpr float kArm = 0.62f;
constexpr float kArmRadius = 0.065f;

// Holds references to the caller's world and look, so it must not outlive the call that made it.
struct Builder {
    engine::World& world;
    const ZombieLook& look;
    BodyKind kind;

    float s() const { return look.height; }
    // Widths scale with height as well as girth: height 1.6 and width 1.45 give 2.32.
    float w() const { return look.height * look.width; }

    GameObject& Part(const char* name, GameObject& parent, const Vector3& pivot, float mass) {
        GameObject& part = world.CreateObject(name, &parent);
        part.transform().setLocalPosition(pivot);
        part.setLayer(ZombieLayer);
        part.setTag("flesh");
        part.AddComponent<engine::Rigidbody>([&](engine::Rigidbody& body) {
            // Mass grows with height times width, not with volume: at 1.6 by 1.45, hips of 10
            // weigh 23.2.
            body.mass = mass * look.height * look.width;
            body.isKinematic = kind == BodyKind::Living;
            body.useGravity = kind == BodyKind::Ragdoll;
            body.angularDrag = 0.5f;
        });
        return part;
    }

    void Mesh(GameObject& part, PrimitiveShape shape, const Vector3& offset, const Vector3& size, const Color& color) {
        part.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& m) {
            m.shape = shape;
            m.offset = offset;
            m.size = size;
            m.color = color;
            m.smooth = shape != PrimitiveShape::Box;
        });
    }

    void Joint(GameObject& part, GameObject& parent, float swing, float twist) {
        // Living parts are kinematic and posed from outside, so a joint would have nothing to
        // hold.
        if (kind != BodyKind::Ragdoll) return;
        part.AddComponent<engine::CharacterJoint>([&](engine::CharacterJoint& j) {
            j.connectedBody = parent.GetComponent<engine::Rigidbody>();
            // Twist runs about the part's own length and swing tilts it away from that line, both
            // with equal limits to either side.
            j.axis = Vector3::up();
            j.swingAxis = Vector3::right();
            j.swing1Limit = swing;
            j.swing2Limit = swing;
            j.lowTwistLimit = -twist;
            j.highTwistLimit = twist;
        });
    }

    /// A limb hanging down from its pivot: a capsule mesh and collider of `length`.
    GameObject& Limb(const char* name, GameObject& parent, const Vector3& pivot, float length, float radius,
                     const Color& color, float mass, float swing) {
        GameObject& limb = Part(name, parent, pivot, mass);
        // The capsule shape is two units tall at size 1, hence half the length here against the
        // collider's full height below.
        Mesh(limb, PrimitiveShape::Capsule, {0, -length / 2, 0}, {radius * 2, length / 2, radius * 2}, color);
        limb.AddComponent<engine::CapsuleCollider>([&](engine::CapsuleCollider& c) {
            c.center = {0, -length / 2, 0};
            c.radius = radius;
            c.height = length;
        });
        Joint(limb, parent, swing, 20);
        return limb;
    }

    GameObject& Build(GameObject& root) {
        const Color headColor = look.headColor.a > 0 ? look.headColor : look.skin;

        // The legs hang kLeg down from this height, which puts the feet at the root's own y 0.
        GameObject& hips = Part("hips", root, {0, kLeg * s(), 0}, 10);
        const Vector3 hipsSize(kHipWidth * w(), 0.16f * s(), 0.2f * w());
        Mesh(hips, PrimitiveShape::Box, {0, 0.04f * s(), 0}, hipsSize, look.pants);
        hips.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
            c.center = {0, 0.04f * s(), 0};
            c.size = hipsSize;
        });

        // The hips box spans -0.04 to 0.12 at height 1, so the torso starts exactly on its top.
        GameObject& torso = Part("torso", hips, {0, 0.12f * s(), 0}, 14);
        const Vector3 torsoSize(kTorsoWidth * w(), kTorso * s(), kTorsoDepth * w());
        Mesh(torso, PrimitiveShape::Box, {0, kTorso * s() / 2, 0}, torsoSize, look.shirt);
        torso.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
            c.center = {0, kTorso * s() / 2, 0};
            c.size = torsoSize;
        });
        Joint(torso, hips, 25, 15);

        const float headDiameter = kHead * s() * look.head;
        GameObject& head = Part("head", torso, {0, (kTorso + 0.03f) * s(), 0}, 4);
        // Replaces the "flesh" tag that Part has just set.
        head.setTag("head");
        Mesh(head, PrimitiveShape::Sphere, {0, headDiameter / 2, 0}, Vector3::one() * headDiameter, headColor);
        head.AddComponent<engine::SphereCollider>([&](engine::SphereCollider& c) {
            c.center = {0, headDiameter / 2, 0};
            c.radius = headDiameter / 2;
        });
        Joint(head, torso, 35, 30);

        // Arms hang clear of the torso and legs clear of each other, so the ragdoll's parts do
        // not start inside one another.
        const float shoulder = (kTorsoWidth / 2 + kArmRadius + 0.02f) * w();
        const float armRadius = kArmRadius * w();
        Limb("armL", torso, {-shoulder, (kTorso - 0.05f) * s(), 0}, kArm * s(), armRadius, look.skin, 3, 80);
        Limb("armR", torso, {shoulder, (kTorso - 0.05f) * s(), 0}, kArm * s(), armRadius, look.skin, 3, 80);
        // At width 1 the leg pivots are 0.105 off the middle, which leaves 0.04 between the legs'
        // inner sides.
        const float hip = (kLegRadius + 0.02f) * w();
        const float legRadius = kLegRadius * w();
        Limb("legL", hips, {-hip, 0, 0}, kLeg * s(), legRadius, look.pants, 7, 60);
        Limb("legR", hips, {hip, 0, 0}, kLeg * s(), legRadius, look.pants, 7, 60);
        return head;
    }
};

}  // namespace

// Adds leg, torso offset, torso, neck gap and head, from feet to crown. With all factors at 1 that
// is 1.55 + 0.27 = 1.82; the width plays no part.
float BodyHeight(const ZombieLook& look) {
    return (kLeg + 0.12f + kTorso + 0.03f) * look.height + kHead * look.height * look.head;
}

GameObject& BuildZombieBody(engine::World& world, GameObject& root, const ZombieLook& look, BodyKind kind) {
    return Builder{world, look, kind}.Build(root);
}

}  // namespace content
