#pragma once

#include <string>

#include "game/config/BaseConfig.h"

namespace game {

/// A record that names a template; scene objects of the record come from a pool kept
/// under the record's pool key.
class BasePoolConfig : public BaseConfig {
public:
    virtual std::string GetPoolKey() const = 0;
    /// The template's resource path ("Items/Item_Wood").
    virtual const std::string& GetPrefab() const = 0;
};

}  // namespace game
