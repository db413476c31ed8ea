/*
 * Exercises the window's audio output through SDL, once with the driver that writes its samples to
 * a file and once with a driver name SDL does not have. The first test feeds a sounding world to
 * the device at about real time, closes it, then reads the file back as floats and looks for a
 * loud sample. Both tests pick the driver through the process environment, so it has to be set
 * before the output is opened.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/window/AudioOut.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace zedtest {
namespace {

using namespace engine;

/// Points SDL's audio at a driver for one test and back at the dummy one afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST(AudioOutTest, DevicePlaysWhatTheWorldMixes) {
    auto file = std::filesystem::path(ZEDLINE_TEST_BINARY_DIR) / "audio-out.raw";
    // A file left by an earlier run could satisfy the size and loudness checks by itself.
    std::filesystem::remove(file);
    AudioDriver disk("disk");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        World world;
        AudioSystem& audio = world.system<AudioSystem>();
        auto out = app::AudioOut::Open(audio);
        ASSERT_TRUE(out.ok()) << out.error();
        EXPECT_TRUE(audio.hasOutput());
        world.CreateObject("Gun").AddComponent<AudioSource>([&](AudioSource& s) {
            s.clip = audio.clip("shot_pistol");
            s.playOnAwake = true;
        });
        // The disk device drains in real time; feed it frames at that pace.
        for (int i = 0; i < 20; ++i) {
            world.Step(1.0f / 60.0f);
            SDL_Delay(16);
        }
        // Close the device before the file is read, while the world is still alive to be asked
        // about its output.
        out->reset();
        EXPECT_FALSE(audio.hasOutput()) << "closing the device detaches it";
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    float loudest = 0;
    // The bound drops a partial float at the end, and the copy avoids reading a float through a
    // char pointer.
    for (std::size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
        float v;
        std::memcpy(&v, &bytes[i], sizeof v);
        loudest = std::max(loudest, std::abs(v));
    }
    EXPECT_GT(loudest, 0.05f) << "the shot reached the device";
}

TEST(AudioOutTest, MissingDeviceIsAnErrorAndTheWorldStaysSilent) {
    AudioDriver none("no-such-driver");
    World world;
    AudioSystem& audio = world.system<AudioSystem>();
    auto out = app::AudioOut::Open(audio);
    ASSERT_FALSE(out.ok());
    EXPECT_NE(out.error().find("audio"), std::string::npos);
    EXPECT_FALSE(audio.hasOutput());
}

}  // namespace
}  // namespace zedtest
