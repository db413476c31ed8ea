/*
 * Silences one gun's shot source and lists its parts under names that end in the caller's suffix,
 * so two guns can share a field table without clashing; an empty suffix leaves the names plain.
 */
#include "game/weapons/parts/GunParts.h"

#include <string>

#include "engine/audio/AudioSource.h"

namespace game {

void GunParts::StopSound() const {
    if (fireAudioSource) fireAudioSource->Stop();
}

void GunParts::Fields(engine::FieldVisitor& v, std::string_view suffix) {
    v.field(std::string("fireAudioSource").append(suffix), fireAudioSource);
    v.field(std::string("fireAnim").append(suffix), fireAnim);
    v.field(std::string("shellPos").append(suffix), shellPos);
    flash.Fields(v, suffix);
}

}  // namespace game
