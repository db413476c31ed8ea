// The benches build scenes from the real content: without it the run stops with the reason, as
// the game does, instead of building scenes from nothing and crashing in one of them.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "content/scenes/ContentAssets.h"

int main(int argc, char** argv) {
    if (auto problem = content::CheckContentAssets()) {
        std::fprintf(stderr, "zedline_bench: %s\n", problem->c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
