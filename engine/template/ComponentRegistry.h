#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/template/ComponentType.h"
#include "engine/template/EnumTable.h"
#include "engine/template/FieldInfo.h"

namespace engine {

class ComponentRegistry;

/// The chainable handle Register<T>() returns:
///
///   registry.Register<Mover>("Mover").Base<Walker>().Field("speed", &Mover::speed);
///
/// Member pointers decide each field's kind. Mistakes (a base registered later, an
/// enum not registered, a repeated field name) are logged as errors and skipped.
template <class T>
class ComponentRegistration {
public:
    ComponentRegistration(ComponentRegistry& registry, ComponentType* type) : registry_(&registry), type_(type) {}

    /// Inherit the fields of B, which must be registered already.
    template <class B>
    ComponentRegistration& Base();

    template <class C, class M>
    ComponentRegistration& Field(std::string name, M C::*member);

    /// A single field kept behind the class's own accessors, for state that is more
    /// than one plain member (a renderer's first material, a mesh built from a shape):
    ///
    ///   .Property<Color>("color", [](const MeshRenderer& r) -> std::optional<Color> { ... },
    ///                             [](MeshRenderer& r, const Color& c) { ... })
    ///
    /// A getter that returns nothing means "not set": copies of the component leave it alone.
    template <class M>
    ComponentRegistration& Property(std::string name, std::function<std::optional<M>(const T&)> get,
                                    std::function<void(T&, const M&)> set);

    /// A record of plain values kept in one member (a padding, a margin), written in a
    /// template as a JSON object of its members; members not written keep their values:
    ///
    ///   .Record<float>("paddingInfo", &LayoutComponent::paddingInfo,
    ///                  {{"left", &PaddingInfo::left}, {"top", &PaddingInfo::top}})
    ///   "paddingInfo": { "left": 10, "top": 20 }
    ///
    /// Each member is registered as the field "paddingInfo.left", so copies of live nodes
    /// carry it like any field; templates write it only inside the record's object.
    template <class M, class C, class R>
    ComponentRegistration& Record(std::string name, R C::*member,
                                  std::initializer_list<std::pair<std::string_view, M R::*>> parts);

    /// The registered type; null when the registration was refused.
    const ComponentType* type() const { return type_; }

private:
    ComponentRegistry* registry_;
    ComponentType* type_;
};

/// Maps the component type names that templates use to factories and field tables.
/// Owned by whoever instantiates templates (the engine holds one); registration is
/// explicit and happens at start-up, before templates are loaded.
class ComponentRegistry {
public:
    ComponentRegistry();
    ~ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    /// Registers T under `name` (the short class name by convention: "Button").
    template <class T>
    ComponentRegistration<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        std::function<std::unique_ptr<Component>()> factory;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return {*this, AddType(std::move(name), typeid(T), detail::ComponentTypeLabel(typeid(T)),
                               DemangleTypeName(typeid(T).name()), std::move(factory))};
    }

    /// Registers the names of an enumeration, so fields of type E can be set by name.
    template <class E>
    const EnumTable* RegisterEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values,
                                  EnumStyle style = EnumStyle::Plain) {
        static_assert(std::is_enum_v<E>);
        std::vector<EnumTable::Entry> entries;
        for (const auto& [n, v] : values) entries.push_back({std::string(n), static_cast<std::int64_t>(v)});
        return AddEnum(std::move(name), typeid(E), std::move(entries), style);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    template <class T>
    const ComponentType* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    /// The registered type of a live component (its most derived class), or null.
    const ComponentType* TypeOf(const Component& component) const;
    /// Registered types in registration order.
    std::vector<const ComponentType*> Types() const;

    const EnumTable* FindEnum(std::string_view name) const;
    const EnumTable* FindEnum(std::type_index type) const;

    /// Grows with every registration; compiled templates are redone when it moved.
    std::uint64_t revision() const { return revision_; }

private:
    template <class T>
    friend class ComponentRegistration;

    ComponentType* AddType(std::string name, std::type_index type, const std::string& label, std::string cppName,
                           std::function<std::unique_ptr<Component>()> factory);
    const EnumTable* AddEnum(std::string name, std::type_index type, std::vector<EnumTable::Entry> entries,
                             EnumStyle style);
    void SetBase(ComponentType& type, std::type_index base, const std::string& baseLabel);
    void AddField(ComponentType& type, FieldInfo field);

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EnumTable>>> enums_;
    std::uint64_t revision_ = 0;
};

template <class T>
template <class B>
ComponentRegistration<T>& ComponentRegistration<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
    if (type_) registry_->SetBase(*type_, typeid(B), detail::ComponentTypeLabel(typeid(B)));
    return *this;
}

template <class T>
template <class M>
ComponentRegistration<T>& ComponentRegistration<T>::Property(std::string name,
                                                             std::function<std::optional<M>(const T&)> get,
                                                             std::function<void(T&, const M&)> set) {
    static_assert(detail::FieldTraits<M>::supported && !detail::FieldTraits<M>::list,
                  "a property holds one value of a template field type");
    if (type_) registry_->AddField(*type_, detail::MakeProperty<T, M>(std::move(name), std::move(get), std::move(set)));
    return *this;
}

template <class T>
template <class M, class C, class R>
ComponentRegistration<T>& ComponentRegistration<T>::Record(
    std::string name, R C::*member, std::initializer_list<std::pair<std::string_view, M R::*>> parts) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to T or one of its bases");
    if (type_)
        for (const auto& [part, sub] : parts)
            registry_->AddField(*type_, detail::MakeRecordMember<T>(name, part, member, sub));
    return *this;
}

template <class T>
template <class C, class M>
ComponentRegistration<T>& ComponentRegistration<T>::Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to T or one of its bases");
    static_assert(detail::FieldTraits<M>::supported, "this member type cannot be a template field");
    if (type_) registry_->AddField(*type_, detail::MakeField<T>(std::move(name), member));
    return *this;
}

}  // namespace engine
