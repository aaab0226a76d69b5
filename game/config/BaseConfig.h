#pragma once

namespace game {

/// Base of every configuration record.
class BaseConfig {
public:
    virtual ~BaseConfig() = default;
    /// The record's integer key in its table.
    virtual int GetKey() const = 0;
};

}  // namespace game
