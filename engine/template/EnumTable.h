#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plain enums take one name; flag enums also take names joined by '|'.
enum class EnumStyle { Plain, Flags };

/// The names and values of one enumeration, so templates can name values.
class EnumTable {
public:
    struct Entry {
        std::string name;
        std::int64_t value;
    };

    EnumTable(std::string name, std::vector<Entry> entries, EnumStyle style);

    const std::string& name() const { return name_; }
    EnumStyle style() const { return style_; }
    const std::vector<Entry>& entries() const { return entries_; }

    /// The value of a name ("ShowUnlockWorld"), or for flags of "A|B"; none if a name is unknown.
    std::optional<std::int64_t> Parse(std::string_view text) const;
    /// The name of a value; for flags the '|'-joined names of its bits; the number when unnamed.
    std::string Format(std::int64_t value) const;
    /// "None, Gold, Diamond": the accepted names, for error messages.
    std::string NameList() const;

private:
    std::string name_;
    std::vector<Entry> entries_;
    EnumStyle style_;
};

}  // namespace engine
