/*
 * Assembles arena pieces from a few primitives. Shape makes the static, coloured mesh that Block,
 * Decor, Post and the barrel start from, and these add or leave out the collider; Marker makes
 * bare, unscaled objects that serve as points or as roots for larger pieces. Ladders and climbable
 * edges share ClimbVolume, the trigger that Ladder1 works with, and differ in whether it is on
 * from the start. Both turn their root so that local +z points away from the wall, and offsets
 * inside them count on that.
 */
#include "content/scenes/LevelBlocks.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/physics/BoxCollider.h"
#include "game/effects/FlickeringLights.h"
#include "game/effects/FlickeringLightsDimer.h"
#include "game/effects/Lightflicker.h"
#include "game/gameplay/EdgeClimbTriggerActivate.h"
#include "game/gameplay/Ladder1.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace {

// `center` is the middle of the shape, so callers that think in terms of a base must raise it by
// half the height. The result is static geometry; a piece that can move or vanish has to clear
// that flag.
GameObject& Shape(World& world, GameObject& parent, std::string name, engine::PrimitiveShape shape, Vector3 center,
                  Vector3 scale, Color color, float yaw,
                  engine::SurfaceMaterial material = engine::SurfaceMaterial::Plain) {
    GameObject& go = world.CreateObject(std::move(name), &parent);
    go.transform().setLocalPosition(center);
    go.transform().setLocalEulerAngles(Vector3(0, yaw, 0));
    go.transform().setLocalScale(scale);
    go.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& m) {
        m.shape = shape;
        m.color = color;
        // Only the curved shapes are shaded smoothly; a box keeps its hard edges.
        m.smooth = shape == engine::PrimitiveShape::Sphere || shape == engine::PrimitiveShape::Cylinder;
        m.staticGeometry = true;
        m.material = material;
    });
    return go;
}

}  // namespace

GameObject& Block(World& world, GameObject& parent, std::string name, Vector3 base, Vector3 size, Color color,
                  float yaw, engine::SurfaceMaterial material) {
    GameObject& go = Shape(world, parent, std::move(name), engine::PrimitiveShape::Box,
                           base + Vector3(0, size.y / 2, 0), size, color, yaw, material);
    // Left at its defaults, so the collider takes its extent from the object's scale.
    go.AddComponent<engine::BoxCollider>();
    return go;
}

GameObject& Decor(World& world, GameObject& parent, std::string name, engine::PrimitiveShape shape, Vector3 center,
                  Vector3 scale, Color color, float yaw, engine::SurfaceMaterial material) {
    GameObject& go = Shape(world, parent, std::move(name), shape, center, scale, color, yaw, material);
    // Shadows are switched off here, so each rung, bulb or band made through Decor casts none.
    go.GetComponent<engine::MeshRenderer>()->castShadows = false;
    return go;
}

// A post of radius 0.08 and height 4 gets scale (0.16, 2, 0.16) and its centre 2 above the base.
GameObject& Post(World& world, GameObject& parent, std::string name, Vector3 base, float radius, float height,
                 Color color, engine::SurfaceMaterial material) {
    // The unit cylinder is 2 high and 1 across.
    GameObject& go = Shape(world, parent, std::move(name), engine::PrimitiveShape::Cylinder,
                           base + Vector3(0, height / 2, 0), Vector3(radius * 2, height / 2, radius * 2), color, 0,
                           material);
    // Sized in the cylinder's own units, which the scale then turns into the post's full width and
    // height.
    go.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = Vector3(1, 2, 1); });
    return go;
}

// Its scale stays 1, so children placed under a marker can be measured in metres.
GameObject& Marker(World& world, GameObject& parent, std::string name, Vector3 position, float yaw) {
    GameObject& go = world.CreateObject(std::move(name), &parent);
    go.transform().setLocalPosition(position);
    go.transform().setLocalEulerAngles(Vector3(0, yaw, 0));
    return go;
}

GameObject& Lamp(World& world, GameObject& parent, std::string name, Vector3 head, Color color, float intensity,
                 LampFlicker flicker, bool pole) {
    GameObject& root = world.CreateObject(std::move(name), &parent);
    // The root sits at the parent's y = 0 below the head, whose height goes to the bulb and pole
    // instead. A head at (3, 4, -2) gives a root at (3, 0, -2), a bulb 4 up and a 4 m pole.
    root.transform().setLocalPosition(Vector3(head.x, 0, head.z));
    if (pole) Post(world, root, "Pole", Vector3::zero(), 0.08f, head.y, Color(0.18f, 0.18f, 0.2f, 1));
    GameObject& bulb = Decor(world, root, "Bulb", engine::PrimitiveShape::Sphere, Vector3(0, head.y, 0),
                             Vector3(0.35f, 0.35f, 0.35f), color);
    bulb.GetComponent<engine::MeshRenderer>()->emission = color;
    auto& light = bulb.AddComponent<engine::Light>([&](engine::Light& l) {
        l.type = engine::LightType::Point;
        l.color = color;
        l.intensity = intensity;
        l.range = 14;
        l.mode = engine::LightMode::Mixed;
    });
    // The effect goes on the bulb, the object that carries the light.
    switch (flicker) {
        case LampFlicker::Steady: break;
        case LampFlicker::OnOff:
            bulb.AddComponent<game::FlickeringLights>([&](game::FlickeringLights& f) { f.flashingLight = &light; });
            break;
        case LampFlicker::Noise:
            bulb.AddComponent<game::Lightflicker>([&](game::Lightflicker& f) {
                // Limits follow the lamp's own strength: intensity 2 flickers between 0.8 and 2.6.
                f.minFlickerIntensity = intensity * 0.4f;
                f.maxFlickerIntensity = intensity * 1.3f;
            });
            break;
        case LampFlicker::Dim:
            bulb.AddComponent<game::FlickeringLightsDimer>([](game::FlickeringLightsDimer& d) {
                d.waveFunction = game::enWaveFunctions::sinus;
                d.amplitude = 0.5f;
                d.offset = 0.6f;
                d.frequency = 0.3f;
            });
            break;
    }
    return root;
}

GameObject& BarrelPlaceholder(World& world, GameObject& parent, Vector3 base) {
    // With the unit cylinder 2 high, a y scale of 0.6 makes a drum 1.2 tall, so raising it by 0.6
    // stands it on `base`.
    GameObject& go = Shape(world, parent, "ExplosiveBarrel", engine::PrimitiveShape::Cylinder,
                           base + Vector3(0, 0.6f, 0), Vector3(0.7f, 0.6f, 0.7f), Color(0.75f, 0.12f, 0.08f, 1), 0);
    go.GetComponent<engine::MeshRenderer>()->staticGeometry = false;  // it is shot and goes away
    go.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.size = Vector3(1, 2, 1);
        // Kept out of the navigation mesh, which would otherwise still have a hole where the
        // barrel stood once it is gone.
        b.navigationStatic = false;
    });
    // Child of the scaled drum, so these numbers are multiplied by its scale: the band is 0.35 *
    // 0.6 = 0.21 above the centre and 1.02 * 0.7 = 0.714 wide, just proud of the 0.7 drum. Its
    // static flag is cleared because it goes away with the barrel.
    Decor(world, go, "Band", engine::PrimitiveShape::Cylinder, Vector3(0, 0.35f, 0), Vector3(1.02f, 0.08f, 1.02f),
          Color(0.95f, 0.8f, 0.15f, 1))
        .GetComponent<engine::MeshRenderer>()
        ->staticGeometry = false;
    return go;
}

namespace {

// The climbing volume of a ladder or an edge: a trigger with Ladder1 between its two ends.
engine::BoxCollider& ClimbVolume(World& world, GameObject& climb, float height) {
    // The volume reaches a little over the top, so a climber leaves it above the ledge.
    engine::BoxCollider& volume = climb.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        // A trigger, so the climber can be inside it; a solid box would keep them out.
        b.isTrigger = true;
        b.navigationStatic = false;
        b.size = Vector3(1.2f, height + 0.6f, 1.2f);
        // Half the box's height, so it starts at the foot: for a height of 3 it is 3.6 tall and
        // spans 0 to 3.6. In depth it reaches from 0.3 behind the root to 0.9 in front.
        b.center = Vector3(0, (height + 0.6f) / 2, 0.3f);
    });
    // Both ends lie 0.45 out from the wall, inside the volume; the top one is at the ledge's
    // height, 0.6 below the volume's upper end.
    GameObject& low = Marker(world, climb, "LadderBottom", Vector3(0, 0, 0.45f));
    GameObject& high = Marker(world, climb, "LadderTop", Vector3(0, height, 0.45f));
    climb.AddComponent<game::Ladder1>([&](game::Ladder1& l) {
        l.ladderBottom = &low;
        l.ladderTop = &high;
    });
    return volume;
}

// Yaw 0 faces +z, hence x before z: outward (1, 0, 0) gives 90 degrees and (0, 0, -1) gives 180.
// The y part is ignored.
float YawOf(Vector3 outward) { return std::atan2(outward.x, outward.z) * 57.2957795f; }

}  // namespace

GameObject& VerticalLadder(World& world, GameObject& parent, Vector3 bottom, float height, Vector3 outward) {
    // The ladder object faces away from its wall; the player faces the opposite way to climb.
    GameObject& ladder = Marker(world, parent, "Ladder", bottom, YawOf(outward));
    const Color steel(0.45f, 0.47f, 0.5f, 1);
    for (float side : {-0.35f, 0.35f})
        Decor(world, ladder, side < 0 ? "RailL" : "RailR", engine::PrimitiveShape::Box, Vector3(side, height / 2, 0),
              Vector3(0.06f, height, 0.06f), steel);
    // The count is rounded down: a height of 3 gives 8 rungs, from 0.3 up to 2.75. Below 0.35
    // there are none.
    for (int i = 0; i < static_cast<int>(height / 0.35f); ++i)
        Decor(world, ladder, "Rung", engine::PrimitiveShape::Box, Vector3(0, 0.3f + i * 0.35f, 0),
              Vector3(0.7f, 0.04f, 0.04f), steel);
    ClimbVolume(world, ladder, height);
    return ladder;
}

GameObject& ClimbableEdge(World& world, GameObject& parent, Vector3 bottom, float height, Vector3 outward) {
    GameObject& edge = Marker(world, parent, "ClimbEdge", bottom, YawOf(outward));
    engine::BoxCollider& volume = ClimbVolume(world, edge, height);
    // Off until the approach trigger enables it, so touching the wall's foot alone does not start
    // a climb.
    volume.setEnabled(false);
    // Stepping up to the wall, the climber finds the handholds.
    // Clear of the ground, which would otherwise set it off at once.
    GameObject& approach = Marker(world, edge, "EdgeApproach", Vector3(0, 1.2f, 1.6f));
    // Spans 1.0 to 2.2 out from the wall, while the climbing volume ends at 0.9, so someone
    // walking straight in crosses this one first. In height it runs from 0.2 to 2.2.
    approach.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.isTrigger = true;
        b.navigationStatic = false;
        b.size = Vector3(2, 2, 1.2f);
    });
    // Sits on the same object as the approach collider to get its trigger events, and points at
    // the volume on the parent edge.
    approach.AddComponent<game::EdgeClimbTriggerActivate>(
        [&](game::EdgeClimbTriggerActivate& e) { e.triggerToActivate = &volume; });
    return edge;
}

}  // namespace content
