// The profiles a new world starts from, compared within one run: parsing the content's zombie
// and weapon assets (Profiles::Load) against Profiles::LoadContent, which installs a copy of
// the assets as the process first read them.
#include <benchmark/benchmark.h>

#include "game/core/ContentPath.h"
#include "game/economy/Profiles.h"

namespace {

void BM_ProfilesParsedFromTheAssets(benchmark::State& state) {
    const auto zombies = game::ContentPath("data/zombies.json");
    const auto weapons = game::ContentPath("data/weapons.json");
    for (auto _ : state)
        if (auto loaded = game::Profiles::Load(zombies, weapons); !loaded) state.SkipWithError(loaded.error().c_str());
}
BENCHMARK(BM_ProfilesParsedFromTheAssets)->Unit(benchmark::kMicrosecond);

void BM_ProfilesForANewWorld(benchmark::State& state) {
    for (auto _ : state)
        if (auto loaded = game::Profiles::LoadContent(); !loaded) state.SkipWithError(loaded.error().c_str());
}
BENCHMARK(BM_ProfilesForANewWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
