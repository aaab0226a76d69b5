/*
 * Keeps the tables of component types and enumerations that registration fills and lookups search.
 * AddType, AddEnum, SetBase and AddField check their input first; a refusal is logged through
 * RegistrationError and leaves the tables as they were, while an accepted change raises revision_.
 * Order matters: a base must be registered before SetBase names it, and an enumeration before
 * AddField gets a field that uses it. Lookups are linear scans that return pointers into objects
 * the registry owns.
 */
#include "engine/template/ComponentRegistry.h"

#include <typeinfo>

#include "engine/log/Log.h"

namespace engine {

namespace {

void RegistrationError(const std::string& message) { Log::Error("ComponentRegistry: " + message); }

}  // namespace

ComponentRegistry::ComponentRegistry() = default;
ComponentRegistry::~ComponentRegistry() = default;

ComponentType* ComponentRegistry::AddType(std::string name, std::type_index type, const std::string& label,
                                          std::string cppName, std::function<std::unique_ptr<Component>()> factory) {
    if (name.empty()) {
        RegistrationError("empty name for " + label);
        return nullptr;
    }
    // The name and the C++ type must each be unique, so both are looked up before anything is
    // added.
    const ComponentType* byName = Find(name);
    const ComponentType* byType = Find(type);
    if (byName || byType) {
        // Same name and same class: the existing entry is returned, so a chained registration goes
        // on adding to it. If "A" is taken by another class, or this class is known under another
        // name, the result is null and the chained calls do nothing.
        if (byName && byName == byType) {
            RegistrationError("\"" + name + "\" is registered already");
            return const_cast<ComponentType*>(byName);  // more fields may still be added to it
        }
        if (byName) RegistrationError("\"" + name + "\" is registered already for " + byName->cppName());
        else RegistrationError(label + " is registered already as \"" + byType->name() + "\"");
        return nullptr;
    }
    // Each type sits in its own allocation, so pointers handed out earlier, base_ links included,
    // survive when types_ grows.
    types_.push_back(std::make_unique<ComponentType>(std::move(name), type, std::move(cppName), std::move(factory)));
    ++revision_;
    return types_.back().get();
}

const EnumTable* ComponentRegistry::AddEnum(std::string name, std::type_index type,
                                            std::vector<EnumTable::Entry> entries, EnumStyle style) {
    // A second registration of the same enumeration keeps the first table; the new entries and
    // style are dropped.
    if (const EnumTable* existing = FindEnum(type)) {
        RegistrationError("enum " + existing->name() + " is registered already");
        return existing;
    }
    if (FindEnum(name)) {
        RegistrationError("enum name \"" + name + "\" is taken by another enumeration");
        return nullptr;
    }
    // Names must be unique because Parse returns the first match. Two names may share a value;
    // Format then uses the earlier one.
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (entries[i].name == entries[j].name) {
                RegistrationError("enum " + name + " names \"" + entries[i].name + "\" twice");
                return nullptr;
            }
    enums_.emplace_back(type, std::make_unique<EnumTable>(std::move(name), std::move(entries), style));
    ++revision_;
    return enums_.back().second.get();
}

void ComponentRegistry::SetBase(ComponentType& type, std::type_index base, const std::string& baseLabel) {
    const ComponentType* b = Find(base);
    if (!b) {
        RegistrationError(type.name() + ": base " + baseLabel + " is not registered; register it first");
        return;
    }
    // A type has one registered base, so lookups follow a single chain.
    if (type.base_ && type.base_ != b) {
        RegistrationError(type.name() + " has a base already (" + type.base_->name() + ")");
        return;
    }
    // While no base is set, Fields() lists just the type's own fields. FindField on b also
    // searches the bases of b, so a clash with a more distant ancestor is found too.
    for (const auto* own : type.Fields())
        if (b->FindField(own->name)) {
            RegistrationError(type.name() + ": field \"" + own->name + "\" is also a field of base " + b->name());
            return;
        }
    type.base_ = b;
    ++revision_;
}

void ComponentRegistry::AddField(ComponentType& type, FieldInfo field) {
    if (field.name.empty()) {
        RegistrationError(type.name() + ": field without a name");
        return;
    }
    // FindField covers the bases linked so far, so an inherited name is refused as well. SetBase
    // makes the matching check when the base is linked after the fields.
    if (type.FindField(field.name)) {
        RegistrationError(type.name() + ": field \"" + field.name + "\" is registered already");
        return;
    }
    // The table is resolved once, here, and kept as a plain pointer into enums_. Lists of
    // enumerations take this path too, since their kind is that of the element.
    if (field.kind == FieldKind::Enum) {
        field.enumTable = FindEnum(field.enumType);
        if (!field.enumTable) {
            RegistrationError(type.name() + "." + field.name + ": enumeration " +
                              ShortName(DemangleTypeName(field.enumType.name())) +
                              " is not registered; register it with RegisterEnum first");
            return;
        }
    }
    type.fields_.push_back(std::make_unique<FieldInfo>(std::move(field)));
    ++revision_;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& t : types_)
        if (t->name() == name) return t.get();
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    for (const auto& t : types_)
        if (t->type() == type) return t.get();
    return nullptr;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    // typeid on a reference gives the dynamic class, and the match is exact: an unregistered
    // subclass of a registered type yields null, not its base.
    return Find(std::type_index(typeid(component)));
}

std::vector<const ComponentType*> ComponentRegistry::Types() const {
    std::vector<const ComponentType*> out;
    out.reserve(types_.size());
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

const EnumTable* ComponentRegistry::FindEnum(std::string_view name) const {
    for (const auto& [type, table] : enums_)
        if (table->name() == name) return table.get();
    return nullptr;
}

const EnumTable* ComponentRegistry::FindEnum(std::type_index type) const {
    for (const auto& [t, table] : enums_)
        if (t == type) return table.get();
    return nullptr;
}

}  // namespace engine
