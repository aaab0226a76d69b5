/*
 * Drives an Animator through engine steps with hand-built and file-loaded controllers, and checks
 * the state it is in, what its state behaviours are told and what is logged. The usual path is
 * that Workers builds a three-state controller, the test adjusts it, Make hands it to an Animator
 * on a fresh node, and engine.Step moves it on. Parameter changes and Play reach the current state
 * at the next step, so a check made straight after one still sees the old state. The Recorders of
 * a controller share the fixture's journal, which therefore shows the order of notices across
 * states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

/// Writes every notice of its state to a journal.
class Recorder : public StateMachineBehaviour {
public:
    // A Recorder made this way has no journal, so its notes are dropped while its update count
    // still works.
    Recorder() = default;
    Recorder(std::shared_ptr<Journal> journal, std::string label)
        : journal(std::move(journal)), label(std::move(label)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Note("enter " + info.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Note("exit " + info.name); }
    // Updates are counted, not journalled, so the journal holds just the enter and exit notices
    // and can be compared whole, however many steps a test takes.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void Note(const std::string& text) {
        if (journal) journal->push_back(text);
    }
    std::shared_ptr<Journal> journal;
    std::string label;
    int updates = 0;
};

/// The game's kind of state behaviour: a tag and whether its state was left.
class TaggedState : public StateMachineBehaviour {
public:
    std::string tag;
    // Starts true, so a state that was not entered yet reads the same as one that was left.
    // OnStateEnter clears it and OnStateExit sets it again.
    bool isExit = true;
    int weight = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { isExit = false; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { isExit = true; }
};

// Stands on the animator's own node and turns each event into one "function:parameter" string, so
// that a single vector comparison checks names, parameters and order together.
class EventListener : public Behaviour, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& e) override {
        heard.push_back(e.functionName + ":" + e.stringParameter);
    }
    std::vector<std::string> heard;
};

// Builds a transition with one condition and leaves its source state at the default, which the
// tests rely on to mean "from whichever state is current". A transition that must start in one
// state sets from itself, as tired and back do below.
AnimatorTransitionDef AnyTo(const std::string& to, AnimatorConditionMode mode, float threshold,
                            const std::string& parameter = "AnimatorState") {
    AnimatorTransitionDef t;
    t.to = to;
    t.conditions.push_back({parameter, mode, threshold});
    return t;
}

// Holds what the animator tests share. GoogleTest makes a new fixture object for each test, so the
// engine, the journal and the log sink start fresh every time, while the Log they report to is
// shared by the whole process.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<MemoryLogSink>();
        Log::AddSink(log);
    }
    // Takes out just the sink that SetUp added. Left in place, it would go on collecting the lines
    // of later tests.
    void TearDown() override { Log::RemoveSink(log); }

    // Idle 0, Run 1, Work 2 on the integer "AnimatorState", each with a Recorder.
    std::shared_ptr<AnimatorController> Workers() {
        // The controller is returned non-const so that a test can change its states and
        // transitions first. Make takes it as a pointer to const, so such edits belong before that
        // call.
        auto c = std::make_shared<AnimatorController>();
        c->name = "Workers";
        // The last value of each entry is the parameter's default. AnimatorState starts at 0,
        // which satisfies the Idle transition from the first step on.
        c->parameters = {{"AnimatorState", AnimatorControllerParameterType::Int, 0},
                         {"Jump", AnimatorControllerParameterType::Trigger, 0},
                         {"Tired", AnimatorControllerParameterType::Bool, 0},
                         {"Pace", AnimatorControllerParameterType::Float, 0}};
        for (const char* name : {"Idle", "Run", "Work"}) {
            AnimatorStateDef s;
            s.name = name;
            StateBehaviourSpec spec;
            // The factory captures copies of the journal pointer and the name, because it may run
            // long after this loop has ended. The Recorders it makes share ownership of the one
            // journal.
            spec.factory = [j = journal, n = std::string(name)] { return std::make_unique<Recorder>(j, n); };
            s.behaviours.push_back(spec);
            c->states.push_back(s);
        }
        // Each threshold equals the index of its target state, so setting AnimatorState to 2 asks
        // for states[2], Work. Exactly one of the three conditions holds for the values 0 to 2,
        // and none for any other value.
        c->transitions = {AnyTo("Idle", AnimatorConditionMode::Equals, 0),
                          AnyTo("Run", AnimatorConditionMode::Equals, 1),
                          AnyTo("Work", AnimatorConditionMode::Equals, 2)};
        return c;
    }
    // Gives the controller to an Animator on a new, active node. No step is run here, so the
    // animator comes back without a current state, and the first engine.Step enters one. The
    // caller gets a plain pointer and owns neither the node nor the component.
    Animator* Make(std::shared_ptr<const AnimatorController> controller) {
        Node* n = Node::Create(engine, "Worker");
        auto* a = n->AddComponent<Animator>();
        a->SetController(std::move(controller));
        return a;
    }

    Engine engine;
    std::shared_ptr<MemoryLogSink> log;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(AnimatorTest, SetIntegerMovesTheStateWithExitThenEnterNotices) {
    Animator* a = Make(Workers());
    // Having a controller is not yet being in a state: the name stays empty until the first step.
    EXPECT_EQ(a->currentStateName(), "");
    engine.Step(0.1f);
    // Workers names no default state, and the animator begins in the first one listed. The Idle
    // condition also holds on this step, yet the journal shows a single entry.
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_EQ(*journal, (Journal{"enter Idle"}));

    a->SetInteger("AnimatorState", 1);
    EXPECT_EQ(a->GetInteger("AnimatorState"), 1);
    EXPECT_EQ(a->currentStateName(), "Idle");  // taken at the animator's step
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Run");
    a->SetInteger("AnimatorState", 2);
    engine.Step(0.1f);
    a->SetInteger("AnimatorState", 2);  // the same value again: no re-entry
    engine.Step(0.1f);
    // Four steps give five notices: one enter for the first state, then an exit and enter pair for
    // each of the two real changes. The exit of the old state comes before the enter of the new
    // one.
    EXPECT_EQ(*journal, (Journal{"enter Idle", "exit Idle", "enter Run", "exit Run", "enter Work"}));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Work"));
}

TEST_F(AnimatorTest, ConditionsOfEveryKindDecide) {
    auto c = Workers();
    // A trigger is tested with If, like a Bool, and the threshold plays no part in it.
    AnimatorTransitionDef jump = AnyTo("Run", AnimatorConditionMode::If, 0, "Jump");
    AnimatorTransitionDef tired;
    tired.from = "Run";
    tired.to = "Work";
    // Both conditions must hold at once. Tired alone with Pace at 1.0 is not below 0.5 and leaves
    // the animator in Run, and Pace at 0.25 then lets it through to Work.
    tired.conditions = {{"Tired", AnimatorConditionMode::If, 0}, {"Pace", AnimatorConditionMode::Less, 0.5f}};
    // Replaces the three AnimatorState transitions. Had they stayed, AnimatorState at its default
    // 0 would keep asking for Idle and disturb the walk through Run and Work.
    c->transitions = {jump, tired, AnyTo("Idle", AnimatorConditionMode::Greater, 2.5f, "Pace")};
    Animator* a = Make(c);
    engine.Step(0.1f);
    a->SetTrigger("Jump");
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Run");
    EXPECT_FALSE(a->GetBool("Jump"));  // the transition used the trigger up
    a->SetBool("Tired", true);
    a->SetFloat("Pace", 1.0f);
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Run");  // not slow enough yet
    a->SetFloat("Pace", 0.25f);
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Work");
    // 3.0 exceeds the threshold of 2.5, and this transition has no fixed source state, so it
    // applies in Work as well.
    a->SetFloat("Pace", 3.0f);
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a->GetFloat("Pace"), 3.0f);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToPlayThrough) {
    auto c = Workers();
    c->states[1].length = 0.5f;
    c->states[1].loop = false;
    AnimatorTransitionDef back;
    back.from = "Run";
    back.to = "Idle";
    back.hasExitTime = true;
    back.exitTime = 1;
    // With this as the sole transition, nothing but the exit time can end Run. The Idle transition
    // from Workers would otherwise hold from the start.
    c->transitions = {back};
    c->defaultState = "Run";
    Animator* a = Make(c);
    // Three steps make 0.375 seconds, and 0.375 / 0.5 is the 0.75 expected below, so the step that
    // enters the state also advances its time. Steps of 0.125 are exact in binary, which lets the
    // fourth land on 1.0 without a rounding error.
    for (int i = 0; i < 3; ++i) engine.Step(0.125f);
    EXPECT_EQ(a->currentStateName(), "Run");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f, 1e-5f);
    // The fourth step brings the state to 0.5 seconds, a normalized time of 1, which meets the
    // exit time within that same step.
    engine.Step(0.125f);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, SpeedScalesTheStateTime) {
    auto c = Workers();
    c->states[0].length = 2;
    c->states[0].speed = 2;
    Animator* a = Make(c);
    a->speed = 0.5f;
    // Four steps make 1 second, scaled by the state's speed 2 and the animator's speed 0.5 to 1
    // second of state time, which is half of the length 2. The Idle condition holds throughout, so
    // the result also depends on it not restarting the state.
    for (int i = 0; i < 4; ++i) engine.Step(0.25f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, PlaySwitchesAtTheNextStepAndRefusesUnknownStates) {
    Animator* a = Make(Workers());
    engine.Step(0.1f);
    EXPECT_TRUE(a->Play("Work"));
    EXPECT_EQ(a->currentStateName(), "Idle");
    // This one step makes the requested switch and then the transition out of it, which is why the
    // journal gains four notices at once.
    engine.Step(0.1f);
    // Play leaves the parameter alone: the Idle transition takes the animator straight back.
    EXPECT_EQ(*journal, (Journal{"enter Idle", "exit Idle", "enter Work", "exit Work", "enter Idle"}));
    // The refusal is immediate: Play returns false and logs at the call, without waiting for a
    // step.
    EXPECT_FALSE(a->Play("Dance"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Animator.Play(\"Dance\"): no such state in Workers"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreRefusedWithAWarning) {
    Animator* a = Make(Workers());
    a->SetInteger("Speed", 3);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Animator.SetInteger(\"Speed\"): no such parameter in Workers"));
    // The name exists but its type does not match, which earns a different warning from an unknown
    // name. The value must stay untouched, so Tired still reads false.
    a->SetInteger("Tired", 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Animator.SetInteger(\"Tired\"): the parameter is a Bool"));
    EXPECT_FALSE(a->GetBool("Tired"));
    // Reading an unknown name answers 0, the same as a real parameter at 0; HasParameter is what
    // tells the two apart.
    EXPECT_EQ(a->GetInteger("Nothing"), 0);
    EXPECT_TRUE(a->HasParameter("Pace"));
    EXPECT_FALSE(a->HasParameter("Speed"));
}

TEST_F(AnimatorTest, ParametersSetWhileInactiveAreKept) {
    Animator* a = Make(Workers());
    engine.Step(0.1f);
    a->node()->SetActive(false);
    a->SetInteger("AnimatorState", 2);
    // An inactive node's animator is not stepped, so the condition for Work already holds but is
    // not acted on until the node is active again.
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->node()->SetActive(true);
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Work");
    EXPECT_EQ(a->GetInteger("AnimatorState"), 2);
}

TEST_F(AnimatorTest, StateBehavioursHearUpdatesOnlyWhileTheirStateIsCurrent) {
    Animator* a = Make(Workers());
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    auto recorders = a->GetBehaviours<Recorder>();
    ASSERT_EQ(recorders.size(), 3u);
    // Three steps give three updates, so the step that enters Idle counts as one too. The
    // recorders come in the order of the states, which makes index 0 Idle and index 1 Run.
    EXPECT_EQ(recorders[0]->updates, 3);
    EXPECT_EQ(recorders[1]->updates, 0);
}

TEST_F(AnimatorTest, StateEventsReachTheNodesReceiversEveryLoop) {
    auto c = Workers();
    c->states[0].length = 1;
    c->states[0].events = {{0.0f, "ModelAnimationEvent", "start"}, {0.5f, "ModelAnimationEvent", "step"}};
    Animator* a = Make(c);
    auto* listener = a->node()->AddComponent<EventListener>();
    // Eight steps of 0.25 cover 2 seconds of a state one second long. The start event is heard at
    // 0, 1 and 2 and the step event at 0.5 and 1.5, so the fifth entry already belongs to the
    // third play, whose beginning the last step reaches exactly.
    for (int i = 0; i < 8; ++i) engine.Step(0.25f);  // two full plays
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ModelAnimationEvent:start", "ModelAnimationEvent:step",
                                                         "ModelAnimationEvent:start", "ModelAnimationEvent:step",
                                                         "ModelAnimationEvent:start"}));
}

TEST_F(AnimatorTest, ControllersLoadFromResourcesWithRegisteredStateBehaviours) {
    tpltest::TempResources resources;
    // The first tag is the number 0 although the field is a string, and the second is a quoted
    // "1". Both must arrive as text, which the checks on tags below confirm.
    resources.Write("Animations/Farmer.json", R"({
        "type": "AnimatorController",
        "parameters": [{"name": "AnimatorState", "type": "Int", "default": 1}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "behaviours": [{"type": "TaggedState", "fields": {"tag": 0, "weight": 3}}]},
            {"name": "Walk", "length": 0.8, "behaviours": [{"type": "TaggedState", "fields": {"tag": "1"}}]}
        ],
        "transitions": [
            {"from": "Any", "to": "Idle", "conditions": [{"parameter": "AnimatorState", "mode": "Equals", "threshold": 0}]},
            {"from": "Any", "to": "Walk", "conditions": [{"parameter": "AnimatorState", "mode": "Equals", "threshold": 1}]}
        ]
    })");
    // Must come before the node wakes, because the loaded file names its behaviours by type and
    // they are created through this registry.
    engine.components()
        .Register<TaggedState>("TaggedState")
        .Field("tag", &TaggedState::tag)
        .Field("isExit", &TaggedState::isExit)
        .Field("weight", &TaggedState::weight);
    Node* n = Node::Create(engine, "Farmer");
    // The node sleeps while the controller name is filled in. An animator added to an active node
    // would wake before it had a name to load.
    n->SetActive(false);
    auto* a = n->AddComponent<Animator>();
    a->controllerName = "Animations/Farmer";
    n->SetActive(true);  // wakes: the controller loads
    ASSERT_TRUE(a->runtimeAnimatorController());
    auto tags = a->GetBehaviours<TaggedState>();
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0]->tag, "0");
    EXPECT_EQ(tags[0]->weight, 3);
    EXPECT_EQ(tags[1]->tag, "1");
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Walk");  // the default value 1 leads out of Idle
    EXPECT_TRUE(tags[0]->isExit);
    // The flag began as true, so false here proves that Walk's behaviour was told of the entry.
    EXPECT_FALSE(tags[1]->isExit);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().length, 0.8f);
}

TEST_F(AnimatorTest, AnimatorsOfOneControllerShareItAndAMissingOneIsLookedForAgain) {
    tpltest::TempResources resources;
    resources.Write("Animations/Crowd.json", R"({"type": "AnimatorController", "states": [{"name": "Idle"}]})");
    // Makes an animator that finds its controller by name, setting the name while the node is
    // inactive because loading happens on waking.
    auto make = [&](const char* controller) {
        Node* n = Node::Create(engine, "Worker");
        n->SetActive(false);
        auto* a = n->AddComponent<Animator>();
        a->controllerName = controller;
        n->SetActive(true);
        return a;
    };
    Animator* first = make("Animations/Crowd");
    // A later copy gets the controller first read, not the file as it is now.
    resources.Write("Animations/Crowd.json", "not a controller");
    Animator* second = make("Animations/Crowd");
    ASSERT_TRUE(first->runtimeAnimatorController());
    // Comparing the pointers shows that both animators hold the same controller object and not two
    // equal copies.
    EXPECT_EQ(first->runtimeAnimatorController(), second->runtimeAnimatorController());
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Crowd"));

    // A controller that failed is not remembered as missing: it is read, and reported, each time.
    make("Animations/Absent");
    resources.Write("Animations/Absent.json", R"({"type": "AnimatorController", "states": [{"name": "Idle"}]})");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Animator controller \"Animations/Absent\" not found"));
    EXPECT_TRUE(make("Animations/Absent")->runtimeAnimatorController());
}

// Feeds FromJson one faulty document after another. Each must yield no controller and a problem
// that gives the file name, the place inside the document and the fault.
TEST_F(AnimatorTest, BrokenControllerFilesNameEveryProblem) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // Each document is meant to fail for the listed reason. The first transition case, for
    // example, sets hasExitTime so that its lack of conditions is not a second fault, and "lenght"
    // is misspelt on purpose to be an unknown key.
    for (const Case c : {
             Case{"[1]", "Bad.json: the document must be an object"},
             Case{R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "hasExitTime": true}]})",
                  "Bad.json: transitions[0]: no state \"B\" to enter"},
             Case{R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})",
                  "Bad.json: transitions[0]: a transition without conditions needs an exit time"},
             Case{R"({"parameters": [{"name": "On", "type": "Bool"}], "states": [{"name": "A"}],
                      "transitions": [{"to": "A", "conditions": [{"parameter": "On", "mode": "Equals"}]}]})",
                  "Bad.json: transitions[0]: the condition on \"On\" does not fit its type"},
             Case{R"({"parameters": [{"name": "X", "type": "Long"}], "states": [{"name": "A"}]})",
                  "Bad.json: parameters[0]: type \"Long\" is none of Float, Int, Bool, Trigger"},
             Case{R"({"states": [{"name": "A", "lenght": 2}]})", "Bad.json: states[0]: unknown key \"lenght\""},
             Case{R"({"states": []})", "Bad.json: states: a controller needs at least one state"},
             Case{R"({"states": 5})", "Bad.json: \"states\" must be a list"},
             Case{R"({"states": [{"name": "A", "behaviours": [1]}]})",
                  "Bad.json: states[0].behaviours[0]: must be an object"},
             Case{R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": {}}]})",
                  "Bad.json: transitions[0]: \"conditions\" must be a list"},
         }) {
        SCOPED_TRACE(c.json);
        std::vector<Problem> problems;
        EXPECT_EQ(AnimatorController::FromJson(c.json, "Bad.json", problems), nullptr);
        bool found = false;
        // Looks through the whole list for a part of the text, so a case still passes when its
        // document causes further problems or the message carries more detail.
        for (const auto& p : problems) found = found || p.ToString().find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << (problems.empty() ? "no problems" : problems.front().ToString());
    }
}

TEST_F(AnimatorTest, AMissingControllerOrBehaviourTypeIsLoggedAndTheRestWorks) {
    // Nothing is written to these resources, so the name asked for below cannot be found.
    tpltest::TempResources resources;
    Node* n = Node::Create(engine, "Lost");
    n->SetActive(false);
    auto* a = n->AddComponent<Animator>();
    a->controllerName = "Animations/Nowhere";
    n->SetActive(true);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Animator controller \"Animations/Nowhere\" not found"));
    engine.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "");

    auto c = Workers();
    // This entry has a type name and no factory, unlike those from Workers, so it has to be looked
    // up among the registered types, where it is missing.
    c->states[0].behaviours.push_back({"NoSuchBehaviour", {}, nullptr});
    Animator* b = Make(c);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "state Idle: behaviour NoSuchBehaviour: no such registered type"));
    // The entry that failed is left out, and the Recorders of the three states are still created,
    // including the one in the same state.
    EXPECT_EQ(b->GetBehaviours<Recorder>().size(), 3u);
}

}  // namespace
