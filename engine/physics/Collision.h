#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Node;

/// A collision as the receiving node hears it: the other collider and its node, the
/// contact points (their thisCollider is the receiver's), and the velocity of the
/// other side relative to the receiver.
struct Collision {
    Collider* collider = nullptr;
    Node* node = nullptr;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;
};

}  // namespace engine
