/*
 * Relays the engine's trigger and collision callbacks one for one, adding this component's own
 * node so that a receiver serving several nodes can tell which one was touched.
 */
#include "game/scene/ColliderEvent.h"

namespace game {

// The target is asked for at each notice rather than kept, so a changed target counts from the
// next notice on.
void ColliderEvent::OnTriggerEnter(engine::Collider& other) {
    if (IPhysicsInter* target = sendTarget.Get()) target->TriggerEnter(&other, node());
}

void ColliderEvent::OnTriggerStay(engine::Collider& other) {
    if (IPhysicsInter* target = sendTarget.Get()) target->TriggerStay(&other, node());
}

void ColliderEvent::OnTriggerExit(engine::Collider& other) {
    if (IPhysicsInter* target = sendTarget.Get()) target->TriggerExit(&other, node());
}

void ColliderEvent::OnCollisionEnter(const engine::Collision& collision) {
    if (IPhysicsInter* target = sendTarget.Get()) target->CollisionEnter(collision, node());
}

void ColliderEvent::OnCollisionStay(const engine::Collision& collision) {
    if (IPhysicsInter* target = sendTarget.Get()) target->CollisionStay(collision, node());
}

void ColliderEvent::OnCollisionExit(const engine::Collision& collision) {
    if (IPhysicsInter* target = sendTarget.Get()) target->CollisionExit(collision, node());
}

}  // namespace game
