#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Node;

/// The three moments of a contact between two colliders.
enum class ContactPhase { Enter, Stay, Exit };

/// Implemented by components that hear the contacts of their node's colliders, in
/// component order: trigger notices when either collider is a trigger, collision
/// notices otherwise. Each operation has an empty default, so a receiver overrides
/// only what it needs.
class ContactReceiver {
public:
    virtual ~ContactReceiver() = default;

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

    /// Hands a trigger notice to every live receiver on `node`; returns how many heard it.
    static int SendTrigger(Node& node, ContactPhase phase, Collider& other);
    /// Hands a collision notice to every live receiver on `node`; returns how many heard it.
    static int SendCollision(Node& node, ContactPhase phase, const Collision& collision);

    /// Delivers one contact between `a` and `b` to the nodes of both, each hearing the
    /// other side: a trigger notice when either is a trigger, else a collision notice
    /// whose contacts and relative velocity are given as `a` sees them (b hears them
    /// mirrored). Colliders that are not alive, or without a node, hear nothing.
    static void Deliver(ContactPhase phase, Collider& a, Collider& b, const std::vector<ContactPoint>& contactsOfA = {},
                        Vector3 velocityOfBRelativeToA = {});
};

}  // namespace engine
