/*
 * Checks that a component beside a collider passes the six trigger and collision notices on to its
 * sendTarget. ContactReceiver delivers each notice to the gate, the forwarder calls the matching
 * operation on the journal, and the journal notes the operation, the other collider's node and the
 * gate's own node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Node.h"
#include "game/scene/ColliderEvent.h"
#include "game/scene/ForwarderTestSupport.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::ContactPhase;
using engine::ContactReceiver;
using engine::Node;

class ColliderEventTest : public test::GameTest {
protected:
    // The box's isTrigger flag decides whether a delivered phase arrives as a trigger or a
    // collision notice, so three phases under each setting make six. The box is left as a solid
    // collider.
    void AllSixNotices() {
        box->isTrigger = true;
        for (ContactPhase phase : {ContactPhase::Enter, ContactPhase::Stay, ContactPhase::Exit})
            ContactReceiver::Deliver(phase, *box, *sphere);
        box->isTrigger = false;
        for (ContactPhase phase : {ContactPhase::Enter, ContactPhase::Stay, ContactPhase::Exit})
            ContactReceiver::Deliver(phase, *box, *sphere);
    }

    // These initializers run in declaration order, so the gate must stay above the components
    // added to it.
    Node* gate = Node::Create("Gate");
    engine::BoxCollider* box = gate->AddComponent<engine::BoxCollider>();
    ColliderEvent* forwarder = gate->AddComponent<ColliderEvent>();
    engine::SphereCollider* sphere = Node::Create("Worker")->AddComponent<engine::SphereCollider>();
    test::ForwardJournal* journal = Node::Create("Owner")->AddComponent<test::ForwardJournal>();
};

TEST_F(ColliderEventTest, EachContactNoticeReachesTheOperationOfTheSameName) {
    forwarder->sendTarget = journal;
    AllSixNotices();
    EXPECT_EQ(journal->notes, (std::vector<std::string>{"TriggerEnter Worker Gate", "TriggerStay Worker Gate",
                                                        "TriggerExit Worker Gate", "CollisionEnter Worker Gate",
                                                        "CollisionStay Worker Gate", "CollisionExit Worker Gate"}));
    // The notes hold only names; this checks that the very collider object was handed over.
    for (engine::Collider* other : journal->others) EXPECT_EQ(other, sphere);
}

TEST_F(ColliderEventTest, WithoutALiveTargetNoticesAreSwallowed) {
    // This first round runs with no target set, the second with a destroyed one.
    AllSixNotices();
    forwarder->sendTarget = journal;
    Node::Destroy(journal);
    AllSixNotices();
    EXPECT_EQ(forwarder->sendTarget.Get(), nullptr);
    // No frame is stepped after the destroy, so the journal can still be read here.
    EXPECT_TRUE(journal->notes.empty());
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace game
