#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "game/core/LogClass.h"

namespace engine {
class Node;
}

namespace game {

class BasePoolComponent;

/// A burst of currency icons thrown from one point to another, from a pool of copies
/// of one icon.
class FlyEffect : public LogClass {
public:
    static constexpr int flyCount = 10;
    static constexpr float flyAllTime = 0.7f;

    /// A pool of `flyNode` copies under `Parent`, ten made ahead.
    FlyEffect(engine::Node* flyNode, engine::Node* Parent);

    /// Sends flyCount icons from `startLocalPos` to `endLocalPos` (local coordinates of
    /// the parent); each goes back to the pool when it arrives.
    void StartFly(engine::Vector3 startLocalPos, engine::Vector3 endLocalPos);

    BasePoolComponent* Pool() const { return flyPool.Get(); }

    engine::Weak<BasePoolComponent> flyPool;

private:
    engine::Weak<engine::Node> parent_;
};

}  // namespace game
