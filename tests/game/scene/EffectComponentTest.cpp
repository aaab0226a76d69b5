/*
 * Checks when a pooled effect returns itself: after endTime seconds if that is above 0, otherwise
 * once its particle system has stopped. MakePool registers a template, Take hands a copy out under
 * the scene node, and stepping the engine moves time on until the effect is inactive and back in
 * its pool. The pool holds a single node, so taking again yields the same object and shows whether
 * its state was reset. Effects placed in the scene without a pool, and wrongly set up ones, are
 * covered at the end.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "game/scene/EffectComponent.h"
#include "game/util/NodePoolManager.h"
#include "game/util/PoolTestSupport.h"

namespace game {
namespace {

using engine::Node;
using engine::ParticleSystem;

// The defaults describe an effect that waits for its particles: no end time, one second of
// emission and particles that live half a second, so about 1.5 s in all.
struct EffectSettings {
    float endTime = 0;
    bool loop = false;
    float duration = 1;
    float rate = 10;
    float lifetime = 0.5f;
    bool systemOnAChild = false;
};

/// Apple effects from a live template in the AppleEffect pool, handed out under a holder.
class EffectComponentTest : public test::PoolTest {
protected:
    void MakePool(const EffectSettings& s, PoolType type = PoolType::AppleEffect) {
        Node* holder = Node::Create("Templates");
        Node* tpl = Node::Create("AppleEffect", holder);
        Node* systemNode = s.systemOnAChild ? Node::Create("Particles", tpl) : tpl;
        auto* ps = systemNode->AddComponent<ParticleSystem>();
        ps->loop = s.loop;
        ps->duration = s.duration;
        ps->rateOverTime = s.rate;
        ps->startLifetime = s.lifetime;
        tpl->AddComponent<EffectComponent>()->endTime = s.endTime;
        // The pool is added last, when the template already carries its particle settings and
        // endTime, so what the pool hands out has them too.
        NodePoolManager::Instance()->AddNodePool(type, tpl, 1);
    }
    EffectComponent* Take(PoolType type = PoolType::AppleEffect) {
        return NodePoolManager::Instance()->GetNode<EffectComponent>(type, scene);
    }
    PoolComponent& pool(PoolType type = PoolType::AppleEffect) { return *NodePoolManager::Instance()->GetPool(type); }
    // Home means all three: the node is inactive, nothing is listed as handed out, and the single
    // node is back in the resting list.
    bool Resting(const EffectComponent* effect, PoolType type = PoolType::AppleEffect) {
        return !effect->node()->activeSelf() && pool(type).GetList.empty() && pool(type).PoolList.size() == 1;
    }

    /// The frame a handed-out effect's system first reported stopped and the frame the
    /// effect was home, each -1 when it did not happen within `limit` frames.
    struct Ending {
        int stopped = -1;
        int home = -1;
    };
    Ending RunUntilHome(const EffectComponent* effect, float dt, int limit) {
        Ending e;
        for (int frame = 1; frame <= limit && e.home < 0; ++frame) {
            engine->Step(dt);
            // Looked at before the home check, so that an effect whose system stops and which goes
            // home within one frame gets both numbers; the loop ends as soon as home is set.
            if (e.stopped < 0 && effect->effect->isStopped()) e.stopped = frame;
            if (!effect->node()->activeSelf()) e.home = frame;
        }
        return e;
    }
    /// Home on the frame the system stopped, or on the next when the system steps after the effect.
    static void ExpectHomeWhenStopped(const Ending& e) {
        // A failed ASSERT leaves only this helper, so the calling case carries on with its own
        // checks.
        ASSERT_GT(e.stopped, 0) << "the system never stopped";
        ASSERT_GT(e.home, 0) << "the effect never went home";
        EXPECT_GE(e.home, e.stopped);
        EXPECT_LE(e.home, e.stopped + 1);
    }

    Node* scene = Node::Create("Scene");
};

TEST_F(EffectComponentTest, ATimedEffectGoesHomeOnTheFirstFrameItsTimeIsUpAndCountsAfreshWhenReused) {
    // The system loops and would never stop by itself, so only the end time can send this effect
    // home.
    MakePool({.endTime = 0.5f, .loop = true});
    EffectComponent* effect = Take();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->poolType, PoolType::AppleEffect);

    engine->Step(0.25f);
    EXPECT_TRUE(effect->node()->activeSelf());
    EXPECT_FLOAT_EQ(effect->currentTime, 0.25f);
    engine->Step(0.25f);  // 0.5 s added up: home now
    EXPECT_TRUE(Resting(effect));
    EXPECT_EQ(effect->currentTime, 0);

    EffectComponent* again = Take();
    ASSERT_EQ(again, effect);  // the pool holds one
    EXPECT_EQ(again->currentTime, 0);
    // 0.3 s is below the 0.5 s limit and 0.6 s is above it, so the effect goes home on the second
    // step. Had the earlier 0.5 s been kept, the first step would already have ended it.
    engine->Step(0.3f);
    EXPECT_TRUE(again->node()->activeSelf());
    EXPECT_FLOAT_EQ(again->currentTime, 0.3f);
    engine->Step(0.3f);
    EXPECT_TRUE(Resting(again));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(EffectComponentTest, ReuseStartsTheCountFromZero) {
    MakePool({.endTime = 2});
    EffectComponent* effect = Take();
    // Sets a half-used count by hand and calls ReuseNode directly, so the reset is tested apart
    // from the pool.
    effect->currentTime = 1.5f;
    effect->ReuseNode();
    EXPECT_EQ(effect->currentTime, 0);
}

TEST_F(EffectComponentTest, AnEffectWithoutEndTimeWaitsForItsParticles) {
    struct Case {
        const char* what;
        EffectSettings settings;
        PoolType pool;
        bool returns;
    };
    // Each case uses its own pool type, because the looping effect is never returned and the
    // earlier pools are still registered when the next one is made.
    for (const Case& c :
         {Case{"looping system", {.loop = true}, PoolType::AppleEffect, false},
          Case{"finite system", {.loop = false}, PoolType::ShowEffect, true},
          Case{"finite system on a child", {.loop = false, .systemOnAChild = true}, PoolType::ComplexEffect, true}}) {
        SCOPED_TRACE(c.what);
        MakePool(c.settings, c.pool);
        EffectComponent* effect = Take(c.pool);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->effect, nullptr);
        // The name tells which node the system was found on: the effect's own node, or the child
        // when the effect has none itself.
        EXPECT_EQ(effect->effect->node()->name(), c.settings.systemOnAChild ? "Particles" : "AppleEffect");
        EXPECT_TRUE(effect->effect->isPlaying());
        // 40 frames of 0.25 s: ten times what a one-second system with half-second particles needs.
        const Ending e = RunUntilHome(effect, 0.25f, 40);
        if (c.returns) {
            ExpectHomeWhenStopped(e);
            EXPECT_TRUE(Resting(effect, c.pool));
        } else {
            // A looping system never reports stopped, so the effect stays active and listed as
            // handed out for all 40 frames.
            EXPECT_EQ(e.stopped, -1);
            EXPECT_EQ(e.home, -1);
            EXPECT_TRUE(effect->node()->activeSelf());
            EXPECT_EQ(pool(c.pool).GetList.size(), 1u);
        }
    }
}

TEST_F(EffectComponentTest, AnEffectHandedOutAgainPlaysItsSystemFromTheStart) {
    MakePool({.loop = false});
    EffectComponent* effect = Take();
    const Ending first = RunUntilHome(effect, 0.25f, 40);
    ExpectHomeWhenStopped(first);
    EXPECT_TRUE(effect->effect->isStopped());

    ASSERT_EQ(Take(), effect);
    EXPECT_TRUE(effect->effect->isPlaying());
    // Time 0 and no particles show that the system was restarted rather than resumed from its
    // stopped state.
    EXPECT_EQ(effect->effect->time(), 0);
    EXPECT_EQ(effect->effect->particleCount(), 0u);
    const Ending second = RunUntilHome(effect, 0.25f, 40);
    ExpectHomeWhenStopped(second);
    // Equal steps from an equal start must take the same number of frames, so anything left over
    // from the first run would show up here.
    EXPECT_EQ(second.home, first.home);
}

TEST_F(EffectComponentTest, AnEffectPlacedInTheSceneDirectlyNeverGoesAnywhere) {
    struct Case {
        const char* what;
        float endTime;
    };
    for (const Case& c : {Case{"timed", 0.5f}, Case{"until stopped", 0}}) {
        SCOPED_TRACE(c.what);
        Node* placed = Node::Create("PlacedEffect", scene);
        // Kept inactive while the components are added and set, so that the effect starts with its
        // final endTime and particle settings.
        placed->SetActive(false);
        auto* ps = placed->AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 1;
        ps->startLifetime = 0.5f;
        auto* effect = placed->AddComponent<EffectComponent>();
        effect->endTime = c.endTime;
        placed->SetActive(true);
        // 20 steps of 0.25 s make 5 s, well past both the 0.5 s end time and the roughly 1.5 s the
        // particles need, so either rule would have fired had it applied.
        for (int i = 0; i < 20; ++i) engine->Step(0.25f);
        EXPECT_TRUE(ps->isStopped());
        EXPECT_TRUE(placed->activeSelf());
        EXPECT_EQ(placed->parent(), scene);
        // Outside a pool the time is not even counted, with or without an end time.
        EXPECT_EQ(effect->currentTime, 0);
    }
    EXPECT_EQ(NodePoolManager::Existing(), nullptr);  // nobody looked for a pool
}

TEST_F(EffectComponentTest, AnEffectWithoutSystemOrWithANegativeEndTimeIsReported) {
    Node* bare = Node::Create("BareEffect", scene);
    bare->SetActive(false);
    // The bad value is set before activation, and both faults sit on one node: each must be
    // reported, so the first message may not cut off the second check.
    bare->AddComponent<EffectComponent>()->endTime = -1;
    bare->SetActive(true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no ParticleSystem on the effect or below it"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "endTime must be 0 or more, got -1"));
}

}  // namespace
}  // namespace game
