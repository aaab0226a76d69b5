#pragma once

#include <string>
#include <vector>

namespace game {

/// What the game's code asks of the design data beyond the references the tables make
/// themselves: the worlds and factories it builds, and the text keys, sprite names and
/// sound names it uses by name. Code that starts using a new name adds it here, so that
/// the data check knows about it.
class ConfigUsage {
public:
    static constexpr int worldCount = 3;     // worlds built at start, IDs 1 to 3
    static constexpr int factoryCount = 10;  // factories per world, sort IDs 1 to 10
    static constexpr int farmID = 1;         // the farm the scene shows
    static constexpr int farmWorkerCount = 3;

    struct Name {
        std::string name;
        std::string usedBy;
    };
    static std::vector<Name> TextKeys();
    static std::vector<Name> SpriteNames();
    static std::vector<Name> SoundNames();
};

}  // namespace game
