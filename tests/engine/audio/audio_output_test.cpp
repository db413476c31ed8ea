/*
 * Checks the path from the mixer to a sound device: `AudioSystem` writes mixed frames into an
 * `AudioRing` as the world steps, and a device reads them from its own thread. The ring is tested
 * alone first, for order, wrapping, and the empty and full cases, and then attached to a world.
 * Sizes returned by the ring count stereo frames, while the buffers hold two floats for each.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/AudioRing.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace engine::test {
namespace {

// Lets a braced list of samples be passed where the ring expects a buffer, and be compared with
// one.
std::vector<float> Frames(std::initializer_list<float> values) { return std::vector<float>(values); }

TEST(AudioRing, ReadsFramesInTheOrderTheyWereWritten) {
    AudioRing ring(4);
    EXPECT_EQ(ring.write(Frames({1, -1, 2, -2})), 2u);
    EXPECT_EQ(ring.available(), 2u);
    std::vector<float> out(2);
    EXPECT_EQ(ring.read(out), 1u);
    EXPECT_EQ(out, Frames({1, -1}));
    // One frame is left of the first two, so three more fill the ring of four exactly.
    EXPECT_EQ(ring.write(Frames({3, -3, 4, -4, 5, -5})), 3u);  // wraps round the end
    std::vector<float> rest(8);
    EXPECT_EQ(ring.read(rest), 4u);
    EXPECT_EQ(rest, Frames({2, -2, 3, -3, 4, -4, 5, -5}));
}

TEST(AudioRing, AnEmptyRingReadsAsSilenceAndAFullOneRefusesMore) {
    AudioRing ring(2);
    // Filled with nines to show that an empty read overwrites the buffer with zeros and does not
    // leave old sound in it.
    std::vector<float> out = Frames({9, 9, 9, 9});
    EXPECT_EQ(ring.read(out), 0u);
    EXPECT_EQ(out, Frames({0, 0, 0, 0}));
    // A write takes what fits and reports it: two of the three frames.
    EXPECT_EQ(ring.write(Frames({1, 1, 2, 2, 3, 3})), 2u);
    EXPECT_EQ(ring.write(Frames({4, 4})), 0u);
    EXPECT_EQ(ring.read(out), 2u);
    EXPECT_EQ(out, Frames({1, 1, 2, 2}));
}

TEST(AudioRing, ADeviceThreadReadsEveryFrameOnceAndInOrder) {
    // Far smaller than the 20000 frames sent, so the ring wraps hundreds of times and both sides
    // run into the full and the empty case.
    AudioRing ring(64);
    constexpr int kTotal = 20000;
    std::vector<float> received;
    std::thread device([&] {
        std::vector<float> block(std::size_t{2} * 16);
        while (static_cast<int>(received.size()) < 2 * kTotal) {
            std::size_t got = ring.read(block);
            // Keeps only the frames really read, as the rest of the block is padding silence that
            // would break the sequence.
            received.insert(received.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(2 * got));
            if (got == 0) std::this_thread::yield();
        }
    });
    for (int next = 0; next < kTotal;) {
        // Left holds the number and right its negative, so a lost, repeated or torn frame shows
        // up. Floats hold whole numbers of this size exactly.
        float frame[2] = {static_cast<float>(next), static_cast<float>(-next)};
        // A refused frame is tried again with the same number, so none is skipped.
        if (ring.write(frame) == 1) ++next;
        else std::this_thread::yield();
    }
    // `received` has no lock and may be read only after the device thread has ended.
    device.join();
    for (int i = 0; i < kTotal; ++i) {
        ASSERT_EQ(received[static_cast<std::size_t>(2 * i)], static_cast<float>(i));
        ASSERT_EQ(received[static_cast<std::size_t>(2 * i + 1)], static_cast<float>(-i));
    }
}

TEST(AudioOutput, HeadlessTheSystemMixesNothingUnlessAsked) {
    World world;
    AudioSource& source = NewSource(world, ToneClip(1000, 100));
    source.Play();
    world.StepFrames(10, kDt);
    // With no output attached, ten frames of a playing source leave the mixer without a voice.
    EXPECT_EQ(world.system<AudioSystem>().mixer().voiceCount(), 0u);
    EXPECT_FALSE(world.system<AudioSystem>().hasOutput());
}

TEST(AudioOutput, EachFrameMixesItsRealTimeIntoTheRingAfterTheStartUpLead) {
    World world;
    std::shared_ptr<AudioRing> ring = world.system<AudioSystem>().attachOutput(48000);
    AudioSource& source = NewSource(world, ToneClip(48000, 48000));
    source.loop = true;
    source.Play();
    // 0.001 s would be just 48 frames; the lead gives the device something to read until the next
    // step.
    world.Step(0.001f);  // a short first frame: topped up to the lead
    const auto lead = static_cast<std::size_t>(AudioSystem::kLeadSeconds * 48000);
    EXPECT_EQ(ring->available(), lead);
    world.Step(0.02f);  // 960 frames at 48 kHz, give or take the rounding of a float frame time
    const std::size_t filled = ring->available();
    EXPECT_NEAR(static_cast<double>(filled), static_cast<double>(lead + 960), 1.0);
    std::vector<float> device(2 * filled);
    EXPECT_EQ(ring->read(device), filled);
    EXPECT_GT(ChannelRms(device, 0), 0.1f);
}

TEST(AudioOutput, AStalledDeviceNeverMakesTheRingOverflowOrTheWorldWait) {
    World world;
    std::shared_ptr<AudioRing> ring = world.system<AudioSystem>().attachOutput(8000);
    // Six seconds at 8000 Hz are 48000 frames that nobody reads. The ring stops at its capacity
    // and the steps still return.
    world.StepFrames(60, 0.1f);
    EXPECT_EQ(ring->available(), ring->capacity());
}

TEST(AudioOutput, TheRingOutlivesTheWorldForTheDevicesSake) {
    std::shared_ptr<AudioRing> ring;
    {
        // The world ends with this block while the test keeps its shared handle, as a device
        // thread would, and can still read what was mixed.
        World world;
        ring = world.system<AudioSystem>().attachOutput(8000);
        world.Step(0.05f);
    }
    std::vector<float> out(64);
    EXPECT_GT(ring->read(out), 0u);
}

}  // namespace
}  // namespace engine::test
