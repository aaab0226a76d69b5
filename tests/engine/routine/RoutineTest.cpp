/*
 * Runs small coroutines on an engine that is stepped by hand, and checks in which frame they
 * resume, in what order, and when their coroutine frames are destroyed. The coroutines report
 * through a shared log, tick counters and destroyed flags, which the tests compare after calls to
 * Step. Starting a routine already runs it up to its first wait, so a counter reads 1 before the
 * first Step and 1 + n after n steps. A routine started through a behaviour is owned by it, while
 * one started on the runner with a null owner belongs to no behaviour. State passed by pointer
 * must stay valid for as long as the routine can still touch it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

using Strings = std::vector<std::string>;

// A binary fraction, so scaled and real time add up exactly.
constexpr float kDt = 0.125f;

// Adds nothing to Behaviour; it is a plain component that can own routines.
class Host : public Behaviour {};

// Lets a test run its own code inside the Update phase of a frame, to start routines from there.
class Scripted : public Behaviour {
public:
    void Update() override {
        // Calling an empty std::function throws, and a test may step the engine before it has set
        // onUpdate.
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
};

// Lives in a coroutine frame and tells when that frame is destroyed.
struct Sentinel {
    // Written through in the destructor, so it must outlive the coroutine frame. Tests that leave
    // a routine running at their end pass null, because their locals die before the fixture's
    // engine does.
    bool* destroyed;
    ~Sentinel() {
        if (destroyed) *destroyed = true;
    }
};

// Coroutines are free functions taking their state by value or pointer: a lambda
// coroutine would reach its captures through a lambda object that dies first.

// Logs "<id>.0", then "<id>.1" ... one per frame after each of `waits` NextFrames.
Routine Steps(std::vector<std::string>* log, std::string id, int waits) {
    // Makes waits + 1 passes, and the last one logs without waiting, so the routine ends in the
    // frame of its last entry. With waits = 2, "r.0" comes inside the start, "r.1" in frame 1, and
    // "r.2" and the end in frame 2. With waits = 0 it never suspends here.
    for (int i = 0; i <= waits; ++i) {
        log->push_back(id + "." + std::to_string(i));
        if (i < waits) co_await NextFrame{};
    }
}

// Counts before it waits, so *ticks is 1 once started and grows by one per resumed frame. It has
// no exit of its own: *destroyed turns true when something else destroys the frame.
Routine Forever(int* ticks, bool* destroyed) {
    Sentinel s{destroyed};
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

// Each frame logs "<id>.<n>" and, in frame `at`, runs `action` before waiting again.
Routine TickThen(std::vector<std::string>* log, std::string id, int at, std::function<void()> action, bool* destroyed) {
    Sentinel s{destroyed};
    for (int i = 1;; ++i) {
        // Waiting comes before logging, so the start logs nothing and i equals the number of
        // frames since the start.
        co_await NextFrame{};
        log->push_back(id + "." + std::to_string(i));
        // Counting starts at 1, so passing 0 for `at` means the action never runs. The action is
        // called from inside the resume, with this coroutine's frame on the call stack.
        if (i == at && action) action();
    }
}

// Counts its frames in *token; the frame's copy of `token` shows whether it is alive.
Routine Hold(std::shared_ptr<int> token) {
    for (;;) {
        // The count goes up before the first wait, so a value of 0 proves that the body never ran.
        ++*token;
        co_await NextFrame{};
    }
}

// The flag is set in the same resume that ends the wait, so the frame in which *done flips is the
// frame in which the wait ended.
Routine FlagAfter(bool real, double seconds, bool* done) {
    if (real) co_await WaitForRealSeconds{seconds};
    else co_await WaitForSeconds{seconds};
    *done = true;
}

// The predicate is moved into the wait object, a temporary that the coroutine frame keeps alive
// while the routine is suspended. What the predicate captured by reference must live as long as
// the wait.
Routine AwaitCondition(bool until, std::function<bool()> predicate, bool* done) {
    if (until) co_await WaitUntil{std::move(predicate)};
    else co_await WaitWhile{std::move(predicate)};
    *done = true;
}

Routine Outer(std::vector<std::string>* log, int innerWaits) {
    log->push_back("outer.before");
    co_await Steps(log, "inner", innerWaits);
    log->push_back("outer.after");
}

// Calling Steps only builds the inner routine; its body begins at the co_await. "made" therefore
// comes before "inner.0" in the log.
Routine OuterWithLvalue(std::vector<std::string>* log) {
    Routine inner = Steps(log, "inner", 1);
    log->push_back("made");
    co_await inner;
    log->push_back("after");
}

// Recurses through co_await, so at the deepest point depth + 1 routines are suspended in one
// chain. Depth 2 logs enter2 and enter1, waits at depth 0, then logs leaf, leave1 and leave2 on
// the way out.
Routine Nest(std::vector<std::string>* log, int depth) {
    if (depth == 0) {
        // 2 * 0.125 = 0.25 s, which is two frames at time scale 1.
        co_await WaitForSeconds{2 * kDt};
        log->push_back("leaf");
        co_return;
    }
    log->push_back("enter" + std::to_string(depth));
    co_await Nest(log, depth - 1);
    log->push_back("leave" + std::to_string(depth));
}

// After the first frame it waits forever, so *destroyed can turn true only through destruction
// from outside, not by reaching the end. The action is optional.
Routine Guarded(bool* destroyed, std::function<void()> onFirstFrame) {
    Sentinel s{destroyed};
    co_await NextFrame{};
    if (onFirstFrame) onFirstFrame();
    for (;;) co_await NextFrame{};
}

// Its co_await never completes, because Guarded does not return. Both flags therefore report how a
// suspended chain is torn down.
Routine OuterGuarded(bool* outerDestroyed, bool* innerDestroyed, std::function<void()> innerAction) {
    Sentinel s{outerDestroyed};
    co_await Guarded(innerDestroyed, std::move(innerAction));
}

// Calls the action before the first wait, that is, still inside the call that starts it. Started
// from another routine, it puts both on the call stack at once.
Routine RunAtOnce(std::function<void()> action) {
    action();
    co_await NextFrame{};
}

// Not derived from std::exception, so a handler has no what() text to log.
struct NotAnException {};

Routine ThrowsAfter(int frames, bool standard) {
    // The co_await makes this function a coroutine even when frames is 0, so the throw happens
    // when the routine's body runs and not in the call that builds it.
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    if (standard) throw std::runtime_error("boom");
    throw NotAnException{};
}

// An exception leaving the inner routine surfaces at the co_await, where an ordinary try block
// catches it, and the routine then carries on.
Routine Catching(std::vector<std::string>* log) {
    try {
        co_await ThrowsAfter(1, true);
    } catch (const std::exception& e) {
        log->push_back(std::string("caught ") + e.what());
    }
    log->push_back("after");
}

Routine UncaughtNested() { co_await ThrowsAfter(1, true); }

// Appends its index when it finishes, so the order of *resumed is the order in which children
// ended.
Routine Child(std::vector<int>* resumed, int index, int waits) {
    for (int i = 0; i < waits; ++i) co_await NextFrame{};
    resumed->push_back(index);
}

// Waits a frame first, so that the children are started while the runner is resuming routines.
// Indexes run from `first` to first + children - 1; the second spawner of 20 children covers 20 to
// 39.
Routine Spawner(Host* host, std::vector<int>* resumed, int first, int children) {
    co_await NextFrame{};
    // Odd children finish at once, even ones wait a frame.
    for (int i = 0; i < children; ++i)
        host->StartRoutine(Child(resumed, first + i, (first + i) % 2 == 0 ? 1 : 0), "child");
    // Keeps the spawner alive past the frame in which it started its children, so it still counts
    // as running at the end of that frame.
    co_await NextFrame{};
}

// Steps the engine until *flag, at most `limit` frames; -1 when it never happened.
int FramesUntil(Engine& engine, const bool& flag, int limit = 200) {
    // The flag is read after the step, so the result is the number of the frame that set it and at
    // least 1. The flag is taken by reference because a routine changes it during Step.
    for (int n = 1; n <= limit; ++n) {
        engine.Step(kDt);
        if (flag) return n;
    }
    return -1;
}

class RoutineTest : public ::testing::Test {
protected:
    // Log is reached through static functions shared by the whole process, so the sink has to be
    // taken out again in TearDown or it would go on receiving messages from later tests.
    void SetUp() override { Log::AddSink(sink); }
    void TearDown() override { Log::RemoveSink(sink); }
    RoutineRunner& runner() { return engine.routines(); }

    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
    // Must stay above node and host: members are initialised in the order of declaration, and
    // Node::Create takes no engine argument, so an engine has to exist by then.
    Engine engine;
    Node* node = Node::Create("host");
    Host* host = node->AddComponent<Host>();
    // Destroyed before the engine, being declared after it. Routines still alive then hold its
    // address, so their cleanup must not write to it.
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOneStepPerFrame) {
    RoutineHandle h = host->StartRoutine(Steps(&log, "r", 2), "r");
    EXPECT_EQ(log, (Strings{"r.0"}));
    EXPECT_TRUE(runner().IsRunning(h));
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"r.0", "r.1"}));
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"r.0", "r.1", "r.2"}));
    // The last entry has no wait after it, so the routine is gone within the same Step and not one
    // frame later.
    EXPECT_FALSE(runner().IsRunning(h));
    EXPECT_EQ(runner().Count(), 0u);
    // A further frame must not resume a routine that has ended.
    engine.Step(kDt);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, RoutineWithoutWaitEndsInsideStart) {
    RoutineHandle h = host->StartRoutine(Steps(&log, "r", 0));
    EXPECT_EQ(log, (Strings{"r.0"}));
    EXPECT_FALSE(runner().IsRunning(h));
    EXPECT_EQ(runner().Count(), 0u);
}

TEST_F(RoutineTest, HandlesAreDistinctAndNoneIsFalse) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartRoutine(Forever(&a, nullptr));
    RoutineHandle hb = host->StartRoutine(Forever(&b, nullptr));
    EXPECT_TRUE(ha);
    EXPECT_TRUE(hb);
    EXPECT_NE(ha, hb);
    // A default handle names no routine, so it tests false, is not running, and stopping it
    // reports that nothing was stopped.
    EXPECT_FALSE(RoutineHandle{});
    EXPECT_FALSE(runner().IsRunning(RoutineHandle{}));
    EXPECT_FALSE(runner().Stop(RoutineHandle{}));
}

TEST_F(RoutineTest, StartedDuringUpdateResumesOnlyInTheNextFrame) {
    auto* starter = node->AddComponent<Scripted>();
    engine.Step(kDt);  // starter's Start
    bool started = false;
    starter->onUpdate = [&] {
        // std::exchange returns the old value: the first Update gets false and starts the routine,
        // later ones get true and return, so a single routine is started.
        if (std::exchange(started, true)) return;
        starter->StartRoutine(Steps(&log, "r", 1));
    };
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"r.0"}));  // the same frame's routine pass left it waiting
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"r.0", "r.1"}));
}

TEST_F(RoutineTest, TimedWaitsTakeTheFramesTheirClockNeeds) {
    struct Case {
        const char* name;
        bool real;
        double seconds;
        float timeScale;
        int frames;
    };
    const Case cases[] = {
        {"scaled at 1", false, 1.0, 1.0f, 8},
        {"scaled at 0.5 needs twice the frames", false, 1.0, 0.5f, 16},
        {"scaled at 2 needs half", false, 1.0, 2.0f, 4},
        {"zero seconds still waits a frame", false, 0.0, 1.0f, 1},
        {"ends in the first frame reaching the time", false, 0.2, 1.0f, 2},
        {"real ignores time scale 0.5", true, 1.0, 0.5f, 8},
        {"real ignores time scale 0", true, 1.0, 0.0f, 8},
        {"real zero seconds waits a frame", true, 0.0, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the start, so the whole wait runs at this scale. Each case ends its routine
        // before the next one begins.
        engine.time().timeScale = c.timeScale;
        bool done = false;
        host->StartRoutine(FlagAfter(c.real, c.seconds, &done));
        EXPECT_FALSE(done);
        EXPECT_EQ(FramesUntil(engine, done), c.frames);
    }
}

TEST_F(RoutineTest, ScaledWaitNeverEndsAtTimeScaleZeroAndGoesOnWhenTimeRunsAgain) {
    engine.time().timeScale = 0;
    bool scaled = false, real = false;
    host->StartRoutine(FlagAfter(false, 1.0, &scaled));
    host->StartRoutine(FlagAfter(true, 1.0, &real));
    EXPECT_EQ(FramesUntil(engine, real), 8);
    // The scaled clock has not moved in the 8 + 100 frames so far, and none of them may count
    // towards the wait. Once the scale is 1 again, the full second still takes 8 frames.
    EXPECT_EQ(FramesUntil(engine, scaled, 100), -1);
    engine.time().timeScale = 1;
    EXPECT_EQ(FramesUntil(engine, scaled), 8);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhilePollOncePerFrameFromTheNextFrame) {
    for (bool until : {true, false}) {
        SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
        int polls = 0;
        bool open = false, done = false;
        // Both wait for `open`: WaitUntil(open) and WaitWhile(!open).
        std::function<bool()> predicate = [&, until] {
            ++polls;
            return until ? open : !open;
        };
        // The predicate is passed by value, but its copies refer to the same `polls` and `open`,
        // so the test can count calls and open the condition from outside.
        host->StartRoutine(AwaitCondition(until, predicate, &done));
        // Starting the wait does not ask the condition. Three frames then give three polls, the
        // fourth poll finds it open and ends the wait, and the fifth frame must not ask again.
        EXPECT_EQ(polls, 0);
        for (int i = 0; i < 3; ++i) engine.Step(kDt);
        EXPECT_EQ(polls, 3);
        EXPECT_FALSE(done);
        open = true;
        engine.Step(kDt);
        EXPECT_TRUE(done);
        EXPECT_EQ(polls, 4);
        engine.Step(kDt);
        EXPECT_EQ(polls, 4);
    }
}

TEST_F(RoutineTest, ConditionTrueFromTheStartStillWaitsOneFrame) {
    bool done = false;
    host->StartRoutine(AwaitCondition(
        true, [] { return true; }, &done));
    // The condition is first asked in the next frame, so even one that already holds does not let
    // the routine finish inside its start.
    EXPECT_FALSE(done);
    engine.Step(kDt);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedRoutineWithoutWaitCompletesInTheSameFrame) {
    RoutineHandle h = host->StartRoutine(Outer(&log, 0));
    EXPECT_EQ(log, (Strings{"outer.before", "inner.0", "outer.after"}));
    // Neither level ever suspended, so the whole chain finished within StartRoutine.
    EXPECT_FALSE(runner().IsRunning(h));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    RoutineHandle h = host->StartRoutine(Outer(&log, 2));
    EXPECT_EQ(log, (Strings{"outer.before", "inner.0"}));
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"outer.before", "inner.0", "inner.1"}));
    // The inner routine ends in this frame, and the outer one goes on in the same frame instead of
    // waiting for another.
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"outer.before", "inner.0", "inner.1", "inner.2", "outer.after"}));
    EXPECT_FALSE(runner().IsRunning(h));
}

TEST_F(RoutineTest, NestedRoutineHeldInAVariableStartsOnlyWhenAwaited) {
    host->StartRoutine(OuterWithLvalue(&log));
    EXPECT_EQ(log, (Strings{"made", "inner.0"}));
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"made", "inner.0", "inner.1", "after"}));
}

TEST_F(RoutineTest, DeeplyNestedTimedWaitIsHonouredAtTheInnermostLevel) {
    host->StartRoutine(Nest(&log, 2));
    EXPECT_EQ(log, (Strings{"enter2", "enter1"}));
    engine.Step(kDt);
    // After one frame 0.125 s of the 0.25 s have passed, so nothing new may be logged. The next
    // frame ends the wait, and the three remaining entries come together, since leaving a level
    // costs no extra frame.
    EXPECT_EQ(log.size(), 2u);
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"enter2", "enter1", "leaf", "leave1", "leave2"}));
}

TEST_F(RoutineTest, ExceptionOfANestedRoutineReachesTheAwaitingRoutine) {
    host->StartRoutine(Catching(&log), "catcher");
    EXPECT_TRUE(log.empty());
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"caught boom", "after"}));
    // An exception that a routine catches itself is not a failure to the runner, so no failure
    // line may appear.
    EXPECT_FALSE(sink->Contains("failed"));
}

TEST_F(RoutineTest, UncaughtExceptionOfANestedRoutineIsLoggedUnderTheStartedName) {
    RoutineHandle h = host->StartRoutine(UncaughtNested(), "outer");
    engine.Step(kDt);
    // The inner routine has no name of its own here; the message carries the name given to
    // StartRoutine for the outermost one.
    EXPECT_TRUE(sink->Contains(LogLevel::Error, "routine 'outer' failed: boom"));
    EXPECT_FALSE(runner().IsRunning(h));
}

TEST_F(RoutineTest, StopsByHandleByRoutineObjectAndByName) {
    enum class By { Handle, Object, MovedObject, Name };
    for (By by : {By::Handle, By::Object, By::MovedObject, By::Name}) {
        SCOPED_TRACE(static_cast<int>(by));
        int ticks = 0, bystander = 0;
        bool destroyed = false;
        Routine routine = Forever(&ticks, &destroyed);
        // One case moves the Routine into the start, the others copy it. The variable must
        // identify the started routine either way, because MovedObject later stops the routine
        // through the moved-from variable.
        RoutineHandle h = by == By::MovedObject ? host->StartRoutine(std::move(routine), "loop")
                                                : host->StartRoutine(routine, "loop");
        host->StartRoutine(Forever(&bystander, nullptr), "other");
        engine.Step(kDt);
        // One tick from the start and one from the frame. This proves the routine was really
        // running before it is stopped.
        ASSERT_EQ(ticks, 2);
        switch (by) {
            case By::Handle: host->StopRoutine(h); break;
            case By::Object:
            case By::MovedObject: host->StopRoutine(routine); break;
            case By::Name: host->StopRoutine(std::string("loop")); break;
        }
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(runner().IsRunning(h));
        engine.Step(kDt);
        engine.Step(kDt);
        EXPECT_EQ(ticks, 2);
        // One tick from the start plus three frames: stopping "loop" must not touch the other
        // routine on the same host.
        EXPECT_EQ(bystander, 4);
        // Ends the bystander, whose counter goes out of scope with this pass of the loop.
        host->StopAllRoutines();
    }
}

TEST_F(RoutineTest, StopOfAFinishedOrStoppedRoutineReportsNothingStopped) {
    RoutineHandle h = host->StartRoutine(Steps(&log, "r", 1));
    // With no waits this one ends inside its start, while the routine behind h ends in the frame
    // below. Both stops then find nothing left to stop.
    Routine r = Steps(&log, "s", 0);
    host->StartRoutine(r);
    engine.Step(kDt);
    EXPECT_FALSE(runner().Stop(h));
    EXPECT_FALSE(runner().Stop(r));
    int ticks = 0;
    RoutineHandle loop = host->StartRoutine(Forever(&ticks, nullptr));
    EXPECT_TRUE(runner().Stop(loop));
    EXPECT_FALSE(runner().Stop(loop));
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatNameOnThatBehaviourOnly) {
    Host* second = node->AddComponent<Host>();
    int a = 0, b = 0, other = 0, elsewhere = 0;
    host->StartRoutine(Forever(&a, nullptr), "tick");
    host->StartRoutine(Forever(&b, nullptr), "tick");
    host->StartRoutine(Forever(&other, nullptr), "other");
    second->StartRoutine(Forever(&elsewhere, nullptr), "tick");
    // The result is the number of routines stopped. The two hit stay at the 1 from their start,
    // the other two reach 2 in the next frame.
    EXPECT_EQ(runner().Stop(host, "tick"), 2);
    engine.Step(kDt);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(elsewhere, 2);
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsOnToItsNextWaitAndIsThenDestroyed) {
    enum class By { Handle, Name, All };
    for (By by : {By::Handle, By::Name, By::All}) {
        SCOPED_TRACE(static_cast<int>(by));
        log.clear();
        bool destroyed = false;
        // Assigned when StartRoutine returns, and captured by reference so that the action sees
        // the final value. This works because the action first runs in frame 2.
        RoutineHandle self;
        auto stop = [&, by] {
            switch (by) {
                case By::Handle: host->StopRoutine(self); break;
                case By::Name: host->StopRoutine(std::string("self")); break;
                case By::All: host->StopAllRoutines(); break;
            }
            log.push_back(runner().IsRunning(self) ? "still running" : "stopped");
            EXPECT_FALSE(destroyed);  // its frame is on the call stack
        };
        self = host->StartRoutine(TickThen(&log, "r", 2, stop, &destroyed), "self");
        engine.Step(kDt);
        engine.Step(kDt);
        // The routine counts as stopped as soon as the stop call returns, although its code is
        // still executing. Its frame is destroyed once it reaches the next wait, still within this
        // Step.
        EXPECT_EQ(log, (Strings{"r.1", "r.2", "stopped"}));
        EXPECT_TRUE(destroyed);
        engine.Step(kDt);
        EXPECT_EQ(log.size(), 3u);
        EXPECT_EQ(runner().Count(), 0u);
    }
}

TEST_F(RoutineTest, RoutineStoppingAnotherDuringItsResume) {
    for (bool victimFirst : {false, true}) {
        SCOPED_TRACE(victimFirst ? "victim started first" : "victim started later");
        log.clear();
        bool victimDestroyed = false;
        RoutineHandle victim;
        // With `at` 0 and no action the victim merely logs its frames until the killer stops it.
        auto startVictim = [&] { victim = host->StartRoutine(TickThen(&log, "v", 0, nullptr, &victimDestroyed)); };
        if (victimFirst) startVictim();
        RoutineHandle killer = host->StartRoutine(TickThen(
            &log, "k", 2, [&] { host->StopRoutine(victim); }, nullptr));
        if (!victimFirst) startVictim();
        engine.Step(kDt);
        engine.Step(kDt);
        EXPECT_TRUE(victimDestroyed);
        engine.Step(kDt);
        // Routines resume in start order. A victim started first has already logged v.2 when the
        // killer acts in frame 2; one started later is stopped before its turn, so v.2 is missing.
        Strings expected = victimFirst ? Strings{"v.1", "k.1", "v.2", "k.2", "k.3"}
                                       : Strings{"k.1", "v.1", "k.2", "k.3"};
        EXPECT_EQ(log, expected);
        // The killer loops forever and would write into the log of the next pass.
        runner().Stop(killer);
    }
}

TEST_F(RoutineTest, StoppingANestedChainDestroysEveryLevel) {
    bool outer = false, inner = false;
    RoutineHandle h = host->StartRoutine(OuterGuarded(&outer, &inner, nullptr));
    engine.Step(kDt);
    // The inner routine must still be suspended here, otherwise the checks after the stop would
    // prove nothing about the stop itself.
    EXPECT_FALSE(inner);
    host->StopRoutine(h);
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer);
}

TEST_F(RoutineTest, NestedRoutineStoppingItsChainIsDestroyedAfterItWaits) {
    bool outer = false, inner = false;
    RoutineHandle h;
    // The stop comes from the inner routine but names the handle of the outer one. Both frames
    // must stay until the inner one waits again, and then both go.
    h = host->StartRoutine(OuterGuarded(&outer, &inner, [&] { host->StopRoutine(h); }));
    engine.Step(kDt);
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer);
    EXPECT_FALSE(runner().IsRunning(h));
}

TEST_F(RoutineTest, RoutineStartedInsideAnotherCanStopItsStarter) {
    bool starterDestroyed = false;
    RoutineHandle starter;
    auto spawn = [&] {
        // Both routines are on the call stack when the starter is stopped.
        host->StartRoutine(RunAtOnce([&] { runner().Stop(starter); }));
        log.push_back("starter goes on");
    };
    starter = host->StartRoutine(TickThen(&log, "s", 1, spawn, &starterDestroyed));
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"s.1", "starter goes on"}));
    EXPECT_TRUE(starterDestroyed);
    engine.Step(kDt);
    // The starter loops forever, so a missing second entry shows that it was not resumed after the
    // stop.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirBehaviourAndStayStoppedAfterReactivation) {
    enum class End { DestroyNode, DestroyComponent, DeactivateNode, DeactivateParent };
    for (End end : {End::DestroyNode, End::DestroyComponent, End::DeactivateNode, End::DeactivateParent}) {
        SCOPED_TRACE(static_cast<int>(end));
        Node* parent = Node::Create("parent");
        // Placed below a parent so that one case can make the owner inactive without touching its
        // own node.
        Node* child = Node::Create("child", parent);
        auto* owner = child->AddComponent<Host>();
        int ticks = 0;
        bool destroyed = false;
        RoutineHandle h = owner->StartRoutine(Forever(&ticks, &destroyed));
        engine.Step(kDt);
        ASSERT_EQ(ticks, 2);
        switch (end) {
            case End::DestroyNode: Node::Destroy(child); break;
            case End::DestroyComponent: Node::Destroy(owner); break;
            case End::DeactivateNode: child->SetActive(false); break;
            case End::DeactivateParent: parent->SetActive(false); break;
        }
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(runner().IsRunning(h));
        engine.Step(kDt);
        if (end == End::DeactivateNode || end == End::DeactivateParent) {
            // Switches both nodes on in either case; whichever was not switched off is simply
            // active already.
            child->SetActive(true);
            parent->SetActive(true);
            // Without an active owner, unchanged ticks would not show that the routine stays
            // stopped after reactivation.
            ASSERT_TRUE(owner->isActiveAndEnabled());
        }
        engine.Step(kDt);
        EXPECT_EQ(ticks, 2);
        Node::Destroy(parent);
    }
}

TEST_F(RoutineTest, DisablingTheBehaviourAloneKeepsItsRoutinesRunning) {
    int ticks = 0;
    host->StartRoutine(Forever(&ticks, nullptr));
    host->SetEnabled(false);
    engine.Step(kDt);
    // Disabling the component differs from deactivating its node: the routine gets its second tick
    // as usual.
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnBehaviourEndsAtItsNextWait) {
    bool destroyed = false;
    host->StartRoutine(TickThen(
        &log, "r", 1,
        [&] {
            // The routine is executing while its owner goes away, so it may finish this stretch,
            // as "goes on" shows, and ends at its next wait. After this the test uses neither node
            // nor host.
            Node::Destroy(node);
            log.push_back("goes on");
        },
        &destroyed));
    engine.Step(kDt);
    EXPECT_EQ(log, (Strings{"r.1", "goes on"}));
    EXPECT_TRUE(destroyed);
    engine.Step(kDt);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(runner().Count(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveOrDestroyedBehaviourIsRefused) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "inactive");
        sink->Clear();
        Node* n = Node::Create("n");
        auto* owner = n->AddComponent<Host>();
        // No Step runs between this and StartRoutine, so the refusal has to come from the state of
        // the owner at the moment of the call.
        if (destroy) Node::Destroy(owner);
        else n->SetActive(false);
        auto token = std::make_shared<int>(0);
        RoutineHandle h = owner->StartRoutine(Hold(token), "late");
        EXPECT_FALSE(h);
        // Still 0, so a refused routine does not run even up to its first wait.
        EXPECT_EQ(*token, 0);
        EXPECT_EQ(token.use_count(), 1);  // the frame and its copy are gone
        EXPECT_EQ(runner().Count(), 0u);
        EXPECT_TRUE(sink->Contains(LogLevel::Error, "routine 'late' not started"));
        Node::Destroy(n);
    }
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatBehavioursRoutines) {
    Host* second = node->AddComponent<Host>();
    int a = 0, b = 0, other = 0, unowned = 0;
    host->StartRoutine(Forever(&a, nullptr));
    host->StartRoutine(Forever(&b, nullptr), "named");
    second->StartRoutine(Forever(&other, nullptr));
    runner().Start(Forever(&unowned, nullptr), nullptr, "free");
    host->StopAllRoutines();
    engine.Step(kDt);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(unowned, 2);
    // The routine of the second behaviour and the unowned one are left.
    EXPECT_EQ(runner().Count(), 2u);
}

TEST_F(RoutineTest, UnownedRoutineOutlivesTheSceneAndEndsWithTheEngine) {
    // Declared outside the block, because the routine's Sentinel writes to `destroyed` while the
    // local engine is being destroyed.
    int ticks = 0;
    bool destroyed = false;
    {
        Engine local;
        local.routines().Start(Forever(&ticks, &destroyed), nullptr, "free");
        Node::Create("x");
        local.DestroyAll();
        local.Step(kDt);
        // DestroyAll clears the scene but leaves the unowned routine alone, so it ticks once in
        // its start and once in this frame.
        EXPECT_EQ(ticks, 2);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    // While it lived, the second engine may have been the current one; afterwards the fixture's
    // engine must be current again, as later code in a test relies on it.
    EXPECT_EQ(Engine::Current(), &engine);
}

TEST_F(RoutineTest, ExceptionIsLoggedWithTheRoutineNameAndOthersGoOn) {
    struct Case {
        const char* name;
        int frames;
        bool standard;
        const char* line;
    };
    const Case cases[] = {
        {"throws inside Start", 0, true, "routine 'exploder' failed: boom"},
        {"throws after two frames", 2, true, "routine 'exploder' failed: boom"},
        {"throws a non-exception", 1, false, "routine 'exploder' failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink->Clear();
        int before = 0, after = 0;
        // Started before and after the thrower, so that routines on both sides of it in the resume
        // order are checked.
        host->StartRoutine(Forever(&before, nullptr), "before");
        RoutineHandle h = host->StartRoutine(ThrowsAfter(c.frames, c.standard), "exploder");
        host->StartRoutine(Forever(&after, nullptr), "after");
        for (int i = 0; i < 4; ++i) engine.Step(kDt);
        ASSERT_EQ(sink->lines().size(), 1u);
        EXPECT_EQ(sink->lines()[0].level, LogLevel::Error);
        EXPECT_EQ(sink->lines()[0].message, c.line);
        EXPECT_FALSE(runner().IsRunning(h));
        // One tick from the start plus four frames, so the exception cost neither neighbour a
        // frame. Four frames also cover the latest throw, in frame 2.
        EXPECT_EQ(before, 5);
        EXPECT_EQ(after, 5);
        host->StopAllRoutines();
    }
}

TEST_F(RoutineTest, ThrowingConditionIsLoggedAndEndsOnlyItsRoutine) {
    int ticks = 0;
    bool done = false;
    host->StartRoutine(Forever(&ticks, nullptr));
    // The lambda spells out its bool return type because a body that just throws would be deduced
    // as void, which does not convert to std::function<bool()>.
    RoutineHandle h = host->StartRoutine(AwaitCondition(
                                             true, []() -> bool { throw std::runtime_error("bad predicate"); }, &done),
                                         "cond");
    EXPECT_NO_THROW(engine.Step(kDt));
    EXPECT_TRUE(sink->Contains(LogLevel::Error, "routine 'cond' failed: bad predicate"));
    EXPECT_FALSE(runner().IsRunning(h));
    EXPECT_FALSE(done);
    engine.Step(kDt);
    // One tick from the start plus two frames, the first being the one in which the condition
    // threw.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(sink->Count("failed"), 1u);
}

TEST_F(RoutineTest, ConditionStoppingItsOwnRoutineEndsItWithoutResuming) {
    bool done = false;
    RoutineHandle cond;
    cond = host->StartRoutine(AwaitCondition(
        true,
        [&] {
            host->StopRoutine(cond);
            // True would normally resume the routine. The stop made just before has to win, or
            // `done` would be set.
            return true;
        },
        &done));
    engine.Step(kDt);
    EXPECT_FALSE(done);
    EXPECT_FALSE(runner().IsRunning(cond));
    EXPECT_EQ(runner().Count(), 0u);
}

TEST_F(RoutineTest, ManyRoutinesStartedDuringTheTickOfOthers) {
    constexpr int kSpawners = 50, kChildren = 20, kTotal = kSpawners * kChildren;
    std::vector<int> resumed;
    // Spawner s numbers its children from s * 20, so the 1000 indexes do not overlap.
    for (int s = 0; s < kSpawners; ++s) host->StartRoutine(Spawner(host, &resumed, s * kChildren, kChildren));
    EXPECT_EQ(runner().Count(), static_cast<std::size_t>(kSpawners));
    engine.Step(kDt);
    // Odd children ended inside their Start, in start order; even ones wait.
    ASSERT_EQ(resumed.size(), static_cast<std::size_t>(kTotal / 2));
    // Position 0 holds index 1 and position 499 holds 999: spawners run in start order, and so do
    // their odd children.
    for (int i = 0; i < kTotal / 2; ++i) EXPECT_EQ(resumed[i], 2 * i + 1);
    // 50 spawners in their second wait plus 500 even children. The runner grows from 50 to 550
    // routines while it is still resuming the first 50, which must neither skip nor repeat one.
    EXPECT_EQ(runner().Count(), static_cast<std::size_t>(kSpawners + kTotal / 2));
    engine.Step(kDt);
    ASSERT_EQ(resumed.size(), static_cast<std::size_t>(kTotal));
    // The waiting ones resume in the order they were started.
    for (int i = 0; i < kTotal / 2; ++i) EXPECT_EQ(resumed[kTotal / 2 + i], 2 * i);
    EXPECT_EQ(runner().Count(), 0u);
}

}  // namespace

namespace {

// Lives in a coroutine frame; when that frame is destroyed it stops another routine
// and starts a fresh one, as cleanup code in a routine may.
struct StopOnDestroy {
    // Used in the destructor, so the coroutine frame must be destroyed while the runner still
    // exists.
    RoutineRunner* runner;
    RoutineHandle victim;
    int* replacementTicks;
    ~StopOnDestroy() {
        runner->Stop(victim);
        // Enters the runner again while it is in the middle of destroying a frame. The null owner
        // keeps the replacement out of the reach of a behaviour's StopAllRoutines.
        runner->Start(Forever(replacementTicks, nullptr), nullptr, "replacement");
    }
};

Routine HoldsStopOnDestroy(RoutineRunner* runner, RoutineHandle victim, int* replacementTicks) {
    StopOnDestroy guard{runner, victim, replacementTicks};
    for (;;) co_await NextFrame{};
}

}  // namespace

TEST_F(RoutineTest, StopsBetweenFramesStayCorrectWhenCleanupStopsAndStartsOthers) {
    // Many stops between two frames, one of whose frames stops a later routine and
    // starts another while the owner's routines are being stopped: nobody is skipped.
    int victimTicks = 0, keptTicks = 0, replacementTicks = 0;
    // Sized once and never resized, so the element addresses given to the routines stay valid.
    std::vector<int> shortTicks(50, 0);
    for (int& t : shortTicks) host->StopRoutine(host->StartRoutine(Forever(&t, nullptr)));
    // Has no owner, so StopAllRoutines on the host does not stop it directly; the guard's
    // destructor does.
    RoutineHandle victim = runner().Start(Forever(&victimTicks, nullptr), nullptr, "victim");
    host->StartRoutine(HoldsStopOnDestroy(&runner(), victim, &replacementTicks));
    // Started after the guarded routine, so the host's stop must still reach it after that
    // routine's cleanup has changed the set of routines.
    host->StartRoutine(Forever(&keptTicks, nullptr));
    host->StopAllRoutines();
    EXPECT_FALSE(runner().IsRunning(victim));
    EXPECT_EQ(runner().Count(), 1u);  // the replacement only
    engine.Step(kDt);
    for (int t : shortTicks) EXPECT_EQ(t, 1);
    EXPECT_EQ(victimTicks, 1);
    EXPECT_EQ(keptTicks, 1);
    // One tick from its start inside the destructor and one from this frame.
    EXPECT_EQ(replacementTicks, 2);
}
