/*
 * Gives each field kind a readable name for messages, as a view of a string literal that stays
 * valid for the whole run.
 */
#include "engine/template/FieldValue.h"

namespace engine {

std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Int64: return "int64";
        case FieldKind::Float: return "float";
        case FieldKind::Double: return "double";
        case FieldKind::String: return "string";
        case FieldKind::Enum: return "enum";
        case FieldKind::Vector2: return "Vector2";
        case FieldKind::Vector3: return "Vector3";
        case FieldKind::Quaternion: return "Quaternion";
        case FieldKind::Color: return "Color";
        case FieldKind::LayerMask: return "LayerMask";
        case FieldKind::NodeRef: return "node reference";
        case FieldKind::ComponentRef: return "component reference";
        case FieldKind::TemplateRef: return "template reference";
    }
    // Reached by a value outside the listed enumerators, such as a bad cast, so the caller still
    // gets printable text.
    return "?";
}

}  // namespace engine
