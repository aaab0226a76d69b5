#pragma once

namespace engine {
class Collider;
class Node;
struct Collision;
}  // namespace engine

namespace game {

/// Hears the contacts of a collider: the other collider (triggers) or the contact
/// record (collisions), with the node whose collider was touched.
class IPhysicsInter {
public:
    virtual ~IPhysicsInter() = default;
    virtual void TriggerEnter(engine::Collider* other, engine::Node* node) = 0;
    virtual void TriggerStay(engine::Collider* other, engine::Node* node) = 0;
    virtual void TriggerExit(engine::Collider* other, engine::Node* node) = 0;
    virtual void CollisionEnter(const engine::Collision& collision, engine::Node* node) = 0;
    virtual void CollisionStay(const engine::Collision& collision, engine::Node* node) = 0;
    virtual void CollisionExit(const engine::Collision& collision, engine::Node* node) = 0;
};

}  // namespace game
