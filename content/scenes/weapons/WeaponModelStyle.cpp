/*
 * Turns a model asset and a controller class into the sizes, colours, clip lengths and handling
 * values that the templates build from. StyleFor first takes the class's style and then overwrites
 * single fields for the model assets it knows, so a model inherits whatever its own branch leaves
 * alone. The result is a plain value that the caller may change freely.
 */
#include "content/scenes/weapons/WeaponModelStyle.h"

#include <string>

namespace content::weaponparts {

namespace {

using engine::Color;

// A class without a branch, genericShooter among them, silently gets the defaults declared in
// ModelStyle.
ModelStyle ClassStyle(std::string_view controllerClass) {
    ModelStyle s;
    if (controllerClass == "machinegun") {
        // The braces replace the whole style, so a field left out returns to its default in
        // ModelStyle. Designated fields must keep the order in which ModelStyle declares them, or
        // this does not compile. At the default fireAnimSpeed of 1.1 the 0.085 shot clip lasts
        // about 0.077 seconds.
        s = {.width = 0.07f,
             .height = 0.1f,
             .length = 0.42f,
             .barrelLength = 0.3f,
             .barrelRadius = 0.016f,
             .magazineDepth = 0.08f,
             .stock = true,
             .fire = 0.085f,
             .reload = 3.2f,
             .reload2 = 1.9f,
             .reserve = 300};
    } else if (controllerClass == "sniper") {
        s = {.width = 0.05f,
             .height = 0.08f,
             .length = 0.45f,
             .barrelLength = 0.4f,
             .barrelRadius = 0.011f,
             .magazineDepth = 0.05f,
             .stock = true,
             .scope = true,
             .fire = 0.35f,
             .reload = 2.2f,
             .bolt = 0.8f,
             .reserve = 40};
    } else if (controllerClass == "shotgun") {
        // A magazineDepth of 0 means no magazine part is built, so the gun's magazine pointer
        // stays null.
        s = {.width = 0.05f,
             .height = 0.08f,
             .length = 0.36f,
             .barrelLength = 0.32f,
             .barrelRadius = 0.017f,
             .magazineDepth = 0,
             .stock = true,
             .pump = true,
             .fire = 0.3f,
             .pumpClip = 0.5f,
             .toreload = 0.35f,
             .reloadonce = 0.45f,
             .reloadlast = 0.5f,
             .pellets = 8,
             .spreadAim = 0.05f,
             .reserve = 40};
    } else if (controllerClass == "blaster") {
        s = {.width = 0.07f,
             .height = 0.1f,
             .length = 0.34f,
             .barrelLength = 0.2f,
             .barrelRadius = 0.03f,
             .magazineDepth = 0.09f,
             .body = Color(0.25f, 0.3f, 0.42f, 1),
             .metal = Color(0.7f, 0.5f, 0.2f, 1),
             .pump = true,
             .fire = 0.3f,
             .reload = 2,
             .pumpClip = 0.55f,
             .reserve = 30};
    } else if (controllerClass == "akimboShooter") {
        s = {.fire = 0.16f, .reload = 2, .reserve = 240};
    }
    return s;
}

}  // namespace

// The result is a view into the argument's characters and must not outlive them. A name without a
// slash comes back whole, and one ending in a slash gives an empty key.
std::string_view AssetKey(std::string_view asset) {
    const auto slash = asset.find_last_of('/');
    return slash == std::string_view::npos ? asset : asset.substr(slash + 1);
}

ModelStyle StyleFor(std::string_view modelAsset, std::string_view controllerClass) {
    // The class style has to come first, since the branches below change single fields. A
    // "marksman" of class "sniper" keeps the scope, stock and 0.4 barrel, while its shot clip goes
    // from 0.35 to 0.3 and its bolt clip from 0.8 to 0.6.
    ModelStyle s = ClassStyle(controllerClass);
    const std::string_view key = AssetKey(modelAsset);
    if (key == "pistol") {
        s.fire = 0.22f;
        s.reload = 1.4f;
        s.reserve = 400;
    } else if (key == "magnum") {
        s.length = 0.26f;
        s.barrelLength = 0.16f;
        s.barrelRadius = 0.015f;
        s.metal = Color(0.62f, 0.63f, 0.66f, 1);
        s.fire = 0.45f;
        s.reload = 2;
        s.reserve = 120;
    } else if (key == "smg") {
        s.length = 0.3f;
        s.height = 0.08f;
        s.magazineDepth = 0.16f;
        s.fire = 0.09f;
        s.reload = 1.6f;
        s.reserve = 400;
    } else if (key == "rifle") {
        s.length = 0.4f;
        s.height = 0.08f;
        s.barrelLength = 0.25f;
        s.magazineDepth = 0.13f;
        s.stock = true;
        s.body = Color(0.24f, 0.22f, 0.17f, 1);
        s.fire = 0.12f;
        s.reload = 1.8f;
        s.reserve = 300;
    } else if (key == "marksman") {
        s.body = Color(0.3f, 0.22f, 0.13f, 1);
        s.fire = 0.3f;
        s.bolt = 0.6f;
        s.reserve = 48;
    }
    return s;
}

}  // namespace content::weaponparts
