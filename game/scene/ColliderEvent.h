#pragma once

#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Behaviour.h"
#include "game/scene/IPhysicsInter.h"
#include "game/scene/SendTarget.h"

namespace game {

/// Passes the six contact notices of its node's colliders to `sendTarget`, with the
/// other collider (or the contact record) and its own node. Without a target notices
/// are dropped.
class ColliderEvent : public engine::Behaviour, public engine::ContactReceiver {
public:
    SendTarget<IPhysicsInter> sendTarget;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

}  // namespace game
