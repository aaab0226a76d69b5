#include "engine/render/MaterialLibrary.h"

#include <json/json.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

std::optional<float> HexByte(const std::string& text, std::size_t at) {
    char* end = nullptr;
    const std::string digits = text.substr(at, 2);
    const long value = std::strtol(digits.c_str(), &end, 16);
    if (digits.size() != 2 || *end != '\0') return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

std::optional<Color> ParseColor(const Json::Value& value) {
    if (value.isString()) {
        const std::string text = value.asString();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
        Color color;
        const auto r = HexByte(text, 1), g = HexByte(text, 3), b = HexByte(text, 5);
        const auto a = text.size() == 9 ? HexByte(text, 7) : std::optional<float>(1.0f);
        if (!r || !g || !b || !a) return std::nullopt;
        return Color{*r, *g, *b, *a};
    }
    if (value.isArray() && (value.size() == 3 || value.size() == 4)) {
        float parts[4] = {0, 0, 0, 1};
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            if (!value[i].isNumeric()) return std::nullopt;
            parts[i] = value[i].asFloat();
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    return std::nullopt;
}

Material Fallback(const std::string& name, const std::string& reason) {
    Log::Warning("material '" + name + "': " + reason + "; drawn white");
    Material material;
    material.name = name;
    return material;
}

}  // namespace

Material MaterialLibrary::Load(const std::string& name) {
    const std::string file = name + ".json";
    const std::optional<std::string> text = Resources::ReadText(file);
    if (!text) return Fallback(name, "no resource " + file);
    Json::Value root;
    std::string errors;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text->data(), text->data() + text->size(), &root, &errors))
        return Fallback(name, file + " is not JSON: " + errors);
    if (!root.isObject() || !root.isMember("color")) return Fallback(name, file + " has no \"color\"");
    const std::optional<Color> color = ParseColor(root["color"]);
    if (!color) return Fallback(name, file + ": \"color\" is not \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
    Material material;
    material.name = name;
    material.color = *color;
    return material;
}

}  // namespace engine
