/*
 * Turns JSON text into protobuf bytes in one pass over the records: each is checked, then added to
 * the message and to the parallel key and row lists. The first error stops the pass, while
 * duplicate keys add warnings and let it go on. Serialization waits until the whole array has
 * passed, and the success flag is set last.
 */
#include "tools/sheetc/LanguageSheetCompiler.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/json/JsonReader.h"
#include "framework/sheets/Language.pb.h"

namespace tools {

namespace {

constexpr const char* kColumns[] = {"Lang", "CN", "EN"};

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

}  // namespace

LanguageSheetCompiler::Result LanguageSheetCompiler::Compile(std::string_view json, std::string_view sourceName) {
    Result result;
    const std::string source(sourceName);
    // Returns a copy of the result with ok still false, so a caller can report and leave in one
    // statement.
    auto fail = [&](std::string place, std::string field, std::string message) {
        result.errors.push_back({source, std::move(place), std::move(field), std::move(message)});
        return result;
    };

    const std::optional<Json::Value> parsed = engine::JsonReader::Read(json, source, result.errors);
    if (!parsed) return result;
    const Json::Value& root = *parsed;
    if (!root.isArray()) return fail({}, {}, "the sheet must be a JSON array of records");

    sheets::LanguageList sheet;
    std::map<std::string, Json::ArrayIndex> firstIndex;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& record = root[i];
        const std::string place =
            "line " + std::to_string(LineAt(json, record.getOffsetStart())) + ", record " + std::to_string(i);
        if (!record.isObject()) return fail(place, {}, "must be an object with \"Lang\", \"CN\" and \"EN\"");
        for (const std::string& name : record.getMemberNames()) {
            // The match is exact, so "lang" is refused too. Absent columns are not seen here, as
            // the loop visits present members.
            if (std::find(std::begin(kColumns), std::end(kColumns), name) == std::end(kColumns))
                return fail(place, name, "unknown member (a record has \"Lang\", \"CN\" and \"EN\")");
            if (!record[name].isString()) return fail(place, name, "must be a string");
            // The reader checks the file's bytes; an escape can still spell a lone surrogate.
            if (!engine::JsonReader::IsValidUtf8(record[name].asString()))
                return fail(place, name, "is not valid UTF-8");
        }
        // A present member is known to be a string by now; an absent one reads as "" and fails
        // below like an empty one.
        const std::string key = record.get("Lang", "").asString();
        if (key.empty()) return fail(place, "Lang", "missing or empty");
        // try_emplace keeps the first index: a key at records 0, 2 and 5 gives two warnings, both
        // naming record 0.
        auto [it, fresh] = firstIndex.try_emplace(key, i);
        if (!fresh)
            result.warnings.push_back({source, place, "Lang",
                                       "duplicate \"" + key + "\" (first at record " + std::to_string(it->second) +
                                           "); the later record wins"});

        // Duplicates are stored as well, so keys, rows and items keep the same length and order.
        result.keys.push_back(key);
        result.rows.push_back({place, record.get("CN", "").asString(), record.get("EN", "").asString()});
        sheets::Language* item = sheet.add_items();
        item->set_lang(key);
        item->set_cn(record.get("CN", "").asString());
        item->set_en(record.get("EN", "").asString());
    }

    if (!sheet.SerializeToString(&result.bytes)) return fail({}, {}, "the sheet could not be serialized");
    result.records = sheet.items_size();
    result.ok = true;
    return result;
}

}  // namespace tools
