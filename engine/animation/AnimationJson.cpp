/*
 * Reads typed values out of animation JSON for the loaders. A bad value adds a problem and yields
 * a fallback instead of stopping, so one pass can report several mistakes. Results are therefore
 * only usable once the problem list has been checked and found empty.
 */
#include "engine/animation/AnimationJson.h"

namespace engine {

std::optional<Json::Value> AnimationJson::Parse(std::string_view text) {
    std::optional<Json::Value> root = JsonReader::Read(text, source_, problems_);
    if (!root) return std::nullopt;
    if (!root->isObject()) {
        Problem("", "the document must be an object");
        return std::nullopt;
    }
    return root;
}

void AnimationJson::Problem(const std::string& where, const std::string& message) {
    problems_.push_back({source_, where, {}, message});
}

void AnimationJson::OnlyKeys(const Json::Value& object, const std::string& where,
                             std::initializer_list<const char*> known) {
    // An unknown key is a problem rather than ignored, so a misspelled optional key does not
    // quietly fall back to its default.
    for (const std::string& key : object.getMemberNames()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) {
            std::string list;
            for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
            Problem(where, "unknown key \"" + key + "\" (expected: " + list + ")");
        }
    }
}

std::string AnimationJson::String(const Json::Value& object, const char* key, const std::string& where, bool required,
                                  const std::string& fallback) {
    // Indexing a const value gives null for an absent key, so a missing key and an explicit null
    // are treated alike here and in the readers below.
    const Json::Value& v = object[key];
    if (v.isNull()) {
        if (required) Problem(where, std::string("missing \"") + key + "\"");
        return fallback;
    }
    if (!v.isString()) {
        Problem(where, std::string("\"") + key + "\" must be a string");
        return fallback;
    }
    return v.asString();
}

float AnimationJson::Number(const Json::Value& object, const char* key, const std::string& where, float fallback) {
    const Json::Value& v = object[key];
    if (v.isNull()) return fallback;
    // Booleans are refused by name so that true cannot pass for 1.
    if (!v.isNumeric() || v.isBool()) {
        Problem(where, std::string("\"") + key + "\" must be a number");
        return fallback;
    }
    return v.asFloat();
}

bool AnimationJson::Bool(const Json::Value& object, const char* key, const std::string& where, bool fallback) {
    const Json::Value& v = object[key];
    if (v.isNull()) return fallback;
    if (!v.isBool()) {
        Problem(where, std::string("\"") + key + "\" must be true or false");
        return fallback;
    }
    return v.asBool();
}

std::optional<Vector3> AnimationJson::Vector(const Json::Value& value, const std::string& where) {
    // Exactly three numbers are needed: [1, 1] and [1, 1, 1, 1] are both problems.
    if (!value.isArray() || value.size() != 3 || !value[0].isNumeric() || !value[1].isNumeric() ||
        !value[2].isNumeric()) {
        Problem(where, "must be [x, y, z]");
        return std::nullopt;
    }
    return Vector3{value[0].asFloat(), value[1].asFloat(), value[2].asFloat()};
}

// Keeps the events in document order; sorting by time is left to the caller. An event with a
// problem is still added, so the caller has to look at the problem list.
std::vector<AnimationEvent> AnimationJson::Events(const Json::Value& object, const std::string& where) {
    std::vector<AnimationEvent> events;
    EachObject(object, "events", where, [&](const Json::Value& e, const std::string& at) {
        OnlyKeys(e, at, {"time", "function", "string", "float", "int"});
        AnimationEvent event;
        event.time = Number(e, "time", at, 0);
        if (event.time < 0) Problem(at, "\"time\" must not be negative");
        event.functionName = String(e, "function", at, true);
        event.stringParameter = String(e, "string", at, false);
        event.floatParameter = Number(e, "float", at, 0);
        // Read as a float and cut to its whole part, so 2.7 becomes 2.
        event.intParameter = static_cast<int>(Number(e, "int", at, 0));
        events.push_back(std::move(event));
    });
    return events;
}

}  // namespace engine
