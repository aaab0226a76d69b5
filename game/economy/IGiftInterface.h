#pragma once

namespace game {

/// Decides when the gift timers may run; the world manager answers it.
class IGiftInterface {
public:
    virtual ~IGiftInterface() = default;
    virtual bool IsCanGiftStart() const = 0;
};

}  // namespace game
