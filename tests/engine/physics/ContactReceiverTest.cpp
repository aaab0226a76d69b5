/*
 * Delivers contact notices by hand, without a physics simulation, and checks who hears what. A
 * crate with a box and a ball with a sphere each carry a journal that writes down the notices it
 * gets. One delivery for a pair of colliders should reach both nodes, each being told about the
 * other. Whether it arrives as a trigger or a collision depends on the trigger flags of the two
 * colliders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Notes every notice as "<what> <other node>".
class ContactJournal : public Behaviour, public ContactReceiver {
public:
    std::vector<std::string> notes;
    // Holds copies, so the records can still be read after the delivery that made them has
    // returned.
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }

private:
    // Trigger notices carry just the other collider, so its node gives the name.
    void Note(const char* what, const Collider& other) {
        notes.push_back(std::string(what) + " " + other.node()->name());
    }
    // A collision names the other node itself, and its record is kept as well for checks on the
    // contact points.
    void Note(const char* what, const Collision& c) {
        notes.push_back(std::string(what) + " " + c.node->name());
        collisions.push_back(c);
    }
};

// Hears only the trigger entries; the other notices keep their empty defaults.
class EnterOnly : public Behaviour, public ContactReceiver {
public:
    int entered = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
};

// Sets up one pair that can touch. Both colliders start with their default flags, and each test
// sets the ones it depends on.
class ContactReceiverTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the nodes and their components go while
    // the engine still exists.
    ~ContactReceiverTest() override { engine.DestroyAll(); }

    // Must stay above the pointers below, since members are set up in order of declaration and the
    // nodes are created in this engine.
    Engine engine;
    Node* crate = Node::Create(engine, "Crate");
    Node* ball = Node::Create(engine, "Ball");
    BoxCollider* box = crate->AddComponent<BoxCollider>();
    SphereCollider* sphere = ball->AddComponent<SphereCollider>();
    ContactJournal* crateJournal = crate->AddComponent<ContactJournal>();
    ContactJournal* ballJournal = ball->AddComponent<ContactJournal>();
};

TEST_F(ContactReceiverTest, BothSidesHearEachPhaseWithTheOtherCollider) {
    struct Case {
        bool boxIsTrigger, sphereIsTrigger;
        const char* kind;
    };
    // One trigger in the pair is enough to make the notice a trigger for both sides. Only two
    // solid colliders give a collision.
    for (const Case& c : {Case{true, false, "Trigger"}, Case{false, true, "Trigger"}, Case{true, true, "Trigger"},
                          Case{false, false, "Collision"}}) {
        SCOPED_TRACE(testing::Message() << c.boxIsTrigger << c.sphereIsTrigger);
        box->isTrigger = c.boxIsTrigger;
        sphere->isTrigger = c.sphereIsTrigger;
        // The journals live through all the cases, so the notes of the previous one have to go
        // first.
        crateJournal->notes.clear();
        ballJournal->notes.clear();
        for (ContactPhase phase : {ContactPhase::Enter, ContactPhase::Stay, ContactPhase::Exit})
            ContactReceiver::Deliver(phase, *box, *sphere);
        const std::string k = c.kind;
        // Comparing the whole list also proves that no notice came twice and that none of the
        // other kind slipped in.
        EXPECT_EQ(crateJournal->notes, (std::vector<std::string>{k + "Enter Ball", k + "Stay Ball", k + "Exit Ball"}));
        EXPECT_EQ(ballJournal->notes,
                  (std::vector<std::string>{k + "Enter Crate", k + "Stay Crate", k + "Exit Crate"}));
    }
}

TEST_F(ContactReceiverTest, ACollisionRecordIsSeenFromEachSide) {
    ContactPoint p;
    p.point = {1, 0, 0};
    p.normal = {-1, 0, 0};
    p.separation = -0.1f;
    // The point and the velocity are given as the first collider, the box, sees them. The crate
    // gets them unchanged, while the ball gets a mirrored record.
    ContactReceiver::Deliver(ContactPhase::Enter, *box, *sphere, {p}, {0, 0, 2});

    ASSERT_EQ(crateJournal->collisions.size(), 1u);
    const Collision& seenByCrate = crateJournal->collisions[0];
    EXPECT_EQ(seenByCrate.collider, sphere);
    EXPECT_EQ(seenByCrate.node, ball);
    EXPECT_EQ(seenByCrate.relativeVelocity, (Vector3{0, 0, 2}));
    ASSERT_EQ(seenByCrate.contacts.size(), 1u);
    // The point was passed without colliders, so the delivery has filled in both of them.
    EXPECT_EQ(seenByCrate.contacts[0].thisCollider, box);
    EXPECT_EQ(seenByCrate.contacts[0].otherCollider, sphere);
    EXPECT_EQ(seenByCrate.contacts[0].normal, (Vector3{-1, 0, 0}));
    EXPECT_FLOAT_EQ(seenByCrate.contacts[0].separation, -0.1f);

    ASSERT_EQ(ballJournal->collisions.size(), 1u);
    const Collision& seenByBall = ballJournal->collisions[0];
    EXPECT_EQ(seenByBall.collider, box);
    EXPECT_EQ(seenByBall.node, crate);
    // Seen from the ball the velocity turns round, as does the normal below. The place of the
    // contact is the same for both sides.
    EXPECT_EQ(seenByBall.relativeVelocity, (Vector3{0, 0, -2}));
    ASSERT_EQ(seenByBall.contacts.size(), 1u);
    EXPECT_EQ(seenByBall.contacts[0].thisCollider, sphere);
    EXPECT_EQ(seenByBall.contacts[0].normal, (Vector3{1, 0, 0}));
    EXPECT_EQ(seenByBall.contacts[0].point, (Vector3{1, 0, 0}));
}

TEST_F(ContactReceiverTest, EveryReceiverOnTheNodeHearsInComponentOrderAndDefaultsStayQuiet) {
    auto* second = crate->AddComponent<EnterOnly>();
    box->isTrigger = true;
    // Sends to one node only and returns how many receivers on it were called, here the journal
    // and the second component. The ball's journal stays empty for that reason.
    EXPECT_EQ(ContactReceiver::SendTrigger(*crate, ContactPhase::Enter, *sphere), 2);
    EXPECT_EQ(second->entered, 1);
    EXPECT_EQ(ContactReceiver::SendTrigger(*crate, ContactPhase::Exit, *sphere), 2);  // heard, default does nothing
    EXPECT_EQ(second->entered, 1);
    EXPECT_EQ(crateJournal->notes, (std::vector<std::string>{"TriggerEnter Ball", "TriggerExit Ball"}));
    EXPECT_EQ(ballJournal->notes, std::vector<std::string>{});
}

TEST_F(ContactReceiverTest, DestroyedReceiversAndCollidersHearNothing) {
    // Removes only the ball's journal. Its sphere still takes part, so the crate hears of the
    // contact as before.
    Node::Destroy(ballJournal);
    box->isTrigger = true;
    ContactReceiver::Deliver(ContactPhase::Enter, *box, *sphere);
    EXPECT_EQ(crateJournal->notes, (std::vector<std::string>{"TriggerEnter Ball"}));

    crateJournal->notes.clear();
    Node::Destroy(sphere);
    // With one collider of the pair destroyed, the whole notice is dropped, even for the crate,
    // whose journal and box are still there.
    ContactReceiver::Deliver(ContactPhase::Stay, *box, *sphere);
    EXPECT_TRUE(crateJournal->notes.empty());
}

}  // namespace
