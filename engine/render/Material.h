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

}  // namespace engine
