#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/ConfigAsset.h"

namespace game {

/// The configuration types the game knows, by short type name: a stored asset names its
/// type, and this makes the matching object.
class ConfigTypes {
public:
    /// A new, empty asset of the type, or nothing for a name the game does not know.
    static std::unique_ptr<ConfigAsset> Create(std::string_view typeName);
    /// Every known type name, in a fixed order.
    static const std::vector<std::string>& Names();
};

}  // namespace game
