#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/scene/IAnimationInter.h"
#include "game/scene/IParticleSystemInter.h"
#include "game/scene/IPhysicsInter.h"

namespace game::test {

/// A scene behaviour implementing the three forwarder interfaces; it notes every call as
/// "<operation> <subject> <node>" and keeps the pointers it was given.
class ForwardJournal : public engine::Behaviour,
                       public IAnimationInter,
                       public IParticleSystemInter,
                       public IPhysicsInter {
public:
    std::vector<std::string> notes;
    std::vector<engine::ParticleSystem*> finished;
    // Filled by trigger and collision calls alone, so its indexes match those of notes only when
    // no animation or particle call is mixed in.
    std::vector<engine::Collider*> others;

    void OnModelAnimationEvent(engine::Node* node, const std::string& arg) override {
        notes.push_back("Animation " + arg + " " + node->name());
    }
    void OnParticleSystemFinishEvent(engine::ParticleSystem* ps) override {
        finished.push_back(ps);
        // The name is read during the call, so the particle system must be non-null and still have
        // its node.
        notes.push_back("Finished " + ps->node()->name());
    }
    void TriggerEnter(engine::Collider* other, engine::Node* node) override { Note("TriggerEnter", other, node); }
    void TriggerStay(engine::Collider* other, engine::Node* node) override { Note("TriggerStay", other, node); }
    void TriggerExit(engine::Collider* other, engine::Node* node) override { Note("TriggerExit", other, node); }
    void CollisionEnter(const engine::Collision& c, engine::Node* node) override {
        Note("CollisionEnter", c.collider, node);
    }
    void CollisionStay(const engine::Collision& c, engine::Node* node) override {
        Note("CollisionStay", c.collider, node);
    }
    void CollisionExit(const engine::Collision& c, engine::Node* node) override {
        Note("CollisionExit", c.collider, node);
    }

private:
    // Shared by the six physics callbacks. Both names are copied into the text at once, while the
    // stored collider pointer is not owned and must not be followed after its node is gone.
    void Note(const char* what, engine::Collider* other, engine::Node* node) {
        others.push_back(other);
        notes.push_back(std::string(what) + " " + other->node()->name() + " " + node->name());
    }
};

}  // namespace game::test
