/*
 * Checks the plain singleton with a probe that counts its constructions, then the log helpers of
 * that singleton and of the behaviour base class. The first read of Instance constructs the
 * object, HasInstance answers without constructing, and SingletonRegistry::DestroyAll takes the
 * type back to its unbuilt state. Log calls are observed through the fixture's log, as a level and
 * a message headed by the type name in bold.
 */
#include "framework/core/Singleton.h"

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "framework/core/BaseMono.h"
#include "framework/support/FrameworkTest.h"

namespace framework {
namespace {

class Probe : public Singleton<Probe> {
public:
    Probe() { ++constructed; }
    static inline int constructed = 0;
};

class ProbeBehaviour : public BaseMono {};

class SingletonTest : public test::FrameworkTest {
protected:
    SingletonTest() { Probe::constructed = 0; }
};

TEST_F(SingletonTest, IsCreatedOnFirstReadAndKept) {
    EXPECT_FALSE(Probe::HasInstance());
    // Still 0 after the HasInstance call above, so asking does not build the object.
    EXPECT_EQ(Probe::constructed, 0);
    Probe& first = Probe::Instance();
    EXPECT_TRUE(Probe::HasInstance());
    EXPECT_EQ(&first, &Probe::Instance());
    EXPECT_EQ(Probe::constructed, 1);
}

TEST_F(SingletonTest, RegistryResetStartsOverFromNothing) {
    Probe::Instance();
    SingletonRegistry::DestroyAll();
    EXPECT_FALSE(Probe::HasInstance());
    Probe::Instance();
    EXPECT_EQ(Probe::constructed, 2);
}

// One log call and the line it must leave. The call is wrapped in a function because the helpers
// take differing numbers and types of parts; parts are joined with one space, and no parts leave
// just the bold name.
struct LogCase {
    const char* operation;
    std::function<void()> write;
    engine::LogLevel level;
    const char* text;
};

TEST_F(SingletonTest, LogLinesStartWithTheShortTypeNameInBold) {
    const LogCase cases[] = {
        {"Log", [] { Probe::Log("first", "second"); }, engine::LogLevel::Info, "<b>Probe</b>first second"},
        {"LogInfo", [] { Probe::LogInfo("one"); }, engine::LogLevel::Info, "<b>Probe</b>one"},
        {"LogWarning", [] { Probe::LogWarning("a", std::string("b"), "c"); }, engine::LogLevel::Warning,
         "<b>Probe</b>a b c"},
        {"LogError", [] { Probe::LogError("bad", "thing"); }, engine::LogLevel::Error, "<b>Probe</b>bad thing"},
        {"no parts", [] { Probe::LogInfo(); }, engine::LogLevel::Info, "<b>Probe</b>"},
    };
    for (const LogCase& c : cases) {
        // Emptied for every case, so that the size check counts the lines of this one call and
        // index 0 is its line.
        log->Clear();
        c.write();
        ASSERT_EQ(log->lines().size(), 1u) << c.operation;
        EXPECT_EQ(log->lines()[0].level, c.level) << c.operation;
        EXPECT_EQ(log->lines()[0].message, c.text) << c.operation;
    }
}

TEST_F(SingletonTest, BehaviourBaseLogsUnderTheConcreteBehavioursName) {
    auto* behaviour = engine::Node::Create("holder")->AddComponent<ProbeBehaviour>();
    behaviour->LogWarning("part", "part");
    behaviour->LogError("oops");
    behaviour->Log("x");
    ASSERT_EQ(log->lines().size(), 3u);
    EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log->lines()[0].message, "<b>ProbeBehaviour</b>part part");
    EXPECT_EQ(log->lines()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log->lines()[1].message, "<b>ProbeBehaviour</b>oops");
    EXPECT_EQ(log->lines()[2].level, engine::LogLevel::Info);
}

}  // namespace
}  // namespace framework
