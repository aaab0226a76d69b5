/*
 * Loads a material's colour from a JSON resource named after it. Read returns nothing on failure
 * and adds its own findings to the problem list, while Load logs that list and falls back to a
 * default material, so its callers get a usable one either way. ParseColor accepts hex strings and
 * number arrays, using HexByte for each pair of digits.
 */
#include "engine/render/MaterialLibrary.h"

#include <cstdlib>
#include <optional>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

std::optional<float> HexByte(const std::string& text, std::size_t at) {
    char* end = nullptr;
    // A named copy, because `end` points into its characters and is read after the call.
    const std::string digits = text.substr(at, 2);
    const long value = std::strtol(digits.c_str(), &end, 16);
    // Parsing must reach the end of both characters: "80" gives 128 / 255, about 0.502, while "8G"
    // stops at the G and is refused.
    if (digits.size() != 2 || *end != '\0') return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

std::optional<Color> ParseColor(const Json::Value& value) {
    if (value.isString()) {
        const std::string text = value.asString();
        // Seven characters are # and three pairs, nine add alpha. Checking the length first keeps
        // the index and the substr offsets in range.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
        Color color;
        const auto r = HexByte(text, 1), g = HexByte(text, 3), b = HexByte(text, 5);
        const auto a = text.size() == 9 ? HexByte(text, 7) : std::optional<float>(1.0f);
        if (!r || !g || !b || !a) return std::nullopt;
        return Color{*r, *g, *b, *a};
    }
    if (value.isArray() && (value.size() == 3 || value.size() == 4)) {
        // Alpha stays 1 when the array has three numbers. Array values are taken unscaled, so full
        // red is [1, 0, 0], not [255, 0, 0].
        float parts[4] = {0, 0, 0, 1};
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            if (!value[i].isNumeric()) return std::nullopt;
            parts[i] = value[i].asFloat();
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Material> MaterialLibrary::Read(const std::string& name, std::vector<Problem>& problems) {
    const std::string file = name + ".json";
    const std::optional<std::string> text = Resources::ReadText(file);
    if (!text) {
        problems.push_back({file, {}, {}, "no such resource"});
        return std::nullopt;
    }
    const std::optional<Json::Value> root = JsonReader::Read(*text, file, problems);
    if (!root) return std::nullopt;
    // The type is tested first because isMember expects an object.
    if (!root->isObject() || !root->isMember("color")) {
        problems.push_back({file, {}, "color", "missing; a material is {\"color\": ...}"});
        return std::nullopt;
    }
    const std::optional<Color> color = ParseColor((*root)["color"]);
    if (!color) {
        problems.push_back({file, {}, "color", "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]"});
        return std::nullopt;
    }
    Material material;
    material.name = name;
    material.color = *color;
    return material;
}

Material MaterialLibrary::Load(const std::string& name) {
    std::vector<Problem> problems;
    if (std::optional<Material> material = Read(name, problems)) return *material;
    for (const Problem& problem : problems)
        Log::Warning("material '" + name + "': " + problem.ToString() + "; drawn white");
    // The colour keeps Material's white default, and the requested name is still set so that
    // drawing code can look it up.
    Material material;
    material.name = name;
    return material;
}

}  // namespace engine
