/*
 * Checks that adding GameManager to a node also brings the touch input, as the shared TouchScreen
 * instance, placed after the CoDelegator in the component list.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/camera_input/TouchScreen.h"
#include "game/core/CoDelegator.h"
#include "game/startup/GameManager.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class GameManagerTouchTest : public test::GameTest {};

TEST_F(GameManagerTouchTest, RootObjectCarriesTheTouchInputAfterTheDelegator) {
    engine::Node* root = engine::Node::Create("GameManager");
    root->AddComponent<GameManager>();
    auto* touch = root->GetComponent<TouchScreen>();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(TouchScreen::Instance(), touch);
    // Starting at -1 makes a missing CoDelegator fail the first check below, instead of letting
    // any touch position pass as later.
    int delegator = -1, touchScreen = -1, index = 0;
    for (const auto& c : root->components()) {
        if (dynamic_cast<CoDelegator*>(c.get())) delegator = index;
        if (c.get() == touch) touchScreen = index;
        ++index;
    }
    EXPECT_GE(delegator, 0);
    EXPECT_GT(touchScreen, delegator);
}

}  // namespace
}  // namespace game
