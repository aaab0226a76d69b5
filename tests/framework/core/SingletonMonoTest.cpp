/*
 * Exercises the scene-object singleton through a probe that counts its OnCreate and OnRelease
 * calls. Covered are creation on first access, adoption of a copy already in the scene,
 * self-destruction of a second copy, and the quitting flag raised when the instance dies. The
 * counters are static and outlive a test, so the fixture zeroes them before each one. Once the
 * instance has been destroyed, the accessor answers null until SingletonRegistry::DestroyAll
 * clears that state.
 */
#include "framework/core/SingletonMono.h"

#include "engine/scene/Node.h"
#include "framework/support/FrameworkTest.h"

namespace framework {
namespace {

class ProbeMono : public SingletonMono<ProbeMono> {
public:
    static inline int created = 0;
    static inline int released = 0;

protected:
    void OnCreate() override { ++created; }
    void OnRelease() override { ++released; }
};

class SingletonMonoTest : public test::FrameworkTest {
protected:
    SingletonMonoTest() { ProbeMono::created = ProbeMono::released = 0; }

    // Adds 0 or 1 per root, so a test can tell two objects of the same name from one.
    std::size_t RootsNamed(std::string_view name) const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < engine->rootCount(); ++i) n += engine->GetRoot(i)->name() == name;
        return n;
    }
};

TEST_F(SingletonMonoTest, AccessorMakesOnePersistentObjectNamedAfterTheType) {
    ProbeMono* first = ProbeMono::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, ProbeMono::Instance());
    EXPECT_EQ(first->node()->name(), "[ProbeMono]");
    EXPECT_TRUE(first->node()->persistent());
    EXPECT_EQ(RootsNamed("[ProbeMono]"), 1u);
    EXPECT_EQ(ProbeMono::created, 1);
}

TEST_F(SingletonMonoTest, ACopyInTheSceneBecomesTheInstance) {
    // Added before any call to Instance(), so the accessor finds this copy and creates no
    // "[ProbeMono]" root of its own.
    auto* placed = engine::Node::Create("placed")->AddComponent<ProbeMono>();
    EXPECT_EQ(ProbeMono::Instance(), placed);
    EXPECT_TRUE(placed->node()->persistent());
    EXPECT_EQ(RootsNamed("[ProbeMono]"), 0u);
}

TEST_F(SingletonMonoTest, ADuplicateDestroysItselfAndItsObject) {
    ProbeMono* first = ProbeMono::Instance();
    engine::Node* other = engine::Node::Create("other");
    auto* duplicate = other->AddComponent<ProbeMono>();

    EXPECT_FALSE(duplicate->IsAlive());
    EXPECT_FALSE(other->IsAlive());
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(ProbeMono::Instance(), first);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "<b>ProbeMono</b>has instance destory ProbeMono"));
    EXPECT_EQ(ProbeMono::created, 1);
    // The duplicate never was the instance: its end neither releases nor quits.
    EXPECT_EQ(ProbeMono::released, 0);
    EXPECT_FALSE(ProbeMono::applicationIsQuitting);
}

TEST_F(SingletonMonoTest, DestroyingTheInstanceMeansQuittingAndTheAccessorAnswersNull) {
    ProbeMono* first = ProbeMono::Instance();
    engine::Node::Destroy(first->node());
    EXPECT_TRUE(ProbeMono::applicationIsQuitting);
    EXPECT_EQ(ProbeMono::released, 1);

    EXPECT_EQ(ProbeMono::Instance(), nullptr);
    EXPECT_EQ(ProbeMono::created, 1);
    // The roots are counted after a step, so the check does not depend on a destroyed root leaving
    // the list at once.
    engine->Step(0.016f);
    EXPECT_EQ(RootsNamed("[ProbeMono]"), 0u);
}

TEST_F(SingletonMonoTest, RegistryResetForgetsTheInstanceAndTheQuitting) {
    engine::Node::Destroy(ProbeMono::Instance()->node());
    ASSERT_TRUE(ProbeMono::applicationIsQuitting);
    SingletonRegistry::DestroyAll();
    EXPECT_FALSE(ProbeMono::applicationIsQuitting);
    ProbeMono* fresh = ProbeMono::Instance();
    ASSERT_NE(fresh, nullptr);
    // The registry reset leaves the probe's counters alone: one creation before it and one after
    // it make 2.
    EXPECT_EQ(ProbeMono::created, 2);
}

}  // namespace
}  // namespace framework
