/*
 * Records lifecycle calls as text and compares them with the exact sequence expected from adding,
 * enabling, moving and destroying behaviours. The recorders write to one global journal, which the
 * fixture points at its own log, and tests call Take to drop the setup entries before the part
 * they check. Awake and OnEnable run at once when a behaviour becomes active, while Start waits
 * for the next frame. The later tests change the set of behaviours in the middle of a pass and
 * check who still gets a turn, in creation order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"

using namespace engine;

namespace {

// Set only while a fixture test runs. The recorders check it for null, because behaviours still
// alive when the engine goes down may be called after TearDown has cleared it.
std::vector<std::string>* journal = nullptr;

// Records every lifecycle call as "<name>.<step>".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the entry for Update is written, so the calls it sets off are listed after
        // the "Update" that caused them.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    std::function<void()> onUpdate;

private:
    void Note(const char* step) {
        if (journal) journal->push_back(id_ + "." + step);
    }
    std::string id_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    // Returns the entries so far and leaves the log empty, so a following Take sees only newer
    // ones. A bare call serves to throw away setup entries.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
    // Declared after the log, so it is destroyed before it.
    Engine engine;
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, AddToActiveNodeRunsAwakeAndEnableAtOnceAndStartsInTheNextFrame) {
    Node* n = Node::Create("a");
    n->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Steps{"a.Awake", "a.OnEnable"}));
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (Steps{"a.Start", "a.Update", "a.LateUpdate"}));
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveNodeDefersAwakeUntilFirstActivation) {
    Node* n = Node::Create("a");
    n->SetActive(false);
    n->AddComponent<Recorder>("a");
    engine.Step(0.1f);
    EXPECT_TRUE(Take().empty());
    n->SetActive(true);
    // Only the first activation wakes the behaviour. Switching the node off and on again gives
    // OnDisable and OnEnable without a second Awake.
    EXPECT_EQ(Take(), (Steps{"a.Awake", "a.OnEnable"}));
    n->SetActive(false);
    n->SetActive(true);
    EXPECT_EQ(Take(), (Steps{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ParentActivationReachesChildrenInOrder) {
    Node* root = Node::Create("root");
    root->SetActive(false);
    Node* c1 = Node::Create("c1", root);
    Node* c2 = Node::Create("c2", root);
    // Switched off by its own flag, unlike its siblings, which are inactive only through the root.
    // Activating the root therefore does not reach it, and its recorder stays silent.
    Node::Create("off", root)->SetActive(false);
    root->AddComponent<Recorder>("root");
    c1->AddComponent<Recorder>("c1");
    c2->AddComponent<Recorder>("c2");
    root->Find("off")->AddComponent<Recorder>("off");
    EXPECT_FALSE(c1->activeInHierarchy());
    EXPECT_TRUE(c1->activeSelf());
    root->SetActive(true);
    // Parents go before children, and each behaviour gets Awake and OnEnable together before the
    // walk moves on to the next node.
    EXPECT_EQ(Take(), (Steps{"root.Awake", "root.OnEnable", "c1.Awake", "c1.OnEnable", "c2.Awake", "c2.OnEnable"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringFrameStartsNextFrameAndUpdatesInCreationOrder) {
    Node* n = Node::Create("n");
    auto* a = n->AddComponent<Recorder>("a");
    n->AddComponent<Recorder>("b");
    engine.Step(0.1f);
    Take();
    bool added = false;
    a->onUpdate = [&] {
        if (!added) {
            added = true;
            // Added in the middle of the Update pass: it wakes and is enabled on the spot, yet
            // gets neither Update nor LateUpdate in this frame because it has not started. In the
            // next frame its Start comes ahead of all updates.
            n->AddComponent<Recorder>("c");
        }
    };
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "c.Awake", "c.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    engine.Step(0.1f);
    EXPECT_EQ(Take(),
              (Steps{"c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ReenabledBehaviourKeepsItsCreationOrderPlace) {
    Node* n = Node::Create("n");
    auto* a = n->AddComponent<Recorder>("a");
    n->AddComponent<Recorder>("b");
    engine.Step(0.1f);
    // Off and on between frames without a Step in between. The behaviour must neither move behind
    // b nor be listed twice, and it does not start again.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Take();
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, StartsRunInCreationOrderWhateverOrderTheyWereEnabledIn) {
    // A behaviour destroyed before the others leaves a hole that is compacted away.
    Node::Create("gone")->AddComponent<Recorder>("gone");
    std::vector<Node*> nodes;
    for (const char* id : {"a", "b", "c", "d"}) {
        Node* n = Node::Create(id);
        n->SetActive(false);
        n->AddComponent<Recorder>(id);
        nodes.push_back(n);
    }
    Node::Destroy(engine.FindNode("gone"));
    engine.Step(0.1f);
    Take();
    // Enables c, a, d and b in that order, while the expected starts still run a, b, c, d.
    for (int i : {2, 0, 3, 1}) nodes[i]->SetActive(true);
    Take();
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (Steps{"a.Start", "b.Start", "c.Start", "d.Start", "a.Update", "b.Update", "c.Update", "d.Update",
                             "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBeforeFirstFrameStartsOnlyWhenEnabled) {
    Node* n = Node::Create("n");
    auto* a = n->AddComponent<Recorder>("a");
    // It was awake and enabled before, but no frame has run, so Start is still owed. It is neither
    // run while disabled nor lost, and comes in the first frame after enabling.
    a->SetEnabled(false);
    Take();
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (Steps{}));
    a->SetEnabled(true);
    EXPECT_EQ(Take(), (Steps{"a.OnEnable"}));
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (Steps{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDisablesThenDestroysChildrenAndKeepsMemoryUntilFrameEnd) {
    Node* root = Node::Create("root");
    Node* child = Node::Create("child", root);
    root->AddComponent<Recorder>("root");
    auto* c = child->AddComponent<Recorder>("child");
    // Watches the behaviour without keeping it alive. It turns empty as soon as the behaviour is
    // destroyed, even though the memory is still there.
    Weak<Recorder> weak(c);
    Take();
    Node::Destroy(root);
    // The two halves run in opposite directions: disabling goes from the root down, and OnDestroy
    // then reaches the child before its parent.
    EXPECT_EQ(Take(), (Steps{"root.OnDisable", "child.OnDisable", "child.OnDestroy", "root.OnDestroy"}));
    EXPECT_FALSE(c->IsAlive());  // still readable inside the frame
    EXPECT_FALSE(weak);
    EXPECT_EQ(engine.rootCount(), 0u);
    EXPECT_EQ(engine.BehaviourCount(), 0u);
    // This frame releases the memory. The empty journal afterwards shows that freeing sends no
    // further calls.
    engine.Step(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyingALaterBehaviourDuringUpdateSkipsIt) {
    Node* n = Node::Create("n");
    auto* a = n->AddComponent<Recorder>("a");
    Node* other = Node::Create("other");
    other->AddComponent<Recorder>("b");
    engine.Step(0.1f);
    // At this point b is still waiting for its turn in the same pass. It gets its disable and
    // destroy calls inside a's Update and then no Update or LateUpdate.
    a->onUpdate = [&] { Node::Destroy(other); };
    Take();
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, NeverAwokenComponentGetsNoDestroyCall) {
    Node* n = Node::Create("n");
    n->SetActive(false);
    n->AddComponent<Recorder>("a");
    Node::Destroy(n);
    // OnDestroy pairs with Awake and OnDisable with OnEnable; a behaviour that had neither gets
    // neither.
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveBehaviours) {
    Node* n = Node::Create("n");
    n->AddComponent<Recorder>("a");
    Node* off = Node::Create("off");
    off->AddComponent<Recorder>("off");
    off->SetActive(false);
    Take();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(true);  // no second notice
    engine.SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Steps{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentRootsOnly) {
    Node* keep = Node::Create("keep");
    Node* child = Node::Create("child", keep);
    keep->AddComponent<Recorder>("keep");
    Node::Create("drop")->AddComponent<Recorder>("drop");
    Node* movedUp = Node::Create("movedUp", child);
    // Sits two levels below the persistent root. Marking it persistent detaches it and makes it a
    // root itself, as the null parent shows.
    movedUp->DontDestroyOnLoad();
    EXPECT_EQ(movedUp->parent(), nullptr);
    keep->DontDestroyOnLoad();
    Take();
    engine.LoadScene([](Engine& e) { Node::Create(e, "fresh"); });
    // Only the node left unmarked is torn down. The behaviour on keep gets no call at all, so
    // surviving a load does not look like being disabled and enabled again.
    EXPECT_EQ(Take(), (Steps{"drop.OnDisable", "drop.OnDestroy"}));
    EXPECT_NE(engine.FindNode("keep"), nullptr);
    EXPECT_NE(engine.FindNode("movedUp"), nullptr);
    EXPECT_NE(engine.FindNode("fresh"), nullptr);
    EXPECT_EQ(engine.FindNode("drop"), nullptr);
}

}  // namespace

namespace {

class FixedCounter : public Behaviour {
public:
    void FixedUpdate() override { ++fixed; }
    int fixed = 0;
};

class LateOnly : public Behaviour {
public:
    void LateUpdate() override { ++late; }
    int late = 0;
};

}  // namespace

TEST_F(LifecycleTest, FrameStepsReachOnlyTheBehavioursThatOverrideThem) {
    Node* n = Node::Create("n");
    auto* fixed = n->AddComponent<FixedCounter>();
    auto* late = n->AddComponent<LateOnly>();
    engine.Step(0.05f);  // starts; 0.05 s holds two fixed steps of 0.02 s
    // Time left over carries on: 0.05 s runs two steps and keeps 0.01 s, so the next 0.05 s makes
    // 0.06 s and runs three.
    EXPECT_EQ(fixed->fixed, 2);
    EXPECT_EQ(late->late, 1);
    engine.Step(0.05f);  // 0.10 s in all: five steps so far
    EXPECT_EQ(fixed->fixed, 5);
    EXPECT_EQ(late->late, 2);
    // Skipping steps a behaviour lacks must not lose the ones it has after a pause in running.
    late->SetEnabled(false);
    engine.Step(0.05f);
    EXPECT_EQ(late->late, 2);
    late->SetEnabled(true);
    engine.Step(0.05f);
    EXPECT_EQ(late->late, 3);
}

namespace {

// Moves its node to the scene root while waking, as persistent managers do.
class LeavesOnAwake : public Behaviour {
public:
    // Changes the parent's list of children while the parent is still going through it to activate
    // them.
    void Awake() override { node()->DontDestroyOnLoad(); }
};

}  // namespace

TEST_F(LifecycleTest, ANodeThatLeavesItsParentWhileWakingDoesNotHideItsNextSibling) {
    Node* scene = Node::Create("scene");
    scene->SetActive(false);
    Node::Create("manager", scene)->AddComponent<LeavesOnAwake>();
    Node* camera = Node::Create("camera", scene);
    camera->AddComponent<Recorder>("camera");
    Take();
    // The manager leaves during this call, and the camera moves up into its place. A walk that
    // counted on by index over the changed list would pass over the camera and leave it asleep.
    scene->SetActive(true);
    EXPECT_TRUE(camera->activeInHierarchy());
    EXPECT_EQ(Take(), (Steps{"camera.Awake", "camera.OnEnable"}));
    EXPECT_EQ(engine.FindNode("manager")->parent(), nullptr);
}

// The frame's step lists: who runs in a pass when behaviours come and go during it.
namespace {

class LateRecorder : public Behaviour {
public:
    explicit LateRecorder(std::string id) : id_(std::move(id)) {}
    void LateUpdate() override {
        if (journal) journal->push_back(id_ + ".LateUpdate");
    }

private:
    std::string id_;
};

class FixedRecorder : public Behaviour {
public:
    explicit FixedRecorder(std::string id) : id_(std::move(id)) {}
    void FixedUpdate() override {
        if (journal) journal->push_back(id_ + ".FixedUpdate");
        // Lets a test change other behaviours between two turns of the same fixed step.
        if (onFixedUpdate) onFixedUpdate();
    }
    std::function<void()> onFixedUpdate;

private:
    std::string id_;
};

class QuitRecorder : public Behaviour {
public:
    explicit QuitRecorder(std::string id) : id_(std::move(id)) {}
    void OnApplicationQuit() override {
        if (journal) journal->push_back(id_ + ".Quit");
    }

private:
    std::string id_;
};

// Runs `action` in the first Update after it is set, then no more.
void Once(Recorder* r, std::function<void()> action) {
    // The flag is kept inside the closure, which is why the lambda has to be mutable. The closure
    // stays installed after its one run and only returns early from then on.
    r->onUpdate = [done = false, action = std::move(action)]() mutable {
        if (std::exchange(done, true)) return;
        action();
    };
}

}  // namespace

class StepListTest : public LifecycleTest {
protected:
    // One started recorder per id, each on a node of its own, in creation order.
    std::vector<Recorder*> Make(std::initializer_list<const char*> ids) {
        std::vector<Recorder*> made;
        for (const char* id : ids) made.push_back(Node::Create(id)->AddComponent<Recorder>(id));
        // Gets the Start calls out of the way. Their entries are dropped together with those of
        // Awake, so the tests built on this see only updates and the changes they make themselves.
        engine.Step(0.01f);
        Take();
        return made;
    }
};

TEST_F(StepListTest, EnablingDuringAPassRunsALaterBehaviourInThatPassAndAnEarlierOneFromTheNextStep) {
    auto r = Make({"early", "actor", "later"});
    r[0]->SetEnabled(false);
    r[2]->SetEnabled(false);
    engine.Step(0.01f);  // both leave the lists between passes
    Take();
    Once(r[1], [&] {
        // The pass stands at actor, so the place of early is already behind it and that of later
        // still ahead. In this frame early therefore gets only LateUpdate, while later gets both.
        r[0]->SetEnabled(true);
        r[2]->SetEnabled(true);
    });
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"actor.Update", "early.OnEnable", "later.OnEnable", "later.Update", "early.LateUpdate",
                             "actor.LateUpdate", "later.LateUpdate"}));
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"early.Update", "actor.Update", "later.Update", "early.LateUpdate", "actor.LateUpdate",
                             "later.LateUpdate"}));
}

TEST_F(StepListTest, DisablingOrDestroyingDuringAPassStopsTheBehaviourAtOnce) {
    auto r = Make({"early", "actor", "off", "gone", "last"});
    Once(r[1], [&] {
        // Already updated in this frame, but being disabled now still costs it the LateUpdate of
        // the same frame.
        r[0]->SetEnabled(false);
        r[2]->SetEnabled(false);
        Node::Destroy(r[3]->node());
    });
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"early.Update", "actor.Update", "early.OnDisable", "off.OnDisable", "gone.OnDisable",
                             "gone.OnDestroy", "last.Update", "actor.LateUpdate", "last.LateUpdate"}));
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"actor.Update", "last.Update", "actor.LateUpdate", "last.LateUpdate"}));
}

TEST_F(StepListTest, ABehaviourDestroyingItselfInUpdateGetsNoLateUpdateAndTheNextOneStillRuns) {
    auto r = Make({"a", "self", "b"});
    // The closure being run belongs to the behaviour it destroys. This works because destroyed
    // objects keep their memory until the end of the frame, so the call can return normally.
    Once(r[1], [&] { Node::Destroy(r[1]->node()); });
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "self.Update", "self.OnDisable", "self.OnDestroy", "b.Update", "a.LateUpdate",
                             "b.LateUpdate"}));
    EXPECT_EQ(engine.BehaviourCount(), 2u);
}

TEST_F(StepListTest, DisabledAndReenabledWithinAPassKeepsItsPlaceAndRunsOnce) {
    auto r = Make({"a", "b", "c"});
    // A later one comes back before its turn and runs; an earlier one has had its turn.
    Once(r[1], [&] {
        r[2]->SetEnabled(false);
        r[2]->SetEnabled(true);
        // Switches the whole node rather than the behaviour. Although a is enabled again, its turn
        // has passed, so it must not update a second time in this pass.
        r[0]->node()->SetActive(false);
        r[0]->node()->SetActive(true);
    });
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "b.Update", "c.OnDisable", "c.OnEnable", "a.OnDisable", "a.OnEnable",
                             "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(StepListTest, ReactivatedBehavioursKeepTheirCreationOrderAmongNewerOnes) {
    auto r = Make({"a", "b", "c", "d"});
    r[0]->node()->SetActive(false);
    r[2]->node()->SetActive(false);
    // A full frame with both switched off lets them drop out of the step lists, so coming back
    // means being put in again at the right place.
    engine.Step(0.01f);
    Node::Create("e")->AddComponent<Recorder>("e");
    engine.Step(0.01f);
    Take();
    // Back in the reverse order, after a newer one joined.
    r[2]->node()->SetActive(true);
    r[0]->node()->SetActive(true);
    Take();
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "b.Update", "c.Update", "d.Update", "e.Update", "a.LateUpdate", "b.LateUpdate",
                             "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
}

TEST_F(StepListTest, ABehaviourEnabledAndDestroyedBetweenFramesNeverRuns) {
    auto r = Make({"a", "b"});
    r[1]->SetEnabled(false);
    engine.Step(0.01f);
    // Enabled again but destroyed before any frame could take it up, so a note that it is waiting
    // to join must not outlive it.
    r[1]->SetEnabled(true);
    Node::Destroy(r[1]->node());
    Take();
    engine.Step(0.01f);
    // A second frame shows that nothing about b turns up late, once the first one has freed its
    // memory.
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Steps{"a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(StepListTest, BehavioursOverridingOneStepRunInCreationOrderWithTheOthers) {
    Node* n = Node::Create("n");
    n->AddComponent<Recorder>("r1");
    n->AddComponent<LateRecorder>("late");
    n->AddComponent<FixedRecorder>("fixed");
    n->AddComponent<Recorder>("r2");
    n->AddComponent<FixedRecorder>("fixed2");
    engine.Step(0.01f);  // no fixed step yet: 0.02 s each
    Take();
    // The two frames together make 0.02 s, which is just enough for one fixed step.
    engine.Step(0.01f);
    // Each pass lists only the behaviours that override its step, so late and fixed are missing
    // from Update. Where kinds mix, creation order holds: late runs between r1 and r2.
    EXPECT_EQ(Take(), (Steps{"fixed.FixedUpdate", "fixed2.FixedUpdate", "r1.Update", "r2.Update", "r1.LateUpdate",
                             "late.LateUpdate", "r2.LateUpdate"}));
}

TEST_F(StepListTest, AChangeDuringAFixedStepHoldsForTheNextFixedStepOfTheSameFrame) {
    Node* n = Node::Create("n");
    auto* first = n->AddComponent<FixedRecorder>("first");
    auto* second = n->AddComponent<FixedRecorder>("second");
    engine.Step(0.01f);
    Take();
    int steps = 0;
    first->onFixedUpdate = [&] {
        // Off for the rest of the first step; back in the second, where its turn is ahead.
        if (++steps == 1) second->SetEnabled(false);
        // The counter covers the whole frame, so this happens in its second fixed step. Since
        // first runs ahead of second, second gets its turn in that very step and again in the
        // third: two runs against three for first.
        if (steps == 2) second->SetEnabled(true);
    };
    engine.Step(0.06f);  // three fixed steps of 0.02 s (0.07 s in all)
    EXPECT_EQ(Take(), (Steps{"first.FixedUpdate", "first.FixedUpdate", "second.FixedUpdate", "first.FixedUpdate",
                             "second.FixedUpdate"}));
}

TEST_F(StepListTest, QuitReachesAwokenBehavioursInCreationOrderAfterOthersWereDestroyed) {
    std::vector<Node*> nodes;
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        nodes.push_back(Node::Create(id));
        nodes.back()->AddComponent<QuitRecorder>(id);
    }
    engine.Step(0.01f);
    // Destroys b, c, e and f, which are half of the eight and lie between survivors, so the
    // remaining ones have to close up without changing order.
    for (int i : {1, 2, 4, 5}) Node::Destroy(nodes[i]);  // enough for the list to be compacted
    engine.Step(0.01f);
    // By now g has moved within the list. Taking it out depends on its place being known after the
    // move; a stale one could remove a neighbour such as h.
    Node::Destroy(nodes[6]);  // found again after the compaction
    EXPECT_EQ(engine.BehaviourCount(), 3u);
    // Being inactive does not matter for quitting: d was awake once, so it is still told.
    nodes[3]->SetActive(false);
    Take();
    engine.Quit();
    EXPECT_EQ(Take(), (Steps{"a.Quit", "d.Quit", "h.Quit"}));
}
