// Frames per second of the window at 1280x720 with a full wave on screen: an arena (floor,
// walls, crates, barrels, lamps), 20 articulated figures of 15 primitives each, walking, a
// weapon camera and a HUD. Needs a display (run it under xvfb-run); without one it skips.
// Compare within one run: the render scales against each other. For the two-core figure pin
// the process (taskset -c 0,1) and give llvmpipe two threads (LP_NUM_THREADS=2).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/fx/LightingSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// The rotation is left alone, so callers turn the returned object or set its layer by chaining on
// it. Position and scale are local; with a null parent, as for the arena, they act as world
// values.
GameObject& part(World& world, const char* name, GameObject* parent, PrimitiveShape shape, Vector3 position,
                 Vector3 scale, Color color) {
    GameObject& go = world.CreateObject(name, parent);
    go.transform().setLocalPosition(position);
    go.transform().setLocalScale(scale);
    go.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.shape = shape;
        r.color = color;
    });
    return go;
}

/// A zombie of 15 parts: pelvis, torso, head, two-piece arms and legs, hands, feet.
GameObject& figure(World& world, Vector3 at, float skin) {
    // `skin` shifts the red of the flesh alone; the callers' 0 to 0.06 gives 0.35 to 0.41.
    const Color flesh(0.35f + skin, 0.55f, 0.3f), cloth(0.3f, 0.28f, 0.4f), dark(0.2f, 0.18f, 0.16f);
    GameObject& root = world.CreateObject("Zombie");
    root.transform().setPosition(at);
    root.transform().setEulerAngles({0, 180, 0});  // facing the player
    part(world, "Pelvis", &root, PrimitiveShape::Box, {0, 0.95f, 0}, {0.4f, 0.2f, 0.25f}, cloth);
    part(world, "Torso", &root, PrimitiveShape::Box, {0, 1.3f, 0}, {0.45f, 0.5f, 0.28f}, cloth);
    part(world, "Head", &root, PrimitiveShape::Sphere, {0, 1.75f, 0}, {0.28f, 0.3f, 0.28f}, flesh);
    // Three parts on the centre line plus six a side make the 15; `side` mirrors x, so 0.3 becomes
    // -0.3 and 0.3.
    for (float side : {-1.0f, 1.0f}) {
        // The limb pieces are siblings under the root, not a chain: turning an upper piece does
        // not carry the lower one or the hand or foot along.
        GameObject& arm = part(world, "UpperArm", &root, PrimitiveShape::Capsule, {0.3f * side, 1.35f, 0.1f},
                               {0.12f, 0.16f, 0.12f}, cloth);
        arm.transform().setLocalEulerAngles({-70, 0, 0});
        part(world, "LowerArm", &root, PrimitiveShape::Capsule, {0.3f * side, 1.3f, 0.4f}, {0.1f, 0.15f, 0.1f}, flesh)
            .transform()
            .setLocalEulerAngles({-85, 0, 0});
        part(world, "Hand", &root, PrimitiveShape::Sphere, {0.3f * side, 1.3f, 0.62f}, {0.1f, 0.1f, 0.1f}, flesh);
        GameObject& thigh = part(world, "UpperLeg", &root, PrimitiveShape::Capsule, {0.12f * side, 0.68f, 0},
                                 {0.15f, 0.2f, 0.15f}, dark);
        // walk() finds the thighs by these two tags, so a tag changed here must change there too,
        // or the legs stand still.
        thigh.setTag(side < 0 ? "LeftLeg" : "RightLeg");
        part(world, "LowerLeg", &root, PrimitiveShape::Capsule, {0.12f * side, 0.3f, 0}, {0.13f, 0.2f, 0.13f}, dark);
        part(world, "Foot", &root, PrimitiveShape::Box, {0.12f * side, 0.05f, 0.06f}, {0.14f, 0.1f, 0.26f}, dark);
    }
    return root;
}

// Fills an empty world and lays out the HUD last. All placement is computed from loop indices,
// with no random numbers, so runs draw the same scene and can be compared.
void buildArena(World& world) {
    LightingSettings& lighting = world.system<LightingSettings>();
    lighting.ambientLight = Color(0.42f, 0.44f, 0.48f);
    lighting.fog = true;
    lighting.fogMode = FogMode::ExponentialSquared;
    lighting.fogColor = Color(0.52f, 0.56f, 0.6f);
    lighting.fogDensity = 0.025f;
    part(world, "Floor", nullptr, PrimitiveShape::Plane, {0, 0, 0}, {60, 1, 60}, Color(0.33f, 0.34f, 0.3f));
    for (int i = 0; i < 4; ++i) {
        float a = static_cast<float>(i) * 90;
        GameObject& wall = part(world, "Wall", nullptr, PrimitiveShape::Box, {0, 2, 0}, {60, 4, 1},
                                Color(0.45f, 0.43f, 0.42f));
        // The turn must come before the move: forward() is read from the new rotation to push the
        // wall 30 out from the centre, which replaces the position given above.
        wall.transform().setEulerAngles({0, a, 0});
        wall.transform().setPosition(wall.transform().forward() * 30 + Vector3(0, 2, 0));
    }
    for (int i = 0; i < 16; ++i) {
        // Multiplying and wrapping scatters the props repeatably, x in -20 to 19 and z in -8 to
        // 27. For i = 2, 74 % 40 - 20 = 14 and 46 % 36 - 8 = 2.
        float x = static_cast<float>((i * 37) % 40) - 20, z = static_cast<float>((i * 23) % 36) - 8;
        if (i % 3 == 0)
            part(world, "Barrel", nullptr, PrimitiveShape::Cylinder, {x, 0.6f, z}, {0.8f, 0.6f, 0.8f},
                 Color(0.6f, 0.15f, 0.1f));
        else
            part(world, "Crate", nullptr, PrimitiveShape::Box, {x, 0.6f, z}, {1.2f, 1.2f, 1.2f},
                 Color(0.55f, 0.4f, 0.22f));
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& lamp = world.CreateObject("Lamp");
        // The lamps hang at x = -12, 0 and 12.
        lamp.transform().setPosition({static_cast<float>(i) * 12 - 12, 3.5f, 10});
        lamp.AddComponent<Light>([](Light& l) {
            l.color = Color(1, 0.8f, 0.5f);
            l.intensity = 1.5f;
            l.range = 12;
        });
    }
    GameObject& sun = world.CreateObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.AddComponent<Light>([](Light& l) {
        l.type = LightType::Directional;
        l.intensity = 0.8f;
    });
    for (int i = 0; i < 20; ++i) {
        // Four rows of five, in front of the camera: i = 7 is column 2, row 1, so x = -0.2 and z =
        // 9.
        const int column = i % 5, row = i / 5;
        figure(world, {static_cast<float>(column) * 2.4f - 5, 0, 6 + static_cast<float>(row) * 3}, 0.02f * (i % 4));
    }

    GameObject& eye = world.CreateObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 1.7f, -2});
    eye.transform().LookAt({0, 1.2f, 10});
    // All layers but 8, which holds the gun. The weapon camera's mask is the exact complement, so
    // no object is drawn by both.
    eye.AddComponent<Camera>([](Camera& c) { c.cullingMask = ~(1 << 8); });
    GameObject& gunCam = world.CreateObject("WeaponCamera", &eye);
    gunCam.AddComponent<Camera>([](Camera& c) {
        c.depth = 1;
        // Clearing depth but not colour keeps the main camera's picture and stops near scenery
        // from hiding the gun. It relies on this camera drawing second, hence the depth of 1.
        c.clearFlags = CameraClear::Depth;
        c.cullingMask = 1 << 8;
        c.fieldOfView = 45;
        c.nearClipPlane = 0.05f;
    });
    part(world, "Gun", &gunCam, PrimitiveShape::Box, {0.2f, -0.17f, 0.5f}, {0.05f, 0.08f, 0.4f},
         Color(0.2f, 0.2f, 0.22f))
        .setLayer(8);
    part(world, "Barrel", &gunCam, PrimitiveShape::Cylinder, {0.2f, -0.14f, 0.75f}, {0.025f, 0.12f, 0.025f},
         Color(0.1f, 0.1f, 0.1f))
        .setLayer(8);
    // The full path is needed because arena props are also named "Barrel". It must match the names
    // given above. The turn lays the cylinder's long axis along the view.
    world.FindByPath("/Main Camera/WeaponCamera/Barrel")->transform().setLocalEulerAngles({90, 0, 0});

    world.system<UISystem>().routeInput = false;
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // Offsets count from the anchor, so elements at the top or right edge need negative ones to
    // stay on screen. The object is returned for the caller to add its graphic.
    auto element = [&](const char* name, Vector2 anchor, Vector2 position, Vector2 size) -> GameObject& {
        GameObject& go = world.CreateObject(name, &canvas);
        go.AddComponent<RectTransform>([&](RectTransform& t) {
            t.AnchorAt(anchor);
            t.anchoredPosition = position;
            t.sizeDelta = size;
        });
        return go;
    };
    element("Health", {0, 0}, {30, 30}, {300, 24}).AddComponent<Image>([](Image& i) {
        i.color = Color(0.8f, 0.15f, 0.1f, 0.9f);
        i.type = ImageType::Filled;
        i.setFillAmount(0.7f);
    });
    element("Crosshair", {0.5f, 0.5f}, {0, 0}, {6, 6}).AddComponent<Image>();
    // Tuple deduction turns the literals into `const char*`, giving the three entries the one type
    // a braced list needs. The lambda copies `label` through an init capture because structured
    // bindings could not be captured directly before C++20.
    for (const auto& [name, anchor, position, label] :
         {std::tuple{"Wave", Vector2(0.5f, 1), Vector2(0, -30), "WAVE 3"},
          std::tuple{"Zombies", Vector2(1, 1), Vector2(-30, -30), "Zombies: 17"},
          std::tuple{"Ammo", Vector2(1, 0), Vector2(-30, 30), "24 / 120"}})
        element(name, anchor, position, {260, 50}).AddComponent<Text>([text = label](Text& t) {
            t.text = text;
            t.fontSize = 32;
            t.color = Color::white();
            t.alignment = TextAnchor::MiddleCenter;
        });
    // The benchmark never steps the world, so the layout is requested here, once all elements
    // exist.
    world.system<UISystem>().Layout();
}

// Members are destroyed in reverse order, so the world and the renderer go before the window. A
// null `window` marks a failed setup, with the reason in `error`.
struct Scene {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    World world;
    std::string error;
};

// Built on the first call and shared by the runs at all scales. A failure is kept as well: later
// calls return the same empty scene without trying again.
Scene& scene() {
    static std::unique_ptr<Scene> s = [] {
        auto made = std::make_unique<Scene>();
        WindowDef def;
        // With vsync on, swap() would wait for the display and cap the measured rate.
        def.vsync = false;
        def.resizable = false;
        auto window = Window::Open(def);
        if (!window) {
            made->error = window.error();
            return made;
        }
        auto renderer = Renderer::Create();
        // Window and renderer are moved into the scene only when both exist, so callers need to
        // test just the window. On this path the local window is closed on return.
        if (!renderer) {
            made->error = renderer.error();
            return made;
        }
        made->window = std::move(*window);
        made->renderer = std::move(*renderer);
        // The screen size must be set before buildArena(), which ends by laying out the HUD.
        made->world.screen().width = made->window->width();
        made->world.screen().height = made->window->height();
        buildArena(made->world);
        return made;
    }();
    return *s;
}

/// Swings the legs as a walk would, so every frame re-reads moving transforms.
void walk(World& world, float t) {
    // The legs swing 30 degrees either way in opposite phase; sin(6t) repeats after about 1.05 s,
    // or 63 frames at 1/60 s.
    for (GameObject* leg : world.FindGameObjectsWithTag("LeftLeg"))
        leg->transform().setLocalEulerAngles({std::sin(t * 6) * 30, 0, 0});
    for (GameObject* leg : world.FindGameObjectsWithTag("RightLeg"))
        leg->transform().setLocalEulerAngles({-std::sin(t * 6) * 30, 0, 0});
}

void BM_RenderFrame(benchmark::State& state) {
    Scene& s = scene();
    if (!s.window) {
        state.SkipWithError(("no window: " + s.error).c_str());
        return;
    }
    // The argument is a percentage: 75 gives 0.75. The renderer is shared between runs, so the
    // scale has to be set anew at the start.
    s.renderer->settings.renderScale = static_cast<float>(state.range(0)) / 100.0f;
    float t = 0;
    for (auto _ : state) {
        // `t` starts from 0 in each run, so the scales are compared over the same sequence of
        // poses.
        walk(s.world, t += 1.0f / 60.0f);
        s.renderer->render(s.world, s.window->width(), s.window->height());
        s.window->swap();
        // Waits until GL has finished the frame; otherwise the timing could cover little more than
        // queuing the commands.
        glFinish();
    }
    // kIsRate divides the iteration count by the elapsed time, which yields frames per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = s.renderer->stats().triangles;
    state.counters["draws"] = s.renderer->stats().drawCalls;
    state.SetLabel("render scale " + std::to_string(state.range(0)) + "%");
}
// Wall time is used because CPU time of the main thread would miss work done by a software
// rasteriser's threads or the GPU.
BENCHMARK(BM_RenderFrame)->Arg(100)->Arg(75)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
