/*
 * Keeps one table of layer names for the process and searches it to turn names into layer numbers
 * and masks.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& names() {
    // Built on the first call, so it is ready whenever it is first used; entries not set here stay
    // empty.
    static std::array<std::string, LayerMask::kLayerCount> table = [] {
        std::array<std::string, LayerMask::kLayerCount> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    // An unknown name gives -1, which Bit turns into 0. "Default" and "Water" give 1 | 16 = 17.
    for (std::string_view name : layerNames) mask |= Bit(NameToLayer(name));
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& table = names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (table[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
