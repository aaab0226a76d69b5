/*
 * Checks how an AnimatorInfo turns state numbers into an animator's integer parameter and playback
 * speed. The fixture loads the shipped farm worker controller from the resources folder and puts
 * it on an animator, so the tests depend on that file's tagged states. A state change is checked
 * on both sides: in the info's CurrentState and in the animator's parameter and speed.
 */
#include "game/farm/AnimatorInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/farm/AIState.h"
#include "game/farm/AnimationStateMachineBehaviour.h"
#include "game/startup/GameComponents.h"

namespace game {
namespace {

// The farm workers' shipped controller: one state per AIAnimationState, each tagged with
// its number by an AnimationStateMachineBehaviour.
class AnimatorInfoTest : public ::testing::Test {
protected:
    AnimatorInfoTest() {
        engine::Log::ClearSinks();
        RegisterGameComponents(engine.components());
        std::ifstream in(std::string(TYCOON_RESOURCES_DIR) + "/Animations/FarmWorker.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<engine::Problem> problems;
        controller = engine::AnimatorController::FromJson(text.str(), "Animations/FarmWorker", problems);
        // The message is evaluated only when the check fails, and then the list has a first entry
        // to print.
        EXPECT_TRUE(problems.empty()) << problems.front().ToString();
        engine::Node* node = engine::Node::Create(engine, "Body");
        animator = node->AddComponent<engine::Animator>();
        animator->SetController(controller);
    }

    // Declared first and so destroyed last: the node and its animator are made in this engine, and
    // the pointer below is merely borrowed.
    engine::Engine engine;
    std::shared_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
};

// The first call returns false because there is no animator to drive, yet the state is stored. The
// second call finds it already current and returns true.
TEST_F(AnimatorInfoTest, WithoutAControllerTheStateIsOnlyRemembered) {
    AnimatorInfoOf<AIAnimationState> info(nullptr, "AnimatorState");
    EXPECT_FALSE(info.SetAnimationState(AIAnimationState::Water));
    EXPECT_EQ(info.CurrentState(), AIAnimationState::Water);
    EXPECT_TRUE(info.SetAnimationState(AIAnimationState::Water));  // already current
}

TEST_F(AnimatorInfoTest, AStateChangeSetsTheParameterAndItsRegisteredSpeed) {
    ASSERT_EQ(animator->GetBehaviours<AnimationStateMachineBehaviour>().size(), 7u);
    AnimatorInfoOf<AIAnimationState> info(animator, "AnimatorState");
    info.SetAnimationSpeed(AIAnimationState::Walk, 2.5f);
    // Without a state, the speed goes to the animator at once. It does not stick: Walk brings its
    // own 2.5, and Finish falls back to 1.
    info.SetAnimationSpeed(0.5f);
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
    EXPECT_TRUE(info.SetAnimationState(AIAnimationState::Walk));
    EXPECT_EQ(animator->GetInteger("AnimatorState"), 1);
    EXPECT_FLOAT_EQ(animator->speed, 2.5f);
    EXPECT_TRUE(info.SetAnimationState(AIAnimationState::Finish));
    EXPECT_EQ(info.CurrentState(), AIAnimationState::Finish);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);  // no speed registered for it
    // Registering the current state's speed applies it at once.
    info.SetAnimationSpeed(AIAnimationState::Finish, 1.5f);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
}

// The controller carries seven tagged behaviours; 6 is accepted and 7 refused. A refusal leaves
// the earlier state current.
TEST_F(AnimatorInfoTest, AStateNoTaggedBehaviourNamesIsRefused) {
    AnimatorInfo info(animator, "AnimatorState");
    EXPECT_TRUE(info.SetAnimationState(6));
    EXPECT_FALSE(info.SetAnimationState(7));
    EXPECT_EQ(info.CurrentState(), 6);
}

}  // namespace
}  // namespace game
