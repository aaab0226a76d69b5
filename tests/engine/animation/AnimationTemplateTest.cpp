/*
 * Follows one worker from JSON to running animation. The test writes a controller, a clip and a
 * node template as temporary resources, instantiates the template, and checks that the fields
 * reached the Animator and Animation. It then sets the controller's parameters and steps the
 * engine to see which state results. The resource files must exist before the template that names
 * them is instantiated.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;

namespace {

TEST(AnimationTemplateTest, AWorkerTemplateBringsItsControllerAndClips) {
    tpltest::TempResources resources;
    // AnimatorState 4 means rest and LoungeID selects which rest, so both conditions of a
    // transition must hold. Any other AnimatorState leads to Idle.
    resources.Write("Animations/Worker.json", R"({
        "type": "AnimatorController",
        "parameters": [{"name": "AnimatorState", "type": "Int"}, {"name": "LoungeID", "type": "Int"}],
        "states": [{"name": "Idle"}, {"name": "Rest1"}, {"name": "Rest2"}],
        "transitions": [
            {"to": "Rest1", "conditions": [{"parameter": "AnimatorState", "mode": "Equals", "threshold": 4},
                                           {"parameter": "LoungeID", "mode": "Equals", "threshold": 1}]},
            {"to": "Rest2", "conditions": [{"parameter": "AnimatorState", "mode": "Equals", "threshold": 4},
                                           {"parameter": "LoungeID", "mode": "Equals", "threshold": 2}]},
            {"to": "Idle", "conditions": [{"parameter": "AnimatorState", "mode": "NotEqual", "threshold": 4}]}
        ]
    })");
    resources.Write("Animations/Pulse.json", R"({"type": "AnimationClip", "length": 1, "wrapMode": "Loop"})");
    resources.Write("Scene/Worker.json", R"({
        "name": "Worker",
        "components": [
            {"type": "Animator", "fields": {"controllerName": "Animations/Worker", "speed": 1.5,
                                            "updateMode": "UnscaledTime"}},
            {"type": "Animation", "fields": {"clipNames": ["Animations/Pulse"], "playAutomatically": true,
                                             "wrapMode": "Once"}}
        ]
    })");
    // Declared after the resources and therefore destroyed before them, so the files outlast the
    // engine.
    Engine engine;
    Node* worker = engine.templates().Instantiate("Scene/Worker");
    ASSERT_TRUE(worker);
    auto* animator = worker->GetComponent<Animator>();
    ASSERT_TRUE(animator && animator->runtimeAnimatorController());
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    auto* animation = worker->GetComponent<Animation>();
    ASSERT_TRUE(animation && animation->clip);
    // The clip file gives no name of its own; the clip answers to the last part of its resource
    // path.
    EXPECT_TRUE(animation->IsPlaying("Pulse"));

    // The rest pose follows the lounge: "LoungeID" first, then the state.
    Time::SetTimeScale(0);  // unscaled: the animator runs anyway
    animator->SetInteger("LoungeID", 2);
    animator->SetInteger("AnimatorState", 4);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Rest2");
    // LoungeID stays at 2, but Rest2 also requires AnimatorState 4, so only the transition to Idle
    // matches.
    animator->SetInteger("AnimatorState", 2);
    engine.Step(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

}  // namespace
