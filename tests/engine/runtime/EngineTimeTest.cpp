/*
 * Drives Engine::Step with hand-picked frame lengths and checks what one frame does to time, fixed
 * steps, posted actions, frame hooks and the clock. The small behaviours and the hooks append
 * words to a shared list or bump counters, and the tests compare these with the exact order or
 * count expected. A frame runs posted actions first, then input hooks, starts, fixed steps,
 * updates, routines, late updates, end-of-frame hooks and finally draw hooks. Frame time comes
 * only from the value given to Step, so no test has to wait for real time to pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

using Strings = std::vector<std::string>;

// Binary fractions, so sums of frame times are exact.
constexpr float kDt = 0.125f;

class FixedCounter : public Behaviour {
public:
    void FixedUpdate() override { ++fixedUpdates; }
    int fixedUpdates = 0;
};

// Records the frame steps it receives.
class StepRecorder : public Behaviour {
public:
    explicit StepRecorder(Strings* log) : log_(log) {}
    void Start() override { log_->push_back("Start"); }
    void FixedUpdate() override { log_->push_back("FixedUpdate"); }
    void Update() override {
        log_->push_back("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { log_->push_back("LateUpdate"); }
    // Lets a test act from inside the Update pass. It runs after "Update" is logged, so whatever
    // it causes shows up later in the list.
    std::function<void()> onUpdate;

private:
    Strings* log_;
};

// Tells when its memory is freed, as opposed to destroyed.
class Doomed : public Behaviour {
public:
    explicit Doomed(bool* freed) : freed_(freed) {}
    // Writes through a pointer owned by the test, so the flag has to outlive the engine's last
    // reference to this object. In the phase test it is declared after the engine but is set
    // during the first frame, well before either goes away.
    ~Doomed() override { *freed_ = true; }

private:
    bool* freed_;
};

Routine EveryFrame(Strings* log) {
    for (;;) {
        // Waits before the first entry, so starting the routine logs nothing by itself. The loop
        // has no end; the routine goes on for as long as the engine keeps resuming it.
        co_await NextFrame{};
        log->push_back("routine");
    }
}

// A clock that stands still until it is told to move, so wall time cannot affect a result.
std::shared_ptr<IClock> FixedClock() { return std::make_shared<ManualClock>(0, 0); }

TEST(EngineTimeTest, FrameTimeFollowsTimeScaleAndMaximumDeltaTime) {
    struct Case {
        const char* name;
        float dt;
        float timeScale;
        float maximumDeltaTime;
        int frames;
        float deltaTime;
        double time;
    };
    // The frame length is first raised to zero if negative, then cut to maximumDeltaTime, then
    // scaled. For "long frame clamped, then scaled", 1.0 is cut to 0.25 and halved to 0.125, and
    // two such frames give a time of 0.25. Scaling first would give 0.5, cut to 0.25, which is
    // twice the expected delta.
    const Case cases[] = {
        {"unit scale", kDt, 1.0f, 1.0f / 3.0f, 4, 0.125f, 0.5},
        {"half scale", kDt, 0.5f, 1.0f / 3.0f, 4, 0.0625f, 0.25},
        {"double scale", kDt, 2.0f, 1.0f / 3.0f, 4, 0.25f, 1.0},
        {"paused", kDt, 0.0f, 1.0f / 3.0f, 4, 0.0f, 0.0},
        {"long frame clamped", 1.0f, 1.0f, 0.25f, 2, 0.25f, 0.5},
        {"long frame clamped, then scaled", 1.0f, 0.5f, 0.25f, 2, 0.125f, 0.25},
        {"negative frame counts as none", -0.5f, 1.0f, 1.0f / 3.0f, 3, 0.0f, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts time and frame count from zero, and the Time statics
        // read below then answer for it.
        Engine engine(FixedClock());
        engine.time().timeScale = c.timeScale;
        engine.time().maximumDeltaTime = c.maximumDeltaTime;
        for (int i = 0; i < c.frames; ++i) engine.Step(c.dt);
        // Mirrors the one adjustment that unscaled time does get: a negative length counts as
        // zero. Such a frame still adds to frameCount.
        const float unscaled = c.dt > 0 ? c.dt : 0.0f;
        const FrameTime& t = engine.time();
        EXPECT_FLOAT_EQ(t.deltaTime, c.deltaTime);
        EXPECT_FLOAT_EQ(t.unscaledDeltaTime, unscaled);
        EXPECT_DOUBLE_EQ(t.time, c.time);
        // Real time ignores both the scale and the clamp.
        EXPECT_DOUBLE_EQ(t.unscaledTime, unscaled * c.frames);
        EXPECT_DOUBLE_EQ(t.realtimeSinceStartup, unscaled * c.frames);
        EXPECT_EQ(t.frameCount, c.frames);
        // Game code reads the same values through Time.
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.deltaTime);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), unscaled);
        EXPECT_DOUBLE_EQ(Time::time(), c.time);
        EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), unscaled * c.frames);
        EXPECT_EQ(Time::frameCount(), c.frames);
    }
}

TEST(EngineTimeTest, DefaultMaximumDeltaTimeIsAThirdOfASecond) {
    Engine engine(FixedClock());
    engine.Step(2.0f);
    // A two-second frame is cut to a third of a second for game time, while realtimeSinceStartup
    // keeps the full two seconds.
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 1.0f / 3.0f);
    EXPECT_DOUBLE_EQ(engine.time().realtimeSinceStartup, 2.0);
}

TEST(EngineTimeTest, ScaledTimeAccumulatesEachFrameAtThatFramesScale) {
    Engine engine(FixedClock());
    engine.Step(kDt);
    engine.Step(kDt);
    // Changing the scale between frames affects the frames that follow and leaves the time already
    // gathered as it is.
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    engine.Step(kDt);
    engine.Step(kDt);
    Time::SetTimeScale(0.0f);
    engine.Step(kDt);
    // Two frames at full scale give 0.25, two at half scale give 0.0625 each, and the paused one
    // adds nothing. Multiplying the total by the latest scale would give 0 instead.
    EXPECT_DOUBLE_EQ(engine.time().time, 0.25 + 0.125);
    EXPECT_DOUBLE_EQ(engine.time().realtimeSinceStartup, 5 * 0.125);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.0f);
    EXPECT_EQ(engine.time().frameCount, 5);
}

TEST(EngineTimeTest, FixedUpdateRunsTheFixedStepsThatFitInScaledTime) {
    struct Case {
        const char* name;
        float fixedDeltaTime;
        float dt;
        float timeScale;
        std::vector<int> stepsPerFrame;
    };
    // What is left over after the last whole fixed step carries into the next frame. With frames
    // of 0.1875 and steps of 0.125, the first frame runs one step and keeps 0.0625; the second
    // then has 0.25 and runs two. In the clamped case each frame counts as a third of a second, so
    // the running totals hold 2, 5 and 8 steps, or 2, 3 and 3 a frame.
    const Case cases[] = {
        {"one and a half steps a frame", 0.125f, 0.1875f, 1.0f, {1, 2, 1, 2}},
        {"exactly one a frame", 0.125f, 0.125f, 1.0f, {1, 1, 1}},
        {"half a step a frame", 0.125f, 0.0625f, 1.0f, {0, 1, 0, 1}},
        {"scale 2 doubles them", 0.125f, 0.1875f, 2.0f, {3, 3, 3}},
        {"none while paused", 0.125f, 0.25f, 0.0f, {0, 0, 0}},
        {"a long frame is clamped first", 0.125f, 1.0f, 1.0f, {2, 3, 3}},
        {"no fixed step length, no fixed steps", 0.0f, 0.125f, 1.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(FixedClock());
        engine.time().fixedDeltaTime = c.fixedDeltaTime;
        engine.time().timeScale = c.timeScale;
        auto* counter = Node::Create("counter")->AddComponent<FixedCounter>();
        int hooks = 0;
        // Fires once for each fixed step, not once a frame, so its count has to match the total of
        // FixedUpdate calls.
        engine.AddFrameHook(FramePhase::FixedStep, [&] { ++hooks; });
        int total = 0;
        for (int expected : c.stepsPerFrame) {
            int before = counter->fixedUpdates;
            engine.Step(c.dt);
            EXPECT_EQ(counter->fixedUpdates - before, expected);
            total += expected;
        }
        EXPECT_EQ(hooks, total);
        EXPECT_DOUBLE_EQ(engine.time().fixedTime, double(total) * c.fixedDeltaTime);
        // Fixed time may lag behind scaled time by less than one step but must not run ahead of
        // it. With a step length of zero it simply stays at zero.
        EXPECT_LE(engine.time().fixedTime, engine.time().time);
    }
}

TEST(EngineTimeTest, PostedActionsFromAnotherThreadRunAtTheStartOfTheNextFrameInOrder) {
    Engine engine(FixedClock());
    Strings order;
    engine.AddFrameHook(FramePhase::Input, [&] { order.push_back("input"); });
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) engine.Post([&order, i] { order.push_back(std::to_string(i)); });
    });
    // Joining before the first Step means that all hundred actions are already waiting, so a
    // single frame has to run them all. The empty list checked next shows that Post only stores
    // the action and does not run it.
    poster.join();
    EXPECT_TRUE(order.empty());
    engine.Step(kDt);
    Strings expected;
    for (int i = 0; i < 100; ++i) expected.push_back(std::to_string(i));
    // Comes last because posted actions run ahead of the input hooks of the same frame.
    expected.push_back("input");
    EXPECT_EQ(order, expected);
    order.clear();
    engine.Step(kDt);
    EXPECT_EQ(order, (Strings{"input"}));
}

TEST(EngineTimeTest, PostingWhileFramesRunLosesNothingAndKeepsOrder) {
    Engine engine(FixedClock());
    constexpr int kCount = 20000;
    std::vector<int> received;
    // Posts while the loop below is stepping, so actions arrive before, during and between frames.
    // The list is filled by the actions themselves, which run inside Step, so the posting thread
    // does not touch it and it needs no lock.
    std::thread poster([&] {
        for (int i = 0; i < kCount; ++i) engine.Post([&received, i] { received.push_back(i); });
    });
    while (received.size() < static_cast<std::size_t>(kCount)) engine.Step(kDt);
    poster.join();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(received[i], i);
}

TEST(EngineTimeTest, ActionPostedDuringAFrameRunsInTheNextOne) {
    Engine engine(FixedClock());
    engine.time().fixedDeltaTime = 0;  // keeps fixed steps out of the record
    Strings order;
    auto* recorder = Node::Create("r")->AddComponent<StepRecorder>(&order);
    engine.Post([&] {
        order.push_back("first");
        // Posted while the waiting actions are being run. It has to wait for the next frame; if it
        // joined the current batch, an action that reposts itself would keep the frame from ever
        // moving on.
        engine.Post([&] { order.push_back("posted by an action"); });
    });
    bool posted = false;
    recorder->onUpdate = [&] {
        // The flag is set on the first call, so only the first frame's Update posts.
        if (std::exchange(posted, true)) return;
        engine.Post([&] { order.push_back("posted in Update"); });
    };
    engine.Step(kDt);
    EXPECT_EQ(order, (Strings{"first", "Start", "Update", "LateUpdate"}));
    order.clear();
    engine.Step(kDt);
    // Both were posted during the first frame and run in the order of posting: the action came at
    // the start of that frame, Update later.
    EXPECT_EQ(order, (Strings{"posted by an action", "posted in Update", "Update", "LateUpdate"}));
}

TEST(EngineTimeTest, FramePhasesRunInOrderAroundTheBehaviourSteps) {
    Engine engine(FixedClock());
    engine.time().fixedDeltaTime = kDt;  // one fixed step a frame
    Strings order;
    bool freed = false;
    // Hooks are added in reverse so that the phase, not the order of adding, decides.
    std::vector<bool> freedAtEndOfFrame, freedAtDraw;
    engine.AddFrameHook(FramePhase::Draw, [&] {
        // The text differs with inFrame(), so the expected lists also prove that drawing happens
        // once the frame is no longer running, while input hooks run inside it.
        order.push_back(engine.inFrame() ? "Draw in frame" : "Draw");
        freedAtDraw.push_back(freed);
    });
    engine.AddFrameHook(FramePhase::EndOfFrame, [&] {
        order.push_back("EndOfFrame");
        freedAtEndOfFrame.push_back(freed);
    });
    engine.AddFrameHook(FramePhase::FixedStep, [&] { order.push_back("FixedStep"); });
    engine.AddFrameHook(FramePhase::Input, [&] { order.push_back(engine.inFrame() ? "Input.a" : "Input.a out"); });
    // Hooks of the same phase run in the order they were added, hence "Input.a" before "Input.b".
    engine.AddFrameHook(FramePhase::Input, [&] { order.push_back("Input.b"); });
    Node* n = Node::Create("n");
    auto* recorder = n->AddComponent<StepRecorder>(&order);
    recorder->StartRoutine(EveryFrame(&order));
    Node* doomed = Node::Create("doomed");
    doomed->AddComponent<Doomed>(&freed);
    engine.Post([&] { order.push_back("posted"); });
    recorder->onUpdate = [&] { Node::Destroy(doomed); };
    engine.Step(kDt);
    EXPECT_EQ(order, (Strings{"posted", "Input.a", "Input.b", "Start", "FixedStep", "FixedUpdate", "Update", "routine",
                              "LateUpdate", "EndOfFrame", "Draw"}));
    order.clear();
    // The callback holds a pointer to a node that was freed during the first frame, so it must be
    // gone before the next Update.
    recorder->onUpdate = nullptr;
    engine.Step(kDt);
    EXPECT_EQ(order, (Strings{"Input.a", "Input.b", "FixedStep", "FixedUpdate", "Update", "routine", "LateUpdate",
                              "EndOfFrame", "Draw"}));
    EXPECT_FALSE(engine.inFrame());
    // Destroyed in the first frame's Update, freed between its EndOfFrame and Draw.
    EXPECT_EQ(freedAtEndOfFrame, (std::vector<bool>{false, true}));
    EXPECT_EQ(freedAtDraw, (std::vector<bool>{true, true}));
}

TEST(EngineTimeTest, RemovedHookIsNoLongerCalled) {
    Engine engine(FixedClock());
    int kept = 0, removed = 0, once = 0;
    // Added ahead of the hook that stays, so taking it out leaves a gap that must not cost the
    // kept hook its calls.
    int removedId = engine.AddFrameHook(FramePhase::Input, [&] { ++removed; });
    engine.AddFrameHook(FramePhase::Input, [&] { ++kept; });
    // Declared before the hook is added because the lambda captures it by reference. The id is
    // filled in when AddFrameHook returns, before any frame can call the hook.
    int onceId = 0;
    onceId = engine.AddFrameHook(FramePhase::EndOfFrame, [&] {
        ++once;
        engine.RemoveFrameHook(onceId);
    });
    EXPECT_NE(removedId, onceId);
    engine.Step(kDt);
    engine.RemoveFrameHook(removedId);
    engine.RemoveFrameHook(12345);  // unknown ids are ignored
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(once, 1);
}

TEST(EngineTimeTest, AHookThatRemovesItselfDoesNotSkipTheNextOne) {
    Engine engine(FixedClock());
    int next = 0;
    int selfId = 0;
    // Removal happens while the Input pass is at this hook. If the remaining hooks moved up a
    // place at once, the pass would step over the next one and the count would be 1, not 2.
    selfId = engine.AddFrameHook(FramePhase::Input, [&] { engine.RemoveFrameHook(selfId); });
    engine.AddFrameHook(FramePhase::Input, [&] { ++next; });
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_EQ(next, 2);
}

TEST(EngineTimeTest, HooksAddedOrRemovedWhileTheirPhaseRunsTakeEffectInThatPass) {
    Engine engine(FixedClock());
    Strings order;
    int laterId = 0;
    bool added = false;
    // The label lives inside the hook's own closure and is read again after the list has grown.
    // That second read needs the closure to stay valid where it is while it runs, even if the
    // list's storage moves.
    engine.AddFrameHook(FramePhase::Input, [&, label = std::string("first")] {
        order.push_back(label);
        if (!std::exchange(added, true)) {
            // The later hook has not had its turn yet, so removing it here must keep it from
            // running even in this pass.
            engine.RemoveFrameHook(laterId);
            // Enough new hooks to move the list while this one still runs.
            for (int i = 0; i < 32; ++i)
                engine.AddFrameHook(FramePhase::Input, [&order, i] {
                    // Only the last of the 32 writes, which keeps the expected list short and
                    // still shows that the pass reached the end of the grown list.
                    if (i == 31) order.push_back("added");
                });
        }
        order.push_back(label + " done");
    });
    laterId = engine.AddFrameHook(FramePhase::Input, [&] { order.push_back("later"); });
    engine.AddFrameHook(FramePhase::Draw, [&] { order.push_back("draw"); });
    engine.Step(kDt);
    EXPECT_EQ(order, (Strings{"first", "first done", "added", "draw"}));
    order.clear();
    engine.Step(kDt);
    // The hook adds nothing the second time, so the same list again means that the new hooks
    // stayed and were not doubled.
    EXPECT_EQ(order, (Strings{"first", "first done", "added", "draw"}));
}

TEST(EngineTimeTest, WallClockIsTheInjectedOneAndFramesDoNotMoveIt) {
    auto manual = std::make_shared<ManualClock>(1704067200000LL, 0);
    Engine engine(manual);
    EXPECT_EQ(&engine.clock(), manual.get());
    engine.Step(5.0f);
    EXPECT_EQ(engine.clock().UtcMilliseconds(), 1704067200000LL);
    manual->AdvanceSeconds(10);
    // Ten seconds on top of 1704067200000 ms, read in whole seconds, gives 1704067210. The
    // five-second Step before it added nothing.
    EXPECT_EQ(engine.clock().UtcSeconds(), 1704067210LL);
    auto other = std::make_shared<ManualClock>(0);
    engine.SetClock(other);
    EXPECT_EQ(&engine.clock(), other.get());
    engine.SetClock(nullptr);  // ignored: the engine always has a clock
    EXPECT_EQ(&engine.clock(), other.get());
    Engine byDefault;
    EXPECT_NE(dynamic_cast<const SystemClock*>(&byDefault.clock()), nullptr);
}

}  // namespace
