// Audio costs, compared within one run:
// - the headless audio pass: a frame of a world whose 20 sources play, against the same world
//   with silent sources (the difference is what audio adds to a headless frame);
// - mixing one 60 Hz frame of stereo output at 44.1 kHz for 1 and for 16 voices, against the
//   frame's real-time length of 16.7 ms (counter "share_of_realtime");
// - building the sound library (names only) against synthesizing all of it.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"

namespace {

const char* const kVoices[] = {"zombie_groan_1", "zombie_groan_2", "zombie_groan_3", "step_walk", "music_1"};

void AddSources(engine::World& world, int count, bool playing) {
    auto& audio = world.system<engine::AudioSystem>();
    for (int i = 0; i < count; ++i) {
        auto& source = world.CreateObject("voice").AddComponent<engine::AudioSource>([&](engine::AudioSource& s) {
            s.clip = audio.library().find(kVoices[i % 5]);
            s.loop = true;
            s.playOnAwake = false;
        });
        if (playing) source.Play();
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    engine::World world;
    AddSources(world, 20, state.range(0) != 0);
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1)->ArgNames({"playing"});

void BM_MixFrame(benchmark::State& state) {
    engine::World world;
    AddSources(world, static_cast<int>(state.range(0)), true);
    std::vector<float> out(std::size_t{2} * 735);
    auto& audio = world.system<engine::AudioSystem>();
    for (auto _ : state) {
        audio.render(out);
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds per mixed frame over the frame's 1/60 s: (iterations / 60) per second, inverted.
    state.counters["share_of_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixFrame)->Arg(1)->Arg(16)->ArgNames({"voices"});

// What start-up pays for the library (clips are synthesized when first played), against
// synthesizing every clip, which a process that played every sound would pay once.
void BM_BuildLibrary(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundLibrary library;
        benchmark::DoNotOptimize(library.clips().data());
    }
}
BENCHMARK(BM_BuildLibrary)->Unit(benchmark::kMicrosecond);

void BM_SynthesizeLibrary(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundLibrary library;
        for (const engine::ClipRef& clip : library.clips()) benchmark::DoNotOptimize(clip->samples().data());
    }
}
BENCHMARK(BM_SynthesizeLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
