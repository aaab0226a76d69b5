#pragma once

#include "game/util/BasePoolComponent.h"
#include "game/util/PoolType.h"

namespace game {

/// A pool of NodePoolManager: every copy carries an AbstractPool (a Pool is added when
/// it has none) whose pool type names this pool, so the copy can be sent home by type.
/// Copies are marked as they are made and again whenever they are handed out, so a
/// copy taken in the frame the pool was made already knows its pool.
class PoolComponent : public BasePoolComponent {
public:
    PoolType poolType = PoolType::None;

    /// Also marks the resting copies with the current pool type.
    void Start() override;
    /// The node's AbstractPool, added as a Pool when missing, marked with poolType.
    IPool* GetPoolComponent(engine::Node* node) override;

protected:
    void OnCopyMade(engine::Node* copy) override { GetPoolComponent(copy); }
};

}  // namespace game
