/*
 * Plays looping music on the first audio source and replaceable effects on the second. Awake
 * registers the instance and collects the sources, and Start then begins the music, so the
 * channels must be in place by then. Playback requests check the mute setting first, and a missing
 * channel makes a request do nothing.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/GameConfiguration.h"

namespace game {

bool SoundManager::muted() { return GameConfiguration::GetIntegerGameKeyValue("Sound") != 0; }

// Null when the list is shorter than the index asks for, so callers must test the result.
engine::AudioSource* SoundManager::channel(std::size_t index) const {
    return index < sources.size() ? sources[index].get() : nullptr;
}

void SoundManager::Awake() {
    if (!instance) instance = this;
    auto found = GetComponents<engine::AudioSource>();
    // When no sources are found, the list already held, such as one set through Fields, is kept.
    if (found.empty()) return;
    sources.clear();
    for (auto* s : found) sources.emplace_back(s);
}

void SoundManager::Start() { PlayBGMusic(); }

void SoundManager::PlayBGMusic() {
    if (muted()) return;
    engine::AudioSource* music = channel(0);
    if (!music || sounds.empty()) return;
    // The upper bound is exclusive, so this picks entry 0 or 1; with a single clip a pick of 1
    // falls back to 0.
    std::size_t pick = static_cast<std::size_t>(random().range(0, 2));
    if (pick >= sounds.size()) pick = 0;
    music->clip = sounds[pick];
    music->loop = true;
    music->Play();
}

void SoundManager::PlaySound(engine::ClipRef clip, bool loop, float vol) {
    if (muted()) return;
    engine::AudioSource* effect = channel(1);
    if (!effect) return;
    effect->volume = vol;
    effect->Stop();
    effect->clip = std::move(clip);
    effect->loop = loop;
    effect->Play();
}

void SoundManager::StopSound() {
    if (muted()) return;
    if (engine::AudioSource* effect = channel(1)) effect->Stop();
}

void SoundManager::StopBGMusic() {
    if (engine::AudioSource* music = channel(0)) music->Stop();
}

void SoundManager::Fields(engine::FieldVisitor& v) {
    v.field("sounds", sounds);
    v.field("rankSound", rankSound);
    v.field("warning_snd", warning_snd);
    v.field("zombieAttack", zombieAttack);
    v.field("zombieDie", zombieDie);
    v.field("zombie_headshot", zombie_headshot);
    v.field("sources", sources);
    v.op("PlayBGMusic", this, &SoundManager::PlayBGMusic);
    v.op("PlaySound", this, &SoundManager::PlaySound);
    v.op("StopSound", this, &SoundManager::StopSound);
    v.op("StopBGMusic", this, &SoundManager::StopBGMusic);
}

}  // namespace game
