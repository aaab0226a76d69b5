/*
 * Builds the readable names of field kinds and component classes that messages use.
 */
#include "engine/template/FieldInfo.h"

#include "engine/scene/Object.h"
#include "engine/template/EnumTable.h"

namespace engine {

std::string FieldInfo::Describe() const {
    std::string single;
    switch (kind) {
        // The table is null until AddField has resolved it, so a field described before that reads
        // "enum ?".
        case FieldKind::Enum: single = "enum " + (enumTable ? enumTable->name() : std::string("?")); break;
        case FieldKind::ComponentRef: single = targetName + " reference"; break;
        default: single = std::string(FieldKindName(kind));
    }
    return list ? "list of " + single : single;
}

namespace detail {

std::string ComponentTypeLabel(const std::type_info& type) { return ShortName(DemangleTypeName(type.name())); }

}  // namespace detail

}  // namespace engine
