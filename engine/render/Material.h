#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"

namespace engine {

/// How a surface is drawn, as state: the drawing code looks the name up for anything
/// beyond the flat colour.
struct Material {
    std::string name;
    Color color = Color::white();
    /// Textures bound to the shader's named slots ("_ShadowTex"), in the order first set.
    std::vector<std::pair<std::string, std::shared_ptr<RenderTexture>>> textures{};

    /// Binds `texture` to the slot `slotName` (none unbinds it).
    void SetTexture(std::string_view slotName, std::shared_ptr<RenderTexture> texture) {
        for (auto it = textures.begin(); it != textures.end(); ++it) {
            if (it->first != slotName) continue;
            if (texture) it->second = std::move(texture);
            else textures.erase(it);
            return;
        }
        if (texture) textures.emplace_back(std::string(slotName), std::move(texture));
    }
    /// The texture bound to `slotName`, or none.
    std::shared_ptr<RenderTexture> GetTexture(std::string_view slotName) const {
        for (const auto& [slot, texture] : textures)
            if (slot == slotName) return texture;
        return nullptr;
    }

    bool operator==(const Material&) const = default;
};

/// The outline highlight drawn around a renderer's mesh (the touch highlight of the
/// factory decorations): off until a game behaviour switches it on.
struct OutlineHighlight {
    bool enabled = false;
    Color color = Color::white();
    /// In screen pixels.
    float width = 2.0f;

    bool operator==(const OutlineHighlight&) const = default;
};

}  // namespace engine
