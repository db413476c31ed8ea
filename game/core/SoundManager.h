#pragma once
// The gameplay scene's player for background music (sources[0]) and one effect at a time
// (sources[1]), silent while "Sound" is not 0.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoundManager : public engine::Component {
    ZED_COMPONENT(SoundManager)
public:
    static inline engine::Handle<SoundManager> instance;

    std::vector<engine::ClipRef> sounds;  // 0, 1: music; 2: level won; 3: level lost
    engine::ClipRef rankSound;
    engine::ClipRef warning_snd;
    engine::ClipRef zombieAttack;
    engine::ClipRef zombieDie;
    engine::ClipRef zombie_headshot;
    std::vector<engine::Handle<engine::AudioSource>> sources;

    void PlayBGMusic();
    /// Replaces the effect playing, if any.
    void PlaySound(engine::ClipRef clip, bool loop, float vol);
    void StopSound();
    /// Stops the music whatever "Sound" holds.
    void StopBGMusic();

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::AudioSource* channel(std::size_t index) const;
    static bool muted();
};

}  // namespace game
