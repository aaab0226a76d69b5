/*
 * Translates between the names and the integer values of an enumeration. Parse and Format search
 * the same entries in registration order; the style decides whether several names may be joined
 * with '|'.
 */
#include "engine/template/EnumTable.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

EnumTable::EnumTable(std::string name, std::vector<Entry> entries, EnumStyle style)
    : name_(std::move(name)), entries_(std::move(entries)), style_(style) {}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text) const {
    auto lookup = [this](std::string_view n) -> std::optional<std::int64_t> {
        for (const auto& e : entries_)
            if (e.name == n) return e.value;
        return std::nullopt;
    };
    // Plain names must match exactly: spaces are not trimmed and '|' has no special meaning.
    if (style_ == EnumStyle::Plain) return lookup(text);
    std::int64_t value = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = text.find('|', start);
        auto part = Trim(text.substr(start, bar == std::string_view::npos ? text.npos : bar - start));
        auto v = lookup(part);
        // One unknown part rejects the whole text, so no partial value gets out. With A=1 and C=4,
        // "A | C" gives 5, while "A|X" gives none.
        if (!v) return std::nullopt;
        value |= *v;
        if (bar == std::string_view::npos) return value;
        start = bar + 1;
    }
}

std::string EnumTable::Format(std::int64_t value) const {
    // An exact match wins first, so a named combination is written by its own name and not split
    // into bits.
    for (const auto& e : entries_)
        if (e.value == value) return e.name;
    if (style_ == EnumStyle::Flags && value != 0) {
        std::string out;
        std::int64_t covered = 0;
        for (const auto& e : entries_) {
            // Zero would match any value, and an entry with several bits counts only when all of
            // them are set.
            if (e.value == 0 || (value & e.value) != e.value) continue;
            if (!out.empty()) out += '|';
            out += e.name;
            covered |= e.value;
        }
        // The joined names are used only if they account for every bit. With A=1 and C=4, 5
        // becomes "A|C", but 9 leaves bit 8 unnamed and becomes "9".
        if (covered == value) return out;
    }
    return std::to_string(value);
}

std::string EnumTable::NameList() const {
    std::string out;
    for (const auto& e : entries_) {
        if (!out.empty()) out += ", ";
        out += e.name;
    }
    return out;
}

}  // namespace engine
