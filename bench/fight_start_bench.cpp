// The long frames a player feels as stutters at the start of a fight: a fresh window and
// renderer (nothing compiled, rasterised or baked yet), the bonus level started from the menu
// and played by the autoplay bot, each frame stepped and drawn as the window loop does (the
// step overlapping the rasterising of the frame before), for `kPlaySeconds` after the gameplay
// scene comes up. Every frame's wall time is taken; the frames under a loading cover (a loading
// screen) are counted apart. Counters: "longestMs", "over33" (frames over
// 33 ms), "firstHitMs" (the longer of the frame the pain flash first shows in and the one after,
// which waits for its drawing), "loadingMs" (the frames under the cover, summed), "frames".
// With ZEDLINE_BENCH_HITCHES set each frame over 33 ms is printed with its time into play.
// Needs a display (run it under xvfb-run); pin it as the render benchmarks are pinned.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelRun.h"
#include "content/scenes/AllScenes.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/economy/Profiles.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPlaySeconds = 40;
constexpr double kLongFrameMs = 33;

GameObject* PainFlash(World& world) {
    for (const auto& object : world.objects())
        if (object->name() == "PainFlash") return object.get();
    return nullptr;
}

/// Whether the level's own view shows: the gameplay scene is up and no loading cover lies over it.
bool InPlay(World& world) {
    if (world.activeScene() != 2 || world.loadingScene()) return false;
    for (const auto& object : world.objects())
        if ((object->name() == "LoadingCover" || object->name() == "LoadingOverlay") && object->activeInHierarchy())
            return false;
    return true;
}

/// Stands still until the first blow lands (so the zombies come close and hit), then fights as
/// the autoplay bot: shots, kills, the barrel and the shield follow.
class StandThenFight : public app::FramePilot {
public:
    explicit StandThenFight(World& world) : bot_(world) {}
    void beforeFrame(World& world) override {
        if (!fighting_) {
            GameObject* flash = PainFlash(world);
            fighting_ = flash && flash->activeSelf();
        }
        if (fighting_) bot_.beforeFrame(world);
    }

private:
    app::AutoplayBot bot_;
    bool fighting_ = false;
};

struct FightFrames {
    double longestMs = 0;
    int over = 0;
    int frames = 0;
    double firstHitMs = 0;
    double loadingMs = 0;
};

void BM_FightStartFrames(benchmark::State& state) {
    auto window = Window::Open({.width = 1280, .height = 720, .vsync = false, .resizable = false});
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    const bool print = std::getenv("ZEDLINE_BENCH_HITCHES") != nullptr;
    FightFrames sum;
    for (auto _ : state) {
        auto made = Renderer::Create();
        if (!made) {
            state.SkipWithError(made.error().c_str());
            return;
        }
        Renderer& renderer = **made;
        World world;
        world.screen().width = (*window)->width();
        world.screen().height = (*window)->height();
        if (auto profiles = game::Profiles::LoadContent(); !profiles) {
            state.SkipWithError(profiles.error().c_str());
            return;
        }
        content::RegisterAllScenes(world);
        world.LoadScene(0);

        FightFrames run;
        bool drawn = false, hitSeen = false;
        int hitFrame = -1;
        float playStart = -1;
        Clock::time_point last = Clock::now();
        StandThenFight pilot(world);
        app::LevelRunOptions options;
        options.level = app::AutoplayLevel::Bonus;
        options.timeLimit = kPlaySeconds;
        options.afterResult = 0;
        options.stepFrame = [&] {
            const Clock::time_point start = last;
            world.Step(kFrame);
            const Clock::time_point stepped = Clock::now();
            renderer.prepare(world, (*window)->width(), (*window)->height());
            const Clock::time_point prepared = Clock::now();
            if (drawn) (*window)->swap();
            renderer.draw();
            drawn = true;
            const Clock::time_point now = Clock::now();
            const auto split = [&] {
                const auto in = [](Clock::time_point a, Clock::time_point b) {
                    return std::chrono::duration<double, std::milli>(b - a).count();
                };
                std::fprintf(
                    stderr, "  (step %.1f, prepare %.1f, swap and draw %.1f ms; %d UI sprites and glyphs rasterised)\n",
                    in(start, stepped), in(stepped, prepared), in(prepared, now), renderer.stats().uiRasterised);
            };
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            last = now;
            if (print && world.activeScene() == 2 && (playStart < 0 || world.time().unscaledTime - playStart < 0.1f)) {
                std::fprintf(stderr, "frame %.1f ms%s\n", ms, InPlay(world) ? "" : " under the cover");
                split();
            }
            if (!InPlay(world)) {
                if (world.activeScene() == 2 || world.loadingScene()) run.loadingMs += ms;
                return true;
            }
            const float now_s = world.time().unscaledTime;
            if (playStart < 0) playStart = now_s;
            ++run.frames;
            run.longestMs = std::max(run.longestMs, ms);
            if (ms > kLongFrameMs) {
                ++run.over;
                if (print) {
                    std::fprintf(stderr, "long frame %.1f ms at %.2f s of play\n", ms, now_s - playStart);
                    split();
                }
            }
            if (!hitSeen) {
                GameObject* flash = PainFlash(world);
                if (flash && flash->activeSelf()) {
                    hitSeen = true;
                    hitFrame = run.frames;
                    if (print) std::fprintf(stderr, "first hit at %.2f s of play\n", now_s - playStart);
                }
            }
            if (hitFrame >= 0 && run.frames <= hitFrame + 1) {
                run.firstHitMs = std::max(run.firstHitMs, ms);
                if (print) split();
            }
            return true;
        };
        if (auto outcome = app::RunLevel(world, options, pilot); !outcome) {
            state.SkipWithError(outcome.error().c_str());
            return;
        }
        (*window)->swap();
        glFinish();
        sum.longestMs = std::max(sum.longestMs, run.longestMs);
        sum.over += run.over;
        sum.frames += run.frames;
        sum.firstHitMs = std::max(sum.firstHitMs, run.firstHitMs);
        sum.loadingMs += run.loadingMs;
    }
    const double runs = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["longestMs"] = sum.longestMs;
    state.counters["over33"] = sum.over / runs;
    state.counters["firstHitMs"] = sum.firstHitMs;
    state.counters["loadingMs"] = sum.loadingMs / runs;
    state.counters["frames"] = sum.frames / runs;
}
BENCHMARK(BM_FightStartFrames)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
