#pragma once
// How each weapon model looks and moves: sizes and colours of its parts, the lengths of its
// clips, its handling values. One style per model asset; a model the table does not know gets
// its controller class's style. Content-internal.
#include <string_view>

#include "engine/core/math/Color.h"

namespace content::weaponparts {

struct ModelStyle {
    /// Receiver (the body) size in metres: width, height, length.
    float width = 0.045f, height = 0.07f, length = 0.22f;
    float barrelLength = 0.12f, barrelRadius = 0.012f;
    float magazineDepth = 0.1f;
    engine::Color body{0.18f, 0.18f, 0.2f, 1};
    engine::Color metal{0.35f, 0.36f, 0.38f, 1};
    bool stock = false;
    bool scope = false;
    bool pump = false;
    /// Clip lengths (seconds at speed 1); the shot clip sets the rate of fire with
    /// fireAnimSpeed.
    float fire = 0.2f, reload = 1.5f, reload2 = 1.5f, ready = 0.45f, hide = 0.35f;
    float pumpClip = 0.5f, bolt = 0.8f, toreload = 0.4f, reloadonce = 0.5f, reloadlast = 0.5f;
    float fireAnimSpeed = 1.1f;
    float shellejectdelay = 0.05f;
    float recoil = 0;
    /// Rays per shot, and the spread while aiming (a shotgun's pellets stay apart).
    int pellets = 1;
    float spreadAim = 0.02f;
    /// Reserve cartridges the weapon brings to a level.
    int reserve = 200;
};

/// The style of a model asset ("models/weapons/smg"); `controllerClass` picks the fallback.
ModelStyle StyleFor(std::string_view modelAsset, std::string_view controllerClass);

/// The last part of an asset name ("smg" for "models/weapons/smg").
std::string_view AssetKey(std::string_view asset);

}  // namespace content::weaponparts
