#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

/// How a surface is drawn, as state: the drawing code looks the name up for anything
/// beyond the flat colour.
struct Material {
    std::string name;
    Color color = Color::white();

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
