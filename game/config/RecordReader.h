#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EnumNames.h"

namespace game {

/// The values a number field can take; the default takes any.
struct Range {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool lowExcluded = false;  // a divisor or a rate: its bound itself is refused

    static Range AtLeast(double low) { return {low}; }
    static Range Above(double low) { return {low, std::numeric_limits<double>::infinity(), true}; }
    static Range Between(double low, double high) { return {low, high}; }
    /// A chance or a share.
    static Range Fraction() { return Between(0, 1); }

    /// Why `value` is refused ("must be at least 0"); nothing when it is taken.
    std::optional<std::string> Refuses(double value) const;
};

/// Reads the fields of one record from its stored form. A record class names its fields
/// once, in declaration order:
///
///     void Read(const RecordReader& r) { r.Int("ID", ID); r.Float("UnlockTime", UnlockTime); }
///
/// A field that is missing (unless optional) or of the wrong kind is reported, naming the
/// file, the record and the field, and leaves the member as it was; fields of the stored
/// record that no call names are reported as unknown, so a typo cannot pass silently.
///
/// A number may declare the values it can take beside its name, so an impossible price,
/// divisor, time or chance is reported the same way:
///
///     r.Double("Cost", Cost, Range::AtLeast(0));
///     r.FloatList("RateList", RateList, Range::Above(0));   // every element
class RecordReader {
public:
    enum class Use { Required, Optional };

    virtual ~RecordReader() = default;

    void Int(std::string_view field, int& out, Use use = Use::Required) const { ReadInt(field, out, {}, use); }
    void Int(std::string_view field, int& out, Range range, Use use = Use::Required) const {
        ReadInt(field, out, range, use);
    }
    void Float(std::string_view field, float& out, Use use = Use::Required) const { ReadFloat(field, out, {}, use); }
    void Float(std::string_view field, float& out, Range range, Use use = Use::Required) const {
        ReadFloat(field, out, range, use);
    }
    void Double(std::string_view field, double& out, Use use = Use::Required) const { ReadDouble(field, out, {}, use); }
    void Double(std::string_view field, double& out, Range range, Use use = Use::Required) const {
        ReadDouble(field, out, range, use);
    }
    virtual void String(std::string_view field, std::string& out, Use use = Use::Required) const = 0;
    void IntList(std::string_view field, std::vector<int>& out, Use use = Use::Required) const {
        ReadIntList(field, out, {}, use);
    }
    void IntList(std::string_view field, std::vector<int>& out, Range range, Use use = Use::Required) const {
        ReadIntList(field, out, range, use);
    }
    void FloatList(std::string_view field, std::vector<float>& out, Use use = Use::Required) const {
        ReadFloatList(field, out, {}, use);
    }
    void FloatList(std::string_view field, std::vector<float>& out, Range range, Use use = Use::Required) const {
        ReadFloatList(field, out, range, use);
    }

    /// An enumerator, stored by name ("Gold") or by its declared number.
    template <NamedEnum E>
    void Enum(std::string_view field, E& out, Use use = Use::Required) const {
        int value = static_cast<int>(out);
        if (EnumValue(field, Choices<E>(), value, use)) out = static_cast<E>(value);
    }

    template <NamedEnum E>
    void EnumList(std::string_view field, std::vector<E>& out, Use use = Use::Required) const {
        std::vector<int> values;
        if (!EnumListValue(field, Choices<E>(), values, use)) return;
        out.clear();
        for (int v : values) out.push_back(static_cast<E>(v));
    }

protected:
    /// Each reads a present field of the right kind into `out`, and reports a value (or
    /// list element) that `range` refuses, naming it.
    virtual void ReadInt(std::string_view field, int& out, const Range& range, Use use) const = 0;
    virtual void ReadFloat(std::string_view field, float& out, const Range& range, Use use) const = 0;
    virtual void ReadDouble(std::string_view field, double& out, const Range& range, Use use) const = 0;
    virtual void ReadIntList(std::string_view field, std::vector<int>& out, const Range& range, Use use) const = 0;
    virtual void ReadFloatList(std::string_view field, std::vector<float>& out, const Range& range, Use use) const = 0;

    struct EnumChoice {
        int value;
        std::string_view name;
    };
    /// True when the field was present and valid; `out` then holds the value.
    virtual bool EnumValue(std::string_view field, std::span<const EnumChoice> choices, int& out, Use use) const = 0;
    virtual bool EnumListValue(std::string_view field, std::span<const EnumChoice> choices, std::vector<int>& out,
                               Use use) const = 0;

private:
    template <NamedEnum E>
    static std::span<const EnumChoice> Choices() {
        static const std::vector<EnumChoice> choices = [] {
            std::vector<EnumChoice> c;
            for (const auto& entry : EnumEntries(E{})) c.push_back({static_cast<int>(entry.value), entry.name});
            return c;
        }();
        return choices;
    }
};

}  // namespace game
