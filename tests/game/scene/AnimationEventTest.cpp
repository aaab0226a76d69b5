/*
 * Checks that a component on an animated node passes clip events on to its sendTarget, together
 * with the node they came from. Events enter either through the engine's receiver, which picks the
 * method by function name, or by calling ModelAnimationEvent directly; a journal on another node
 * records what arrives. Unqualified AnimationEvent is the game's forwarder here, while
 * engine::AnimationEvent is the event data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/scene/Node.h"
#include "game/scene/AnimationEvent.h"
#include "game/scene/ForwarderTestSupport.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Node;

engine::AnimationEvent ClipEvent(const std::string& function, const std::string& arg) {
    engine::AnimationEvent e;
    e.functionName = function;
    e.stringParameter = arg;
    return e;
}

class AnimationEventTest : public test::GameTest {
protected:
    Node* model = Node::Create("Farmer");
    AnimationEvent* forwarder = model->AddComponent<AnimationEvent>();
    test::ForwardJournal* journal = Node::Create("Owner")->AddComponent<test::ForwardJournal>();
};

TEST_F(AnimationEventTest, AClipsModelAnimationEventReachesTheTargetWithTheAnimatedNode) {
    forwarder->sendTarget = journal;
    // The result 1 is the number of receivers that took the event. The direct call below leaves
    // the same kind of note, so both ways in are equivalent.
    EXPECT_EQ(engine::AnimationEventReceiver::Send(*model, ClipEvent("ModelAnimationEvent", "Pick")), 1);
    forwarder->ModelAnimationEvent("Drop");
    EXPECT_EQ(journal->notes, (std::vector<std::string>{"Animation Pick Farmer", "Animation Drop Farmer"}));
}

TEST_F(AnimationEventTest, EventsForOtherFunctionsAreNotForwarded) {
    forwarder->sendTarget = journal;
    engine::AnimationEventReceiver::Send(*model, ClipEvent("PlaySound", "Pick"));
    EXPECT_TRUE(journal->notes.empty());
}

TEST_F(AnimationEventTest, WithoutALiveTargetEventsAreSwallowed) {
    struct Case {
        const char* what;
        bool setThenDestroy;
    };
    // The order matters: the first pass needs a target that was never set, and the second destroys
    // the only journal.
    for (const Case& c : {Case{"never set", false}, Case{"target destroyed", true}}) {
        SCOPED_TRACE(c.what);
        if (c.setThenDestroy) {
            forwarder->sendTarget = journal;
            Node::Destroy(journal->node());
        }
        engine::AnimationEventReceiver::Send(*model, ClipEvent("ModelAnimationEvent", "Pick"));
        forwarder->ModelAnimationEvent("Drop");
        // After the destroy the reference reads as null although the object has not yet been
        // freed, which is how the forwarder can tell that its target is gone.
        EXPECT_EQ(forwarder->sendTarget.Get(), nullptr);
    }
    EXPECT_TRUE(journal->notes.empty());  // still readable: freed only at the end of the frame
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace game
