#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EnumNames.h"

namespace game {

/// Reads the fields of one record from its stored form. A record class names its fields
/// once, in declaration order:
///
///     void Read(const RecordReader& r) { r.Int("ID", ID); r.Float("UnlockTime", UnlockTime); }
///
/// A field that is missing (unless optional) or of the wrong kind is reported, naming the
/// file, the record and the field, and leaves the member as it was; fields of the stored
/// record that no call names are reported as unknown, so a typo cannot pass silently.
class RecordReader {
public:
    enum class Use { Required, Optional };

    virtual ~RecordReader() = default;

    virtual void Int(std::string_view field, int& out, Use use = Use::Required) const = 0;
    virtual void Float(std::string_view field, float& out, Use use = Use::Required) const = 0;
    virtual void Double(std::string_view field, double& out, Use use = Use::Required) const = 0;
    virtual void String(std::string_view field, std::string& out, Use use = Use::Required) const = 0;
    virtual void IntList(std::string_view field, std::vector<int>& out, Use use = Use::Required) const = 0;
    virtual void FloatList(std::string_view field, std::vector<float>& out, Use use = Use::Required) const = 0;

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
    struct EnumChoice {
        int value;
        std::string_view name;
    };
    /// True when the field was present and valid; `out` then holds the value.
    virtual bool EnumValue(std::string_view field, std::span<const EnumChoice> choices, int& out,
                           Use use) const = 0;
    virtual bool EnumListValue(std::string_view field, std::span<const EnumChoice> choices,
                               std::vector<int>& out, Use use) const = 0;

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
