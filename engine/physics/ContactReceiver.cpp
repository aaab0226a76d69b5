/*
 * Turns one contact between two colliders into notices for the receivers on both nodes. Deliver
 * chooses between trigger and collision notices and serves a's node before b's, building a
 * separate Collision for each side. SendTrigger and SendCollision map the phase to a callback, and
 * both go through SendToReceivers, which finds the receivers and counts those it called.
 */
#include "engine/physics/ContactReceiver.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Receivers may add or remove components while they hear a notice: collect them first.
template <class F>
int SendToReceivers(Node& node, F&& notify) {
    // Weak references let the second loop skip, and leave uncounted, a component destroyed by a
    // receiver called before it.
    std::vector<Weak<Component>> receivers;
    for (const auto& c : node.components())
        if (c->IsAlive() && dynamic_cast<ContactReceiver*>(c.get())) receivers.emplace_back(c.get());
    int heard = 0;
    for (const auto& w : receivers) {
        if (Component* c = w.Get()) {
            // The cast already succeeded for this component when it was collected, so its result
            // is not null here.
            notify(*dynamic_cast<ContactReceiver*>(c));
            ++heard;
        }
    }
    return heard;
}

Collision MakeCollision(Collider& self, Collider& other, const std::vector<ContactPoint>& contactsOfA, bool selfIsA,
                        Vector3 velocityOfBRelativeToA) {
    Collision collision;
    collision.collider = &other;
    collision.node = other.node();
    // If b moves at (2, 0, 0) relative to a, a's receivers get (2, 0, 0) and b's get (-2, 0, 0).
    collision.relativeVelocity = selfIsA ? velocityOfBRelativeToA : -velocityOfBRelativeToA;
    collision.contacts.reserve(contactsOfA.size());
    // Each point is copied, so flipping the normal for b leaves the caller's list as it was. Point
    // and separation are the same from either side; the collider pointers are overwritten whatever
    // the input held.
    for (ContactPoint p : contactsOfA) {
        if (!selfIsA) p.normal = -p.normal;
        p.thisCollider = &self;
        p.otherCollider = &other;
        collision.contacts.push_back(p);
    }
    return collision;
}

}  // namespace

int ContactReceiver::SendTrigger(Node& node, ContactPhase phase, Collider& other) {
    return SendToReceivers(node, [&](ContactReceiver& r) {
        switch (phase) {
            case ContactPhase::Enter: r.OnTriggerEnter(other); break;
            case ContactPhase::Stay: r.OnTriggerStay(other); break;
            case ContactPhase::Exit: r.OnTriggerExit(other); break;
        }
    });
}

int ContactReceiver::SendCollision(Node& node, ContactPhase phase, const Collision& collision) {
    return SendToReceivers(node, [&](ContactReceiver& r) {
        switch (phase) {
            case ContactPhase::Enter: r.OnCollisionEnter(collision); break;
            case ContactPhase::Stay: r.OnCollisionStay(collision); break;
            case ContactPhase::Exit: r.OnCollisionExit(collision); break;
        }
    });
}

void ContactReceiver::Deliver(ContactPhase phase, Collider& a, Collider& b,
                              const std::vector<ContactPoint>& contactsOfA, Vector3 velocityOfBRelativeToA) {
    if (!a.IsAlive() || !b.IsAlive() || !a.node() || !b.node()) return;
    // Both sides are told, even if the first receiver destroys the other collider.
    Weak<Collider> wa(&a), wb(&b);
    // One trigger is enough to make the whole contact a trigger notice; contacts and velocity are
    // then not passed on.
    const bool trigger = a.isTrigger || b.isTrigger;
    if (trigger) {
        SendTrigger(*a.node(), phase, b);
        if (wa.Get() && wb.Get() && b.node()) SendTrigger(*b.node(), phase, a);
        return;
    }
    SendCollision(*a.node(), phase, MakeCollision(a, b, contactsOfA, true, velocityOfBRelativeToA));
    if (wa.Get() && wb.Get() && b.node())
        SendCollision(*b.node(), phase, MakeCollision(b, a, contactsOfA, false, velocityOfBRelativeToA));
}

}  // namespace engine
