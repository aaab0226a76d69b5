/*
 * Turns the values of a KeyValueStore into a checksummed JSON text and back. Write lists the
 * entries, computes a checksum over a compact rendering of format, version and values, and puts it
 * beside them in an indented document. Read parses the text, checks format, version and checksum
 * in that order, and only then fills a fresh in-memory store entry by entry. Both directions share
 * Canonical and Checksum, so a change to either makes existing archives fail the comparison. A
 * refused text yields a null store and a reason.
 */
#include "engine/storage/SaveArchive.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/json/JsonReader.h"

namespace engine {

namespace {

// Indexed by kind minus one, since Kind starts at 1: Float is 2 and picks "float". Read compares
// against the same words as literals.
constexpr const char* kKindNames[] = {"int", "float", "string"};  // in the order of KeyValueStore::Kind

// Floats keep 9 significant digits, enough to come back as the same float.
std::string Serialise(const Json::Value& value, bool readable) {
    // The checksum is taken over this output, so the precision and UTF-8 settings are part of the
    // archive format, not just its looks.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = readable ? "  " : "";
    builder["precision"] = 9;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// The part the checksum covers: format, version and values, compact, keys in order.
std::string Canonical(const Json::Value& format, const Json::Value& version, const Json::Value& values) {
    // Rendering from parsed values rather than raw text means that re-indenting an archive leaves
    // its checksum valid. Other top-level members are not covered.
    Json::Value content(Json::objectValue);
    content["format"] = format;
    content["version"] = version;
    content["values"] = values;
    return Serialise(content, false);
}

// JSON has no number for NaN or the infinities, so they travel as strings that ReadFloat turns
// back.
Json::Value FloatValue(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

std::optional<float> ReadFloat(const Json::Value& v) {
    if (v.isString()) {
        const std::string s = v.asString();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (!v.isNumeric()) return std::nullopt;
    const double d = v.asDouble();
    // The largest float written with 9 digits reads back a little above it.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The largest float, about 3.402823466e38, is written as 3.40282347e+38, slightly above the
    // limit. The small margin admits it and the clamp below brings it back to the exact maximum;
    // 3.5e38 is refused.
    if (!std::isfinite(d) || std::fabs(d) > kLargest * (1 + 1e-8)) return std::nullopt;
    return static_cast<float>(std::clamp(d, -kLargest, kLargest));
}

SaveArchive::ReadResult Refuse(std::string error) { return {nullptr, std::move(error)}; }

}  // namespace

std::string SaveArchive::Checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // Unsigned bytes keep values from 128 up from being sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen zero-padded hex digits plus the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string SaveArchive::Write(const KeyValueStore& store) {
    Json::Value values(Json::arrayValue);
    // Keys come sorted, so equal stores give identical text.
    for (const std::string& key : store.Keys()) {
        Json::Value entry(Json::objectValue);
        entry["key"] = key;
        // The key was just listed by the store, so KindOf has a value to dereference.
        const KeyValueStore::Kind kind = *store.KindOf(key);
        entry["type"] = kKindNames[static_cast<int>(kind) - 1];
        switch (kind) {
            case KeyValueStore::Kind::Int: entry["value"] = store.GetInt(key); break;
            case KeyValueStore::Kind::Float: entry["value"] = FloatValue(store.GetFloat(key)); break;
            case KeyValueStore::Kind::String: entry["value"] = store.GetString(key); break;
        }
        values.append(std::move(entry));
    }
    Json::Value root(Json::objectValue);
    root["format"] = std::string(kFormat);
    root["version"] = kVersion;
    root["values"] = values;
    root["checksum"] = Checksum(Canonical(root["format"], root["version"], values));
    return Serialise(root, true) + "\n";
}

SaveArchive::ReadResult SaveArchive::Read(std::string_view text) {
    std::vector<Problem> problems;
    std::optional<Json::Value> doc = JsonReader::Read(text, "archive", problems);
    if (!doc) {
        // Relies on JsonReader reporting at least one problem whenever it returns nothing.
        const Problem& p = problems.front();
        return Refuse("it is not a complete JSON file (" + p.place + ": " + p.message + ")");
    }
    const Json::Value& root = *doc;
    if (!root.isObject() || !root.isMember("format"))
        return Refuse("it is not a save archive of this game (it has no \"format\" field)");
    const Json::Value& format = root["format"];
    if (!format.isString() || format.asString() != kFormat)
        return Refuse("it is not a save archive of this game (its format is " + Serialise(format, false) + ", not \"" +
                      std::string(kFormat) + "\")");
    const Json::Value& version = root["version"];
    if (!version.isInt() || version.asInt() < 1)
        return Refuse("its \"version\" is missing or not a whole number from 1");
    // Checked ahead of values and checksum, so an archive with a newer layout is reported as newer
    // rather than as damaged.
    if (version.asInt() > kVersion)
        return Refuse("it was written by a newer version of the game (archive version " +
                      std::to_string(version.asInt()) + "; this one reads up to version " + std::to_string(kVersion) +
                      ")");
    const Json::Value& values = root["values"];
    if (!values.isArray()) return Refuse("its \"values\" is missing or not a list");
    const Json::Value& checksum = root["checksum"];
    if (!checksum.isString()) return Refuse("its \"checksum\" is missing");
    if (checksum.asString() != Checksum(Canonical(format, version, values)))
        return Refuse("its checksum does not match its content: the file was changed or damaged");

    // Filled locally and handed over only at the end: a refusal at any entry discards it, so the
    // caller never gets a partial store.
    auto store = KeyValueStore::OpenInMemory();
    for (Json::ArrayIndex i = 0; i < values.size(); ++i) {
        const Json::Value& entry = values[i];
        const std::string where = "value " + std::to_string(i + 1);
        if (!entry.isObject() || !entry["key"].isString() || entry["key"].asString().empty())
            return Refuse(where + " has no key");
        const std::string key = entry["key"].asString();
        // Without this, a later duplicate would silently replace the earlier value.
        if (store->HasKey(key)) return Refuse(where + ": the key \"" + key + "\" is given twice");
        const std::string type = entry["type"].isString() ? entry["type"].asString() : "";
        const Json::Value& v = entry["value"];
        const std::string bad = where + " (\"" + key + "\"): ";
        if (type == "int") {
            if (!v.isInt()) return Refuse(bad + "the value is not a 32-bit whole number");
            store->SetInt(key, v.asInt());
        } else if (type == "float") {
            auto f = ReadFloat(v);
            if (!f) return Refuse(bad + "the value is not a float");
            store->SetFloat(key, *f);
        } else if (type == "string") {
            if (!v.isString()) return Refuse(bad + "the value is not a string");
            store->SetString(key, v.asString());
        } else {
            return Refuse(bad + "the type is not int, float or string");
        }
    }
    store->CommitFrame();
    return {std::move(store), {}};
}

}  // namespace engine
