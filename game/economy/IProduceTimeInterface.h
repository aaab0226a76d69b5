#pragma once

namespace game {

/// The whole game's production rate. Offline earnings, gifts, the spin, the store's
/// gold rows and farm incomes scale with it; the world manager answers it.
class IProduceTimeInterface {
public:
    virtual ~IProduceTimeInterface() = default;
    /// Gold per second of every world together; 0 while nothing produces.
    virtual double ProduceSpeedSec() = 0;
};

}  // namespace game
