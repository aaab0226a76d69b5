#pragma once

// Readers shared by the animation assets' JSON loaders, on the engine's JSON reader.
// Only the loaders' .cpp files include this.

#include <json/json.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"

namespace engine {

/// Collects the problems of one file, each naming the file and the place in it.
class AnimationJson {
public:
    explicit AnimationJson(std::string_view source) : source_(source) {}

    /// The document, or none (with a problem) when the text is not JSON (by the
    /// engine's reader) or not an object.
    std::optional<Json::Value> Parse(std::string_view text);

    void Problem(const std::string& where, const std::string& message);
    const std::vector<engine::Problem>& problems() const { return problems_; }
    bool ok() const { return problems_.empty(); }

    /// Checks that `object` has only `known` keys.
    void OnlyKeys(const Json::Value& object, const std::string& where, std::initializer_list<const char*> known);
    std::string String(const Json::Value& object, const char* key, const std::string& where, bool required,
                       const std::string& fallback = {});
    float Number(const Json::Value& object, const char* key, const std::string& where, float fallback);
    bool Bool(const Json::Value& object, const char* key, const std::string& where, bool fallback);
    std::optional<Vector3> Vector(const Json::Value& value, const std::string& where);
    /// An "events" array: time, function, string, float, int.
    std::vector<AnimationEvent> Events(const Json::Value& object, const std::string& where);

    /// Calls `read(element, at)` for every object of the list `object[key]`, with `at`
    /// naming the element ("states[2]", "states[2].behaviours[0]"). A missing list reads
    /// as empty; a value that is not a list and elements that are not objects are problems.
    template <class Read>
    void EachObject(const Json::Value& object, const char* key, const std::string& where, Read&& read) {
        const Json::Value& list = object[key];
        if (list.isNull()) return;
        if (!list.isArray()) {
            Problem(where, "\"" + std::string(key) + "\" must be a list");
            return;
        }
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const std::string at = where + (where.empty() ? "" : ".") + key + "[" + std::to_string(i) + "]";
            if (!list[i].isObject()) Problem(at, "must be an object");
            else read(list[i], at);
        }
    }

private:
    std::string source_;
    std::vector<engine::Problem> problems_;
};

/// Reads an animation asset `T` (with a static FromJson) from the resources, logging
/// a missing file and every problem under `kind` ("Animation clip").
template <class T>
std::shared_ptr<T> LoadAnimationAsset(std::string_view resourceName, std::string_view kind) {
    auto text = Resources::ReadText(resourceName);
    if (!text) {
        Log::Error(std::string(kind) + " \"" + std::string(resourceName) + "\" not found");
        return nullptr;
    }
    std::vector<engine::Problem> problems;
    auto asset = T::FromJson(*text, resourceName, problems);
    // Problems name the file ("Animations/Worker.json"), as the data checker does.
    std::string file(resourceName);
    if (auto path = Resources::Resolve(resourceName); path && std::filesystem::path(file).extension().empty())
        file += path->extension().string();
    for (auto& p : problems) {
        if (p.file == resourceName) p.file = file;
        Log::Error(std::string(kind) + " error: " + p.ToString());
    }
    return asset;
}

}  // namespace engine
