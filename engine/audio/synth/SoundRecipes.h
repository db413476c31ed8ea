#pragma once
// The recipe of every synthesized sound, by name. Each family of sounds lives in its own file;
// a recipe is a plain function that returns the samples at synth::kRate.
#include <vector>

namespace engine::synth {

struct SoundRecipe {
    const char* name;
    std::vector<float> (*make)();
};

using RecipeList = std::vector<SoundRecipe>;

RecipeList WeaponRecipes();     // shots, explosion, dry click, reload, pump, bolt, ready, switch
RecipeList CreatureRecipes();   // zombie groans, attack and death, player hurt
RecipeList MovementRecipes();   // footstep loops, jump, land, throw and swing whooshes
RecipeList InterfaceRecipes();  // button, popup, pickup, coin, warning siren and jingles
RecipeList MusicRecipes();      // the two background loops

}  // namespace engine::synth
