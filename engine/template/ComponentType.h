#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/template/FieldInfo.h"

namespace engine {

/// A registered component class: the name templates use for it, how to create
/// one, its base (whose fields it inherits) and its own fields.
class ComponentType {
public:
    ComponentType(std::string name, std::type_index type, std::string cppName,
                  std::function<std::unique_ptr<Component>()> factory);

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    /// The C++ class name with namespaces, e.g. "game::FactoryComponent".
    const std::string& cppName() const { return cppName_; }
    const ComponentType* base() const { return base_; }

    /// Abstract or not default-constructible classes are registered for their
    /// fields only and cannot be created.
    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Component> Create() const;

    /// A field of this type or of a registered base.
    const FieldInfo* FindField(std::string_view name) const;
    /// Every field, the base's first.
    std::vector<const FieldInfo*> Fields() const;
    const std::vector<std::unique_ptr<FieldInfo>>& ownFields() const { return fields_; }

    /// Whether this type is `type` or has it as a registered base.
    bool IsA(std::type_index type) const;

private:
    friend class ComponentRegistry;

    std::string name_;
    std::type_index type_;
    std::string cppName_;
    std::function<std::unique_ptr<Component>()> factory_;
    const ComponentType* base_ = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields_;  // pointers stay valid as fields are added
};

}  // namespace engine
