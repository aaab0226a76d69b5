#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Problem.h"
#include "engine/render/Material.h"

namespace engine {

/// Materials kept as data: the material "Materials/TouchMaterial" is the resource file
/// "Materials/TouchMaterial.json", `{"color": "#RRGGBB"}` (or "#RRGGBBAA", or [r, g, b]
/// / [r, g, b, a] in 0..1). Behaviours and templates name materials; this gives them
/// their colour.
class MaterialLibrary {
public:
    /// The named material. A missing or unreadable file is logged with the name and
    /// the reason, and gives a white material of that name, so drawing goes on.
    static Material Load(const std::string& name);
    /// The named material, or nothing with what is wrong in `problems` (`tycoon
    /// check-data` reads every material this way).
    static std::optional<Material> Read(const std::string& name, std::vector<Problem>& problems);
};

}  // namespace engine
