/*
 * Creates components and answers questions about their fields by following base_ from the type
 * upwards. That chain holds just the bases linked in the registry, not the whole C++ hierarchy.
 */
#include "engine/template/ComponentType.h"

namespace engine {

ComponentType::ComponentType(std::string name, std::type_index type, std::string cppName,
                             std::function<std::unique_ptr<Component>()> factory)
    : name_(std::move(name)), type_(type), cppName_(std::move(cppName)), factory_(std::move(factory)) {}

// An empty factory gives null instead of a call that would throw, so callers must check the result
// or ask CanCreate() first.
std::unique_ptr<Component> ComponentType::Create() const { return factory_ ? factory_() : nullptr; }

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (const ComponentType* t = this; t; t = t->base_)
        for (const auto& f : t->fields_)
            if (f->name == name) return f.get();
    return nullptr;
}

std::vector<const FieldInfo*> ComponentType::Fields() const {
    // Recursion puts the fields of the topmost base first, then those of each class below it in
    // registration order.
    std::vector<const FieldInfo*> out = base_ ? base_->Fields() : std::vector<const FieldInfo*>{};
    for (const auto& f : fields_) out.push_back(f.get());
    return out;
}

bool ComponentType::IsA(std::type_index type) const {
    for (const ComponentType* t = this; t; t = t->base_)
        if (t->type_ == type) return true;
    return false;
}

}  // namespace engine
