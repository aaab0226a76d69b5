/*
 * Checks a component that waits for the particle system on its own node to stop and then tells a
 * separate target. The fixture builds the node, steps the engine in tenths of a second, and reads
 * what a journal component on another node has recorded. The forwarder finds its system and asks
 * for the stop callback during the first engine step, so nothing about that link can be expected
 * before a step has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "game/scene/ForwarderTestSupport.h"
#include "game/scene/ParticleSystemEvent.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Node;
using engine::ParticleSystem;

class ParticleSystemEventTest : public test::GameTest {
protected:
    /// A half-second burst that does not loop, with the forwarder beside it.
    ParticleSystemEvent* MakeEffect(bool withSystem = true) {
        Node* node = Node::Create("Splash");
        // Kept inactive until the system is configured and the forwarder attached, so activation
        // meets a complete node.
        node->SetActive(false);
        if (withSystem) {
            system = node->AddComponent<ParticleSystem>();
            system->loop = false;
            system->duration = 0.5f;
            system->rateOverTime = 0;
        }
        auto* forwarder = node->AddComponent<ParticleSystemEvent>();
        node->SetActive(true);
        return forwarder;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step(0.1f);
    }

    ParticleSystem* system = nullptr;
    test::ForwardJournal* journal = Node::Create("Owner")->AddComponent<test::ForwardJournal>();
};

TEST_F(ParticleSystemEventTest, AtStartItTakesTheSystemAndAsksForTheStopCallback) {
    ParticleSystemEvent* forwarder = MakeEffect();
    EXPECT_EQ(system->stopAction, engine::ParticleSystemStopAction::None);
    engine->Step(0.1f);
    EXPECT_EQ(forwarder->ps, system);
    EXPECT_EQ(system->stopAction, engine::ParticleSystemStopAction::Callback);
}

TEST_F(ParticleSystemEventTest, TheTargetHearsOnceWhenTheSystemStops) {
    ParticleSystemEvent* forwarder = MakeEffect();
    forwarder->sendTarget = journal;
    // 0.4 s is still short of the 0.5 s duration. The six steps that follow bring the total to 1.0
    // s, well past it.
    Run(4);
    EXPECT_TRUE(journal->finished.empty());
    Run(6);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(journal->finished, std::vector<ParticleSystem*>{system});

    // Played again, it reports again.
    system->Play();
    // Another full second covers the replayed half-second burst and adds a second entry after the
    // first.
    Run(10);
    EXPECT_EQ(journal->finished, (std::vector<ParticleSystem*>{system, system}));
}

TEST_F(ParticleSystemEventTest, WithoutATargetTheStopIsSwallowed) {
    ParticleSystemEvent* forwarder = MakeEffect();
    Run(10);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->stopCount(), 1);
    EXPECT_EQ(forwarder->sendTarget.Get(), nullptr);
    EXPECT_TRUE(journal->notes.empty());
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(ParticleSystemEventTest, ANodeWithoutParticleSystemIsReported) {
    ParticleSystemEvent* forwarder = MakeEffect(false);
    forwarder->sendTarget = journal;
    Run(2);
    EXPECT_EQ(forwarder->ps, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no ParticleSystem on the node"));
    // Called by hand, as there is no system here to do it. With ps null the journal must stay
    // empty even though sendTarget is set.
    forwarder->OnParticleSystemStopped();
    EXPECT_TRUE(journal->notes.empty());
}

}  // namespace
}  // namespace game
