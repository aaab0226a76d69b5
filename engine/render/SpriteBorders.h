#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/Problem.h"

namespace engine {

/// A sprite's nine-slice border in its own pixels: the corners keep their size and the
/// edges and centre stretch. All zero means the sprite is not sliceable.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    bool operator==(const SpriteBorder&) const = default;
};

/// The border table, "Sprites/Slices.json": an object from sprite resource name to
/// [left, bottom, right, top] in pixels, e.g. {"Sprites/UI_Panel.png": [36, 40, 36, 36]}.
class SpriteBorders {
public:
    static constexpr const char* kFile = "Sprites/Slices.json";

    /// Reads the table from resources. A missing file is an empty table; every bad entry
    /// is a problem (file, sprite, message) and is left out.
    static SpriteBorders Read(std::vector<Problem>& problems);

    /// The border of a sprite, or an empty border when the table does not name it.
    SpriteBorder Find(const std::string& sprite) const;
    const std::unordered_map<std::string, SpriteBorder>& entries() const { return entries_; }

private:
    std::unordered_map<std::string, SpriteBorder> entries_;
};

}  // namespace engine
