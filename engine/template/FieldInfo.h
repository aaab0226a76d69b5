/*
 * Turns typed member pointers and accessor functions into FieldInfo records that read and write a
 * component through the common FieldValue type. FieldTraits picks, at compile time, the kind of a
 * member type and its conversions to and from FieldValue. MakeField, MakeProperty and
 * MakeRecordMember use those traits to describe the field and to build the closures, which cast
 * the Component to its owner class. The registry then checks the finished record and stores it.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/template/FieldValue.h"

namespace engine {

class EnumTable;

/// One registered field of a component type: its name, its kind and type-erased
/// access to the member. Single fields use get/set, lists getList/setList.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    // Tells which pair of accessors is filled. The other pair stays empty, and calling an empty
    // std::function throws, so check this first. For a list, kind describes the element.
    bool list = false;
    std::type_index enumType = typeid(void);        // Enum: the C++ enumeration
    // Not owned. Describe() in the traits sets only enumType; the registry fills this in when the
    // field is added.
    const EnumTable* enumTable = nullptr;           // Enum: its registered names
    std::type_index target = typeid(void);          // ComponentRef: the class the field points to
    std::string targetName;                         // ComponentRef: that class's name, for messages
    std::function<bool(const Component*)> accepts;  // ComponentRef: whether a component fits
    std::string record;  // a member of a record field: that field's name ("paddingInfo" for "paddingInfo.left")

    std::function<FieldValue(const Component&)> get;
    std::function<void(Component&, const FieldValue&)> set;
    std::function<std::vector<FieldValue>(const Component&)> getList;
    std::function<void(Component&, const std::vector<FieldValue>&)> setList;

    /// "float", "enum TouchType", "list of Button reference": for messages.
    std::string Describe() const;
};

namespace detail {

// How a member type maps to a field kind. Unsupported types fail to compile at
// the Field(...) call that names them.
template <class M>
struct FieldTraits {
    static constexpr bool supported = false;
};

// M is the member's type and Wire the FieldValue alternative that carries it. Several member types
// can share one: float and double both travel as double, int and long as std::int64_t.
template <class M, FieldKind K, class Wire>
struct PlainFieldTraits {
    static constexpr bool supported = true;
    static constexpr bool list = false;
    static void Describe(FieldInfo& f) { f.kind = K; }
    static FieldValue ToValue(const M& v) { return Wire(v); }
    static void FromValue(const FieldValue& value, M& out) {
        // A value that holds another alternative leaves the member untouched: an int field given a
        // double is not converted.
        if (const Wire* w = std::get_if<Wire>(&value)) out = static_cast<M>(*w);
    }
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool, FieldKind::Bool, bool> {};
template <>
struct FieldTraits<int> : PlainFieldTraits<int, FieldKind::Int, std::int64_t> {};
template <>
struct FieldTraits<long> : PlainFieldTraits<long, FieldKind::Int64, std::int64_t> {};
template <>
struct FieldTraits<long long> : PlainFieldTraits<long long, FieldKind::Int64, std::int64_t> {};
template <>
struct FieldTraits<float> : PlainFieldTraits<float, FieldKind::Float, double> {};
template <>
struct FieldTraits<double> : PlainFieldTraits<double, FieldKind::Double, double> {};
template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string, FieldKind::String, std::string> {};
template <>
struct FieldTraits<Vector2> : PlainFieldTraits<Vector2, FieldKind::Vector2, Vector2> {};
template <>
struct FieldTraits<Vector3> : PlainFieldTraits<Vector3, FieldKind::Vector3, Vector3> {};
template <>
struct FieldTraits<Quaternion> : PlainFieldTraits<Quaternion, FieldKind::Quaternion, Quaternion> {};
template <>
struct FieldTraits<Color> : PlainFieldTraits<Color, FieldKind::Color, Color> {};
template <>
struct FieldTraits<LayerMask> : PlainFieldTraits<LayerMask, FieldKind::LayerMask, LayerMask> {};
template <>
struct FieldTraits<TemplateRef> : PlainFieldTraits<TemplateRef, FieldKind::TemplateRef, TemplateRef> {};
template <>
struct FieldTraits<Node*> : PlainFieldTraits<Node*, FieldKind::NodeRef, Node*> {};

// An enumeration travels as std::int64_t, like an integer, so kind and enumType are what tell the
// two apart.
template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
    static constexpr bool supported = true;
    static constexpr bool list = false;
    static void Describe(FieldInfo& f) {
        f.kind = FieldKind::Enum;
        f.enumType = typeid(E);
    }
    static FieldValue ToValue(const E& v) { return static_cast<std::int64_t>(v); }
    static void FromValue(const FieldValue& value, E& out) {
        if (const auto* w = std::get_if<std::int64_t>(&value)) out = static_cast<E>(*w);
    }
};

std::string ComponentTypeLabel(const std::type_info& type);

template <class T>
requires std::is_base_of_v<Component, T>
struct FieldTraits<T*> {
    static constexpr bool supported = true;
    static constexpr bool list = false;
    static void Describe(FieldInfo& f) {
        f.kind = FieldKind::ComponentRef;
        f.target = typeid(T);
        f.targetName = ComponentTypeLabel(typeid(T));
        // A null pointer is not accepted either, as dynamic_cast of null gives null.
        f.accepts = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    }
    // The upcast lets references to all component classes share the one Component* alternative.
    static FieldValue ToValue(T* const& v) { return static_cast<Component*>(v); }
    static void FromValue(const FieldValue& value, T*& out) {
        // A component of the wrong class sets the member to null, whereas a value that holds no
        // Component* leaves it unchanged.
        if (auto* const* w = std::get_if<Component*>(&value)) out = dynamic_cast<T*>(*w);
    }
};

// Lists do not nest: the element must itself be supported and not be a list, so a vector of
// vectors falls back to the unsupported primary template.
template <class E>
requires(FieldTraits<E>::supported && !FieldTraits<E>::list) struct FieldTraits<std::vector<E>> {
    static constexpr bool supported = true;
    static constexpr bool list = true;
    using Element = FieldTraits<E>;
    using ElementType = E;
};

// Owner is the registered class and C the class that declares the member, which may be a base of
// Owner. The closures downcast with static_cast, which checks nothing at run time, so they must be
// given a component that really is an Owner.
template <class Owner, class C, class M>
FieldInfo MakeField(std::string name, M C::*member) {
    using Traits = FieldTraits<M>;
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (Traits::list) {
        using El = typename Traits::Element;
        using E = typename Traits::ElementType;
        f.list = true;
        El::Describe(f);
        f.getList = [member](const Component& c) {
            std::vector<FieldValue> out;
            for (const E& e : static_cast<const Owner&>(c).*member) out.push_back(El::ToValue(e));
            return out;
        };
        f.setList = [member](Component& c, const std::vector<FieldValue>& values) {
            auto& v = static_cast<Owner&>(c).*member;
            // Setting a list replaces its contents; nothing is merged with the old elements.
            v.clear();
            v.reserve(values.size());
            for (const auto& value : values) {
                // Each element starts value-initialized because FromValue writes only on a match.
                // For a list of int, the values 7 and "x" give 7 and 0, so length and positions
                // are kept.
                E e{};
                El::FromValue(value, e);
                v.push_back(std::move(e));
            }
        };
    } else {
        Traits::Describe(f);
        f.get = [member](const Component& c) { return Traits::ToValue(static_cast<const Owner&>(c).*member); };
        f.set = [member](Component& c, const FieldValue& value) {
            Traits::FromValue(value, static_cast<Owner&>(c).*member);
        };
    }
    return f;
}

template <class Owner, class M>
FieldInfo MakeProperty(std::string name, std::function<std::optional<M>(const Owner&)> get,
                       std::function<void(Owner&, const M&)> set) {
    using Traits = FieldTraits<M>;
    FieldInfo f;
    f.name = std::move(name);
    Traits::Describe(f);
    f.get = [get = std::move(get)](const Component& c) -> FieldValue {
        std::optional<M> value = get(static_cast<const Owner&>(c));
        // An empty optional becomes an empty FieldValue, which the setter below recognizes as "not
        // set".
        return value ? Traits::ToValue(*value) : FieldValue{};
    };
    f.set = [set = std::move(set)](Component& c, const FieldValue& value) {
        // Returning before set is called lets a value read from one component be passed to another
        // without overwriting what the getter reported as not set.
        if (std::holds_alternative<std::monostate>(value)) return;
        M m{};
        Traits::FromValue(value, m);
        set(static_cast<Owner&>(c), m);
    };
    return f;
}

// One member of a record kept in `member` (R is the record, M a plain field type): the
// field "<record>.<part>" reads and writes (owner.*member).*part.
template <class Owner, class C, class R, class M>
FieldInfo MakeRecordMember(const std::string& record, std::string_view part, R C::*member, M R::*sub) {
    using Traits = FieldTraits<M>;
    static_assert(Traits::supported && !Traits::list, "a record member holds one value of a template field type");
    FieldInfo f;
    f.name = record + "." + std::string(part);
    // Filled only for record members; in fields made by MakeField or MakeProperty it stays empty,
    // which tells them apart.
    f.record = record;
    Traits::Describe(f);
    // Two member pointers are applied in turn, first to reach the record, then the part. The
    // setter takes the same path, so writing "paddingInfo.left" leaves "paddingInfo.top" as it
    // was.
    f.get = [member, sub](const Component& c) { return Traits::ToValue((static_cast<const Owner&>(c).*member).*sub); };
    f.set = [member, sub](Component& c, const FieldValue& value) {
        Traits::FromValue(value, (static_cast<Owner&>(c).*member).*sub);
    };
    return f;
}

}  // namespace detail

}  // namespace engine
