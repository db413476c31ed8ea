// The light bake of the real gameplay scene, headless: each zone's arena alone (its static
// surfaces within half an arena spacing of its centre) and all five together, as the scene
// build bakes them. Counters: `triangles` the bake draws, `cells` the triangles the full grid
// of cells would draw (tolerance 0), `joined` the share of the grid's triangles the joining
// saves. The time is the bake's own (one bake an iteration, nothing cached).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/scenes/GameplayScene.h"
#include "content/scenes/ZoneArenas.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/LightBake.h"
#include "engine/render/SceneLights.h"
#include "game/economy/Profiles.h"

namespace {

using namespace engine;

/// The gameplay scene's bake input, gathered once (no surfaces when the content did not load).
const LightBakeInput& SceneBakeInput() {
    static const LightBakeInput input = [] {
        if (auto profiles = game::Profiles::LoadContent(); !profiles) return LightBakeInput{};
        World world;
        content::BuildGameplayScene(world);
        DrawListBuilder drawList;
        drawList.gather(world);
        const SceneLighting lighting = GatherSceneLighting(world, SceneLighting{});
        return LightBakeInput{drawList.staticSurfaces(), lighting.mixed,       lighting.ambientSky,
                              lighting.ambientGround,    lighting.directional, lighting.regions};
    }();
    return input;
}

/// The surfaces of arena `zone` only, or the whole scene for a zone past the last.
LightBakeInput ArenaInput(int zone) {
    LightBakeInput input = SceneBakeInput();
    if (zone >= content::kZoneArenas) return input;
    const float centre = content::ArenaCentre(zone).x;
    std::erase_if(input.surfaces, [&](const StaticSurface& s) {
        return std::abs(s.model.position().x - centre) > content::kArenaSpacing / 2;
    });
    return input;
}

void BM_LightBake(benchmark::State& state) {
    const LightBakeInput input = ArenaInput(static_cast<int>(state.range(0)));
    if (input.surfaces.empty()) {
        state.SkipWithError("the gameplay scene has no static surfaces (content missing?)");
        return;
    }
    int triangles = 0;
    for (auto _ : state) {
        auto scene = BakeStaticLighting(input);
        triangles = scene->triangleCount();
        benchmark::DoNotOptimize(scene);
    }
    LightBakeInput full = input;
    full.evenLightTolerance = 0;
    const int cells = BakeStaticLighting(full)->triangleCount();
    state.counters["triangles"] = triangles;
    state.counters["cells"] = cells;
    state.counters["joined"] = cells > 0 ? 1 - static_cast<double>(triangles) / cells : 0;
    state.SetLabel(state.range(0) < content::kZoneArenas ? "arena " + std::to_string(state.range(0))
                                                         : "the whole scene");
}
// Argument: the zone's arena, 5 for the whole scene.
BENCHMARK(BM_LightBake)->DenseRange(0, content::kZoneArenas)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
