/*
 * Builds the clip list from five recipe families and looks clips up by name.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/synth/SoundRecipes.h"
#include "engine/audio/synth/Synth.h"

namespace engine {

SoundLibrary::SoundLibrary() {
    for (auto family : {synth::WeaponRecipes, synth::CreatureRecipes, synth::MovementRecipes, synth::InterfaceRecipes,
                        synth::MusicRecipes})
        for (const synth::SoundRecipe& recipe : family())
            clips_.push_back(MakeSynthesizedClip(recipe.name, synth::kRate, recipe.make));
}

const SoundLibrary& SoundLibrary::shared() {
    // Initialized once, even when several threads make the first call together.
    static const SoundLibrary library;
    return library;
}

ClipRef SoundLibrary::find(std::string_view name) const {
    // Scans in recipe order, so the first of two equal names would win.
    for (const ClipRef& clip : clips_)
        if (clip->name == name) return clip;
    return nullptr;
}

}  // namespace engine
