#pragma once

namespace game {

/// The task chains the worlds advance: every completed factory unlock adds to the
/// factory chain, every completed world unlock to the world chain. The task manager
/// answers it once it is initialised; until then the unlocks count nowhere.
class IWorldTaskInterface {
public:
    virtual ~IWorldTaskInterface() = default;
    /// Adds 1 to the first chain (factory unlocks), if it exists.
    virtual void AddUnlockFactoryProgress() = 0;
    /// Adds 1 to the second chain (world unlocks), if it exists.
    virtual void AddUnlockWorldProgress() = 0;
    /// The first chain's position; the tutorial tests it.
    virtual int UnlockFactoryOrderIndex() const = 0;
};

}  // namespace game
