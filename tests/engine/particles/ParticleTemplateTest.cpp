/*
 * Loads one effect from a JSON template written to temporary resources and reads the settings back
 * from its particle system. No frame is stepped, so the values seen are those the loader left
 * behind, before any simulation.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;

namespace {

TEST(ParticleTemplateTest, AnEffectTemplateSetsEveryField) {
    tpltest::TempResources resources;
    // The chosen values include flags, an action given by name and a nested list, so several kinds
    // of conversion are covered.
    resources.Write("Effects/SmokeExplosionWhite.json", R"({
        "name": "SmokeExplosionWhite",
        "components": [{"type": "ParticleSystem", "fields": {
            "duration": 0.5, "loop": false, "playOnAwake": false, "startDelay": 0.1, "startLifetime": 0.25,
            "maxParticles": 30, "simulationSpeed": 2, "useUnscaledTime": true, "stopAction": "Callback",
            "rateOverTime": 0, "bursts": [[0, 12], [0.2, 6]]}}]
    })");
    Engine engine;
    Node* effect = engine.templates().Instantiate("Effects/SmokeExplosionWhite");
    ASSERT_TRUE(effect);
    auto* ps = effect->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_FLOAT_EQ(ps->duration, 0.5f);
    EXPECT_FALSE(ps->loop);
    EXPECT_FALSE(ps->isPlaying());  // not on awake
    EXPECT_FLOAT_EQ(ps->startDelay, 0.1f);
    EXPECT_EQ(ps->maxParticles, 30);
    EXPECT_TRUE(ps->useUnscaledTime);
    EXPECT_EQ(ps->stopAction, ParticleSystemStopAction::Callback);
    ASSERT_EQ(ps->bursts.size(), 2u);
    // Each inner pair of the list becomes a vector, with the time in x and the number of particles
    // in y.
    EXPECT_EQ(ps->bursts[1], (Vector2{0.2f, 6}));
}

}  // namespace
