/*
 * Maps layer names to numbers and back through one table built at compile time, and combines named
 * layers into a mask.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Indexes not assigned here, such as 3, keep an empty view, which marks the layer as unnamed.
constexpr std::array<std::string_view, Layers::Count> LayerNames() {
    std::array<std::string_view, Layers::Count> names{};
    names[Layers::Default] = "Default";
    names[Layers::TransparentFX] = "TransparentFX";
    names[Layers::IgnoreRaycast] = "Ignore Raycast";
    names[Layers::Water] = "Water";
    names[Layers::UI] = "UI";
    names[Layers::Ground] = "Ground";
    names[Layers::World] = "World";
    names[Layers::Farm] = "Farm";
    names[Layers::Character] = "Character";
    return names;
}

constexpr auto kNames = LayerNames();

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer, 3.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return kNames[static_cast<std::size_t>(layer)];
}

// Each known name adds its bit: "UI" (5) and "Ground" (8) give 32 | 256 = 288. With no known name
// the result stays Nothing.
LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = Nothing;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Layers: no layer named \"" + std::string(name) + "\"");
            continue;
        }
        mask = mask | MaskOf(layer);
    }
    return mask;
}

}  // namespace engine
