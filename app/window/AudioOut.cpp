/*
 * Plays the AudioSystem's mix through an SDL device. Open connects the two by a shared ring and
 * starts playback, pull drains the ring on the audio thread, and the destructor ends the callbacks
 * before it detaches the ring.
 */
#include "app/window/AudioOut.h"

#include <SDL2/SDL.h>

#include <span>
#include <string>

#include "engine/audio/AudioSystem.h"

namespace app {

void AudioOut::pull(void* userdata, unsigned char* stream, int length) {
    auto* out = static_cast<AudioOut*>(userdata);
    // SDL gives the length in bytes: 4096 bytes are 1024 floats, or 512 stereo frames.
    out->ring_->read(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)));
}

engine::Result<std::unique_ptr<AudioOut>> AudioOut::Open(engine::AudioSystem& audio) {
    using R = engine::Result<std::unique_ptr<AudioOut>>;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return R::Error(std::string("no audio: ") + SDL_GetError());
    std::unique_ptr<AudioOut> out(new AudioOut());
    out->audio_ = &audio;
    SDL_AudioSpec want{};
    want.freq = audio.mixer().outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &AudioOut::pull;
    want.userdata = out.get();
    SDL_AudioSpec have{};
    // Only the rate may differ from the request. SDL converts format and channel count itself, so
    // pull can keep writing stereo floats.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::Error(std::string("no audio device: ") + SDL_GetError());
    }
    // The device opens paused, so the ring is in place before the first callback.
    out->ring_ = audio.attachOutput(have.freq);
    out->device_ = device;
    out->sampleRate_ = have.freq;
    SDL_PauseAudioDevice(device, 0);
    return out;
}

AudioOut::~AudioOut() {
    SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    audio_->detachOutput();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace app
