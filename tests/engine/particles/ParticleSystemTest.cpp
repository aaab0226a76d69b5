/*
 * Drives particle systems through whole engine frames and checks their clock, their particle count
 * and the notice they send on stopping. The fixture builds each system on a sleeping node and
 * wakes it once its fields are set, then steps the engine in eighths of a second. A listener on
 * the same node counts the stop notices, which lets the tests tell the end of emission from the
 * true stop after the last particle has died.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemStoppedReceiver.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Sits beside the system on its node and counts the stop notices, noting the frame of the latest
// one.
class StopListener : public Behaviour, public ParticleSystemStoppedReceiver {
public:
    void OnParticleSystemStopped() override {
        ++stops;
        frame = Time::frameCount();
    }
    int stops = 0;
    std::int64_t frame = 0;
};

class ParticleSystemTest : public ::testing::Test {
protected:
    // A system set up before its node wakes, as templates set their fields.
    ParticleSystem* Make(float duration, bool loop, float rate = 0, float lifetime = 1, bool playOnAwake = true) {
        Node* n = Node::Create(engine, "Effect");
        // An active node could wake the component as soon as it is added, and it would then start
        // with default fields instead of the ones set below.
        n->SetActive(false);
        auto* ps = n->AddComponent<ParticleSystem>();
        ps->duration = duration;
        ps->loop = loop;
        ps->rateOverTime = rate;
        ps->startLifetime = lifetime;
        ps->playOnAwake = playOnAwake;
        // The listener is told of a stop through this action. Tests of the other actions replace
        // it after the call.
        ps->stopAction = ParticleSystemStopAction::Callback;
        // Holds the listener of the system made last, so a test that makes several can no longer
        // ask about the earlier ones through it.
        listener = n->AddComponent<StopListener>();
        n->SetActive(true);
        return ps;
    }
    void Run(float seconds, float dt = 0.125f) {
        // The small margin keeps rounding in t from adding a step. An eighth is exact in binary,
        // so Run(0.5f) takes exactly four steps and the tests can count on round times.
        for (float t = 0; t < seconds - 1e-6f; t += dt) engine.Step(dt);
    }

    Engine engine;
    StopListener* listener = nullptr;
};

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsAfterItsDurationAndSaysSoOnce) {
    ParticleSystem* ps = Make(1.0f, false);
    EXPECT_TRUE(ps->isPlaying());
    // Seven steps end one step short of the duration, and the eighth brings the stop.
    Run(0.875f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NEAR(ps->time(), 0.875f, 1e-5f);
    EXPECT_EQ(listener->stops, 0);
    Run(0.125f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(listener->stops, 1);
    Run(3.0f);
    EXPECT_EQ(listener->stops, 1);
    EXPECT_EQ(ps->stopCount(), 1);
}

TEST_F(ParticleSystemTest, LiveParticlesKeepTheSystemPlayingUntilTheyDie) {
    ParticleSystem* ps = Make(1.0f, false, 8, 0.5f);
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 4u);  // 8 per second for half a second, none old enough to die
    // Emission ends at one second, but the youngest particles still have most of their half second
    // to live. The system therefore counts as playing although it no longer emits.
    Run(0.5f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0u);
    EXPECT_TRUE(ps->IsAlive());
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(listener->stops, 1);
}

TEST_F(ParticleSystemTest, ALoopingSystemNeverStopsByItself) {
    ParticleSystem* ps = Make(0.5f, true, 4, 0.25f);
    Run(20.0f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(listener->stops, 0);
    // Twenty seconds are forty cycles of half a second. The clock starts again with each cycle
    // instead of growing.
    EXPECT_LT(ps->time(), 0.5f);
    EXPECT_GT(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, StartDelayHoldsEmissionBack) {
    ParticleSystem* ps = Make(1.0f, false, 8, 2);
    // The system has been playing since Make woke it. This stop lets Play begin afresh with the
    // delay that is set in between.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->startDelay = 0.5f;
    ps->Play();
    Run(0.5f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0.0f);
    EXPECT_EQ(ps->particleCount(), 0u);
    // The delay took up the first half second without moving the clock. The next one counts as the
    // first of the cycle, and 8 per second give 4 particles.
    Run(0.5f);
    EXPECT_NEAR(ps->time(), 0.5f, 1e-5f);
    EXPECT_EQ(ps->particleCount(), 4u);
}

TEST_F(ParticleSystemTest, BurstsComeOutAtTheirTimesEachCycle) {
    ParticleSystem* ps = Make(1.0f, true, 0, 10);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Each burst is a time in the cycle and a number of particles. The rate is 0 and the lifetime
    // 10, so bursts alone change the count and no particle dies during the test.
    ps->bursts = {{0, 5}, {0.5f, 3}};
    ps->Play();
    engine.Step(0.125f);
    EXPECT_EQ(ps->particleCount(), 5u);
    // The clock reaches 0.5 and the second burst adds 3 to the first 5.
    Run(0.375f);
    EXPECT_EQ(ps->particleCount(), 8u);
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 13u);  // the next cycle's first burst
    ps->maxParticles = 14;
    // The burst of 3 would make 16, but the limit leaves room for only one more.
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 14u);  // capped
}

TEST_F(ParticleSystemTest, StopEitherLetsParticlesDieOrClearsAtOnce) {
    ParticleSystem* ps = Make(5.0f, true, 8, 1);
    Run(0.5f);
    // Without arguments, Stop ends emission only, and the notice waits for the last particle.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());  // its particles still live
    EXPECT_EQ(listener->stops, 0);
    // With a lifetime of 1, every particle emitted before the stop is dead after this second.
    Run(1.0f);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(listener->stops, 1);

    ps->Play();
    Run(0.5f);
    // Clearing leaves nothing to wait for, so the stop and its notice come within the call, before
    // another frame runs.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_EQ(listener->stops, 2);  // once per play
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem* ps = Make(2.0f, false, 4, 5);
    Run(0.5f);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    Run(1.0f);
    // The paused second counts neither for the clock nor for emission, so there are still the 2
    // particles from half a second at 4 per second.
    EXPECT_NEAR(ps->time(), 0.5f, 1e-5f);
    EXPECT_EQ(ps->particleCount(), 2u);
    ps->Play();
    Run(0.5f);
    EXPECT_NEAR(ps->time(), 1.0f, 1e-5f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysEachActivationFromTheStart) {
    ParticleSystem* ps = Make(1.0f, false);
    Run(0.5f);
    ps->node()->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    ps->node()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0.0f);
    EXPECT_EQ(listener->stops, 0);  // hiding it is no stop

    ParticleSystem* manual = Make(1.0f, false, 0, 1, false);
    EXPECT_FALSE(manual->isPlaying());
    EXPECT_TRUE(manual->isStopped());
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheNode) {
    ParticleSystem* hide = Make(0.5f, false);
    // The node is already awake here, so the action in force is the one set when the system stops,
    // not the one it woke with.
    hide->stopAction = ParticleSystemStopAction::Disable;
    ParticleSystem* gone = Make(0.5f, false);
    gone->stopAction = ParticleSystemStopAction::Destroy;
    // The weak handle can be asked after the node is gone, when the plain pointers to it must no
    // longer be used.
    Weak<Node> goneNode = gone->node();
    Run(0.375f);
    EXPECT_TRUE(goneNode);
    Run(0.125f);
    EXPECT_FALSE(hide->node()->activeSelf());
    EXPECT_FALSE(goneNode);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelow) {
    ParticleSystem* parent = Make(1.0f, true, 0, 1, false);
    Node* child = Node::Create(engine, "Sparks", parent->node());
    child->SetActive(false);
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    child->SetActive(true);
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying());
    // The argument false stops the parent alone. The plain Stop below still reaches the child,
    // although the parent has already stopped by then.
    parent->Stop(false);
    EXPECT_TRUE(sparks->isPlaying());
    parent->Stop();
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(ParticleSystemTest, UnscaledSystemsIgnoreTheTimeScale) {
    ParticleSystem* scaled = Make(1.0f, false);
    ParticleSystem* unscaled = Make(1.0f, false);
    unscaled->useUnscaledTime = true;
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(scaled->time(), 0.0f);
    EXPECT_NEAR(unscaled->time(), 0.5f, 1e-5f);
    // At double speed a quarter of a second moves the clock by 0.5. It starts from 0, because the
    // zero time scale held it there.
    scaled->simulationSpeed = 2;
    Time::SetTimeScale(1);
    Run(0.25f);
    EXPECT_NEAR(scaled->time(), 0.5f, 1e-5f);
}

}  // namespace
