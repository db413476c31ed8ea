// Frames per second of the real game at 1280x720 with a full wave on screen: the bonus level
// (up to 17 zombies alive at once) reached through the launcher, stepped until its crowd is up
// and chasing, the view turned to face it and backed off until all of it is on screen. Needs a display (run it under xvfb-run); without one
// it skips (`make bench` runs it under xvfb-run when there is no display). "Render" draws the
// same frame again (the renderer alone); "Frame" steps the world and draws, as the window loop
// does (the step overlapping the rasterising of the frame before), with or without the pain flash and the shield overlay showing; "Step" only steps (a
// fixed count of frames, so the level is still running when it ends); "Menu" steps and draws
// the main menu. For the two-core figure pin the process and its X server (taskset -c A,B
// xvfb-run ...) and give llvmpipe two threads (LP_NUM_THREADS=2). On a busy machine the frame
// rate swings with what else runs on those cores; "workMs", the CPU time of every thread of the
// process (the main thread and llvmpipe's rasterisers) per frame, swings much less. With
// ZEDLINE_BENCH_SHOTS=FOLDER each benchmark also saves a picture of the frame it measured there.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "content/scenes/AllScenes.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/ZoneArenas.h"
#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UISystem.h"
#include "game/economy/Profiles.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFullWave = 17;

/// CPU seconds used so far by every thread of this process.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Counts the CPU time all threads spend while it lives, reported per iteration.
class WorkCounter {
public:
    explicit WorkCounter(benchmark::State& state) : state_(state), start_(ProcessCpuSeconds()) {}
    ~WorkCounter() {
        const double frames = std::max<double>(1, static_cast<double>(state_.iterations()));
        state_.counters["workMs"] = (ProcessCpuSeconds() - start_) * 1000 / frames;
    }
    WorkCounter(const WorkCounter&) = delete;
    WorkCounter& operator=(const WorkCounter&) = delete;

private:
    benchmark::State& state_;
    double start_;
};

struct Game {
    /// Where the player's view starts once the wave is up.
    Vector3 eyes;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    World world;
    std::string error;
};

/// The pain flash and the shield overlay, found once so each frame does not search for them.
std::vector<Handle<GameObject>> Tints(World& world) {
    std::vector<Handle<GameObject>> tints;
    for (const auto& object : world.objects())
        if (object->name() == "PainFlash" || object->name() == "ShieldOverlay") tints.emplace_back(object.get());
    return tints;
}

/// Shows (or hides) the tints, as a blow under the shield does.
void ShowTints(const std::vector<Handle<GameObject>>& tints, bool show) {
    for (const Handle<GameObject>& tint : tints)
        if (GameObject* object = tint.get()) object->SetActive(show);
}

std::vector<GameObject*> Zombies(World& world) { return world.FindGameObjectsWithTag("Enemy"); }

// The bonus level's unlock and the gold its start takes, as stage levels earn them, then its button.
bool StartBonusLevel(World& world) {
    world.store().setInt("bonusAvailLevel", 1);
    world.store().setInt("goldBar", 70);
    return world.system<UISystem>().TapObject("PlayBonus").delivered();
}

bool StepUntil(World& world, int maxFrames, const std::function<bool()>& done) {
    for (int i = 0; i < maxFrames && !done(); ++i) world.Step(kFrame);
    return done();
}

int ZombiesInView(World& world);

/// Turns the main camera to the middle of the crowd and, with `wholeCrowd`, backs it off and up
/// from the player's eyes while some of the crowd is out of view; the weapon camera rides along.
void FaceTheCrowd(World& world, const Vector3& eyes, bool wholeCrowd) {
    Camera* camera = Camera::main();
    std::vector<GameObject*> zombies = Zombies(world);
    if (!camera || zombies.empty()) return;
    Vector3 centre;
    for (GameObject* z : zombies) centre += z->transform().position();
    centre = centre / static_cast<float>(zombies.size()) + Vector3(0, 1.2f, 0);
    Vector3 back = eyes - centre;
    back.y = 0;
    back = back.normalized();
    for (int step = 0; step <= 30; ++step) {
        camera->transform().setPosition(eyes + back * static_cast<float>(step) + Vector3(0, 0.5f * step, 0));
        camera->transform().LookAt(centre);
        if (!wholeCrowd || ZombiesInView(world) == static_cast<int>(zombies.size())) return;
    }
}

/// Zombies whose torso centre projects inside the view.
int ZombiesInView(World& world) {
    Camera* camera = Camera::main();
    if (!camera) return 0;
    int seen = 0;
    for (GameObject* z : Zombies(world)) {
        Transform* torso = z->transform().Find("hips/torso");
        if (!torso) continue;
        Vector3 v = camera->WorldToViewportPoint(torso->position());
        if (v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) ++seen;
    }
    return seen;
}

Game& game() {
    static std::unique_ptr<Game> g = [] {
        auto made = std::make_unique<Game>();
        auto window = Window::Open({.width = 1280, .height = 720, .vsync = false, .resizable = false});
        if (!window) {
            made->error = window.error();
            return made;
        }
        auto renderer = Renderer::Create();
        if (!renderer) {
            made->error = renderer.error();
            return made;
        }
        made->window = std::move(*window);
        made->renderer = std::move(*renderer);
        World& world = made->world;
        world.screen().width = made->window->width();
        world.screen().height = made->window->height();
        if (auto profiles = game::Profiles::LoadContent(); !profiles) made->error = profiles.error();
        content::RegisterAllScenes(world);
        world.LoadScene(0);
        if (!StepUntil(world, 1200, [&] { return world.activeScene() == 1; })) made->error = "the menu never came up";
        else if (!StartBonusLevel(world)) made->error = "PlayBonus took no tap";
        else if (!StepUntil(world, 1200, [&] { return world.activeScene() == 2 && !world.loadingScene(); }))
            made->error = "the bonus level never came up";
        else if (!StepUntil(world, 60 * 40, [&] { return static_cast<int>(Zombies(world).size()) >= kFullWave; }))
            made->error = "the wave never filled up";
        if (Camera* camera = Camera::main()) made->eyes = camera->transform().position();
        FaceTheCrowd(world, made->eyes, true);
        return made;
    }();
    return *g;
}

/// With ZEDLINE_BENCH_SHOTS set, draws `world` once more and saves it as `name` followed by the
/// benchmark's first `arguments` arguments.
void SaveShot(const benchmark::State& state, Game& g, World& world, std::string name, std::size_t arguments) {
    const char* folder = std::getenv("ZEDLINE_BENCH_SHOTS");
    if (!folder || !*folder) return;
    for (std::size_t i = 0; i < arguments; ++i) name += "_" + std::to_string(state.range(i));
    g.renderer->render(world, g.window->width(), g.window->height());
    if (auto saved = g.renderer->screenshot(std::string(folder) + "/" + name + ".png"); !saved)
        std::fprintf(stderr, "%s\n", saved.error().c_str());
    g.window->swap();
}

/// Runs the timed frames as the window loop does: each steps with `step`, prepares its drawing,
/// shows the frame drawn before (which rasterised meanwhile) and draws. A frame is drawn before
/// the timing starts and the last one is still rasterising when it ends, so each timed frame
/// pays for one drawing.
void TimePipelinedFrames(benchmark::State& state, Game& g, World& world, const std::function<void()>& step) {
    g.renderer->render(world, g.window->width(), g.window->height());
    for (auto _ : state) {
        step();
        g.renderer->prepare(world, g.window->width(), g.window->height());
        g.window->swap();
        g.renderer->draw();
    }
    g.window->swap();
    glFinish();
}

/// Draws the same frame again and again, each waited for: the game never does this, so it is
/// not pipelined.
void TimeRedraws(benchmark::State& state, Game& g, World& world) {
    for (auto _ : state) {
        g.renderer->render(world, g.window->width(), g.window->height());
        g.window->swap();
        glFinish();
    }
}

void Report(benchmark::State& state, Game& g, const std::string& extra = "") {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["zombies"] = static_cast<double>(Zombies(g.world).size());
    state.counters["inView"] = ZombiesInView(g.world);
    state.counters["triangles"] = g.renderer->stats().triangles;
    state.SetLabel("render scale " + std::to_string(state.range(0)) + "%" +
                   (state.range(1) ? ", the whole crowd" : ", from the player's eyes") + extra);
}

/// The game, or none once the benchmark is skipped for want of it.
Game* ReadyGame(benchmark::State& state) {
    Game& g = game();
    if (!g.error.empty() || !g.window) {
        state.SkipWithError(g.error.c_str());
        return nullptr;
    }
    return &g;
}

/// Draws `world` (stepped first with `step`) every iteration, then saves the picture as `name`
/// and reports the frame rate and triangles.
void DrawFrames(benchmark::State& state, Game& g, World& world, bool step, const std::string& name,
                std::size_t arguments) {
    g.renderer->settings.renderScale = 1;
    {
        const WorkCounter work(state);
        if (step) TimePipelinedFrames(state, g, world, [&] { world.Step(kFrame); });
        else TimeRedraws(state, g, world);
    }
    SaveShot(state, g, world, name, arguments);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = g.renderer->stats().triangles;
}

void BM_GameplayRender(benchmark::State& state) {
    Game* ready = ReadyGame(state);
    if (!ready) return;
    Game& g = *ready;
    g.renderer->settings.renderScale = static_cast<float>(state.range(0)) / 100.0f;
    FaceTheCrowd(g.world, g.eyes, state.range(1) != 0);
    {
        const WorkCounter work(state);
        TimeRedraws(state, g, g.world);
    }
    SaveShot(state, g, g.world, "GameplayRender", 2);
    Report(state, g);
}
// Arguments: render scale in percent; 1 backs the view off until the whole crowd shows.
BENCHMARK(BM_GameplayRender)
    ->ArgsProduct({{100, 75, 50}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

void BM_GameplayFrame(benchmark::State& state) {
    Game* ready = ReadyGame(state);
    if (!ready) return;
    Game& g = *ready;
    g.renderer->settings.renderScale = static_cast<float>(state.range(0)) / 100.0f;
    const bool showTints = state.range(2) != 0;
    const std::vector<Handle<GameObject>> tints = Tints(g.world);
    const WorkCounter work(state);
    TimePipelinedFrames(state, g, g.world, [&] {
        g.world.Step(kFrame);
        // The game hides the flash again after a blink: keep it up for the measurement.
        if (showTints) ShowTints(tints, true);
        FaceTheCrowd(g.world, g.eyes, state.range(1) != 0);
    });
    SaveShot(state, g, g.world, "GameplayFrame", 3);
    if (showTints) ShowTints(tints, false);
    Report(state, g, showTints ? ", pain flash and shield" : "");
}
// Arguments: render scale in percent; 1 backs the view off until the whole crowd shows; 1 shows
// the pain flash and the shield overlay.
BENCHMARK(BM_GameplayFrame)
    ->ArgsProduct({{100, 50}, {1, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

void BM_MenuRenderFrame(benchmark::State& state) {
    Game* ready = ReadyGame(state);
    if (!ready) return;
    Game& g = *ready;
    // A world of its own while it lives (the newest world is the current one).
    World menu;
    menu.screen() = g.world.screen();
    content::RegisterAllScenes(menu);
    menu.LoadScene(0);
    if (!StepUntil(menu, 1200, [&] { return menu.activeScene() == 1; })) {
        state.SkipWithError("the menu never came up");
        return;
    }
    StepUntil(menu, 120, [] { return false; });  // its opening tweens settle
    DrawFrames(state, g, menu, true, "MenuRenderFrame", 0);
}
BENCHMARK(BM_MenuRenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_ArenaRender(benchmark::State& state) {
    Game* ready = ReadyGame(state);
    if (!ready) return;
    Game& g = *ready;
    // A world of its own while it lives (the newest world is the current one): the gameplay
    // scene as built, its wave never started.
    World arenas;
    arenas.screen() = g.world.screen();
    content::BuildGameplayScene(arenas);
    arenas.Step(kFrame);
    // The arena alone: no HUD (its cover hides the view until a level starts).
    for (GameObject* hud : arenas.FindGameObjectsWithTag("MainCanvas")) hud->SetActive(false);
    Camera* camera = Camera::main();
    if (!camera) {
        state.SkipWithError("the gameplay scene has no main camera");
        return;
    }
    const int zone = static_cast<int>(state.range(0));
    const Vector3 centre = content::ArenaCentre(zone);
    // From the player's start at eye height towards the far wall, or high over the near wall
    // looking down across the floor (corners, the feet of walls and props, lamp pools).
    const bool overview = state.range(1) != 0;
    camera->transform().setPosition(centre + (overview ? Vector3(-12, 9, -19) : Vector3(0, 1.7f, -14)));
    camera->transform().LookAt(centre + (overview ? Vector3(2, 0, 4) : Vector3(0, 1.5f, 10)));
    DrawFrames(state, g, arenas, false, "ArenaRender", 2);
}
// Arguments: the zone's arena; 1 looks down over it from high above a corner.
BENCHMARK(BM_ArenaRender)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5);

void BM_GameplayStep(benchmark::State& state) {
    Game* ready = ReadyGame(state);
    if (!ready) return;
    Game& g = *ready;
    for (auto _ : state) g.world.Step(kFrame);
    state.counters["zombies"] = static_cast<double>(Zombies(g.world).size());
}
BENCHMARK(BM_GameplayStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

}  // namespace
