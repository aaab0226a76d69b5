#pragma once

#include <string>

#include "game/config/BaseConfig.h"

namespace game {

/// A record of a table keyed by text; its integer key is always 0.
class BaseStringConfig : public BaseConfig {
public:
    int GetKey() const override { return 0; }
    virtual const std::string& GetStrKey() const = 0;
};

}  // namespace game
