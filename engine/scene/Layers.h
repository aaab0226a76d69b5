#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A set of drawing layers, one bit per layer; cameras cull and ray casts filter with it.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask o) const { return {value | o.value}; }
    constexpr LayerMask operator&(LayerMask o) const { return {value & o.value}; }
    constexpr LayerMask operator~() const { return {~value}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The 32 drawing layers and their names. The first few are the engine's own; the
/// game's scene content sits on layers 8 and up.
class Layers {
public:
    static constexpr int Count = 32;

    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Ground = 8;      // walkable floor the touch picking and agents use
    static constexpr int World = 9;       // factory worlds' scenery
    static constexpr int Farm = 10;       // the farm scene
    static constexpr int Character = 11;  // workers and animals (shadow casters)

    static constexpr LayerMask Everything{0xFFFFFFFFu};
    static constexpr LayerMask Nothing{0u};

    /// The layer named `name` ("Ignore Raycast", "UI"), or -1 if no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of `layer`, or "" for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);

    /// The mask of one layer; Nothing for an out-of-range one.
    static constexpr LayerMask MaskOf(int layer) {
        return layer >= 0 && layer < Count ? LayerMask{1u << layer} : Nothing;
    }
    /// The mask of the named layers; unknown names are logged as warnings and left out.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask Mask(const Names&... names) {
        return Mask({std::string_view(names)...});
    }
};

}  // namespace engine
