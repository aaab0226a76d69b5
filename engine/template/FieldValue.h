#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Layers.h"

namespace engine {

class Node;
class Component;

/// A field that names another template file (a pool's object, a window's background).
/// Empty means none; the data checker tells whether the named template exists.
struct TemplateRef {
    std::string path;

    bool empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

/// What a component field holds, as templates and the registry see it.
enum class FieldKind {
    Bool,
    Int,  // 32-bit
    Int64,
    Float,
    Double,
    String,
    Enum,  // by name, through a registered enum table
    Vector2,
    Vector3,
    Quaternion,  // written as Euler angles in degrees
    Color,
    LayerMask,     // written as a list of layer names
    NodeRef,       // a node of the same template, by path
    ComponentRef,  // a component of the same template, by node path (and type)
    TemplateRef,
};

std::string_view FieldKindName(FieldKind kind);

/// One field value in transit between a template, the registry and a component.
/// Integers and enums travel as int64, floats as double.
using FieldValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vector2, Vector3, Quaternion,
                                Color, LayerMask, Node*, Component*, TemplateRef>;

}  // namespace engine
