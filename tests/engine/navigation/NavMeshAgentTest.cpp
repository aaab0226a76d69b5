/*
 * Checks how agents find a path over walkable ground and follow it as the engine steps. The
 * fixture builds the ground from child areas, starts an agent and advances time in fixed steps, so
 * positions follow from speed times time. An accepted destination leaves the path pending until
 * the next step, which finds it and already walks along it. Further tests change a condition, such
 * as a stop, a warp, an obstacle, hidden ground or no ground at all, and check what becomes of the
 * walk and the path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/log/Log.h"
#include "engine/math/VectorChecks.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Engine.h"

using namespace engine;
using engine::test::Near;
using engine::test::SameRotation;

namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<MemoryLogSink>();
        Log::AddSink(log);
    }
    void TearDown() override { Log::RemoveSink(log); }

    NavMeshSurface* Ground(Vector3 at = {}) {
        Node* ground = Node::Create(engine, "Ground");
        ground->SetPosition(at);
        auto* surface = ground->AddComponent<NavMeshSurface>();
        // A 20 by 20 area round the node: with `at` at the origin, x and z run from -10 to 10.
        AddArea(ground, {0, 0, 0}, {20, 0, 20}, true);
        return surface;
    }
    static void AddArea(Node* parent, Vector3 center, Vector3 size, bool walkable) {
        Node* n = Node::Create(parent->engine(), walkable ? "Area" : "Obstacle", parent);
        // Relative to the parent, so the areas move along when the ground's node moves.
        n->SetLocalPosition(center);
        auto* a = n->AddComponent<NavMeshArea>();
        a->size = size;
        a->walkable = walkable;
    }
    // The default acceleration of 0 means no ramp: the agent has its full speed from the first
    // step.
    NavMeshAgent* Agent(Vector3 at, float speed = 2, float acceleration = 0) {
        Node* n = Node::Create(engine, "Walker");
        n->SetPosition(at);
        auto* agent = n->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        agent->acceleration = acceleration;
        engine.Step(0);  // started, as every agent in the scene is before it is sent anywhere
        return agent;
    }
    void Run(float seconds, float dt = 0.25f) {
        // The small margin keeps rounding in the sum from adding a step. Run(2.5f) makes 10 steps;
        // a time that is no multiple of `dt` is rounded up to whole steps.
        for (float t = 0; t < seconds - 1e-6f; t += dt) engine.Step(dt);
    }

    Engine engine;
    std::shared_ptr<MemoryLogSink> log;
};

TEST_F(NavMeshAgentTest, ReachesItsDestinationAtItsSpeedAndReportsArrival) {
    Ground();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(agent->HasArrived());

    // Ten steps of 2 * 0.25 = 0.5 cover the 5 units to the origin. If the first step merely found
    // the path, the agent would stand at -0.5.
    Run(2.5f);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(Near(agent->node()->position(), {0, 0, 0}));
    EXPECT_NEAR(agent->remainingDistance(), 5.0f, 1e-4f);
    EXPECT_TRUE(Near(agent->velocity(), {2, 0, 0}));
    EXPECT_FALSE(agent->HasArrived());

    Run(2.5f);
    EXPECT_TRUE(Near(agent->node()->position(), {5, 0, 0}));
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_TRUE(agent->hasPath());  // kept on arrival
    EXPECT_TRUE(Near(agent->destination(), {5, 0, 0}));
    Run(0.25f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST_F(NavMeshAgentTest, AccelerationRampsTheSpeedUp) {
    Ground();
    NavMeshAgent* agent = Agent({0, 0, -8}, 2, 4);
    agent->SetDestination({0, 0, 8});
    // The speed rises before the move: 4 * 0.25 = 1, so the first step already covers 1 * 0.25
    // units. The second covers 0.5, and so does the third, as the speed is capped at 2.
    Run(0.25f);  // speed 1
    EXPECT_NEAR(agent->node()->position().z, -7.75f, 1e-4f);
    Run(0.25f);  // speed 2
    EXPECT_NEAR(agent->node()->position().z, -7.25f, 1e-4f);
    Run(0.25f);  // stays at 2
    EXPECT_NEAR(agent->node()->position().z, -6.75f, 1e-4f);
}

TEST_F(NavMeshAgentTest, TurnsTowardsWhereItWalksAtItsAngularSpeed) {
    Ground();
    struct Case {
        float angularSpeed;
        bool updateRotation;
        float yawAfterHalfSecond;
        float yawAfterOneSecond;
    };
    // The goal lies at yaw 90. At 90 degrees a second, half a second gives 45; at 360 the turn
    // ends at 90 and doesn't overshoot; 0 means no turning, not an instant turn.
    for (const Case c : {Case{90, true, 45, 90}, Case{360, true, 90, 90}, Case{0, true, 0, 0}, Case{90, false, 0, 0}}) {
        SCOPED_TRACE(c.angularSpeed);
        NavMeshAgent* agent = Agent({-8, 0, 5}, 1);
        agent->angularSpeed = c.angularSpeed;
        agent->updateRotation = c.updateRotation;
        agent->SetDestination({8, 0, 5});  // to the right of its forward (+z)
        Run(0.5f);
        EXPECT_TRUE(SameRotation(agent->node()->rotation(), Quaternion::Euler(0, c.yawAfterHalfSecond, 0)));
        Run(0.5f);
        EXPECT_TRUE(SameRotation(agent->node()->rotation(), Quaternion::Euler(0, c.yawAfterOneSecond, 0)));
        Node::Destroy(agent->node());
    }
}

TEST_F(NavMeshAgentTest, TurnsTheShortWayRound) {
    Ground();
    NavMeshAgent* agent = Agent({8, 0, 0}, 1);
    agent->node()->SetRotation(Quaternion::Euler(0, 200, 0));
    agent->angularSpeed = 40;
    agent->SetDestination({8, 0, 8});  // forward is yaw 0 (or 360): the short way is up, past 270
    Run(1.0f);
    // 200 + 40 = 240 after one second; the long way down would give 160.
    EXPECT_TRUE(SameRotation(agent->node()->rotation(), Quaternion::Euler(0, 240, 0)));
}

TEST_F(NavMeshAgentTest, AStoppedAgentKeepsItsPathAndWaits) {
    Ground();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    agent->SetDestination({5, 0, 0});
    Run(1.0f);
    Vector3 held = agent->node()->position();
    agent->Stop();
    Run(1.0f);
    EXPECT_EQ(agent->node()->position(), held);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    agent->Resume();
    // The first second took the agent to -3, so 8 units are left: 4 seconds at speed 2, on the
    // path it kept.
    Run(4.0f);
    EXPECT_TRUE(Near(agent->node()->position(), {5, 0, 0}));
}

TEST_F(NavMeshAgentTest, StoppingDistanceEndsTheWalkEarly) {
    Ground();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    agent->stoppingDistance = 1;
    agent->SetDestination({5, 0, 0});
    // Time enough for 12 units, so the halt at x = 4 comes from the stopping distance. The agent
    // counts as arrived with that distance still remaining.
    Run(6.0f);
    EXPECT_TRUE(Near(agent->node()->position(), {4, 0, 0}));
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 1e-4f);
    EXPECT_TRUE(agent->HasArrived());
}

TEST_F(NavMeshAgentTest, WarpPlacesTheAgentAndForgetsThePath) {
    Ground();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    agent->SetDestination({5, 0, 0});
    Run(0.5f);
    EXPECT_TRUE(agent->Warp({2, 0.5f, 3}));
    // Half a unit above the ground is near enough to be accepted, and the height is kept as given.
    EXPECT_EQ(agent->node()->position(), (Vector3{2, 0.5f, 3}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(Near(agent->destination(), {2, 0.5f, 3}));
    Run(1.0f);
    EXPECT_EQ(agent->node()->position(), (Vector3{2, 0.5f, 3}));
    // Far off the ground: refused, nothing moves.
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    EXPECT_EQ(agent->node()->position(), (Vector3{2, 0.5f, 3}));
}

TEST_F(NavMeshAgentTest, WalksAroundAnObstacleWithoutEnteringIt) {
    NavMeshSurface* surface = Ground();
    AddArea(surface->node(), {0, 0, 0}, {6, 0, 6}, false);
    NavMeshAgent* agent = Agent({-8, 0, 0});
    agent->SetDestination({8, 0, 0});
    Run(0.25f);
    ASSERT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    const float length = agent->path().Length();
    // From (-8, 0) to the obstacle's corner (-3, 3) is sqrt(25 + 9), then come 6 along its side
    // and sqrt(34) again to the goal: about 17.66.
    EXPECT_NEAR(length, 2.0f * (std::sqrt(34.0f) + 3.0f), 1e-3f);
    EXPECT_GT(agent->path().corners.size(), 2u);
    // Starts at 1 for the step already run above; the limit of 200 ends the loop if the agent gets
    // stuck.
    int frames = 1;
    while (!agent->HasArrived() && frames < 200) {
        engine.Step(0.25f);
        ++frames;
        Vector3 p = agent->node()->position();
        // Just under the half size of 3, since the shortest path touches the corners and runs
        // along the edge.
        EXPECT_FALSE(std::fabs(p.x) < 2.99f && std::fabs(p.z) < 2.99f)
            << "inside the obstacle at " << p.x << "," << p.z;
    }
    EXPECT_TRUE(Near(agent->node()->position(), {8, 0, 0}));
    // 17.66 / 2 / 0.25 = 35.3, rounded up to 36 steps.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(length / 2.0f / 0.25f)));
}

TEST_F(NavMeshAgentTest, ADestinationOffTheGroundGivesAPartialPath) {
    Ground();
    NavMeshAgent* agent = Agent({0, 0, 0});
    EXPECT_TRUE(agent->SetDestination({15, 0, 0}));
    Run(6.0f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(agent->hasPath());
    // The ground ends at x = 10, so the agent walks to the nearest point on it, and that point is
    // then reported as the destination.
    EXPECT_TRUE(Near(agent->node()->position(), {10, 0, 0}));
    EXPECT_TRUE(Near(agent->destination(), {10, 0, 0}));
    EXPECT_TRUE(agent->HasArrived());
}

TEST_F(NavMeshAgentTest, AnAgentOffTheGroundHasAnInvalidPath) {
    Ground();
    NavMeshAgent* agent = Agent({40, 0, 40});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    Run(1.0f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(agent->HasArrived());
    EXPECT_EQ(agent->node()->position(), (Vector3{40, 0, 40}));
    EXPECT_TRUE(Near(agent->destination(), {0, 0, 0}));
}

TEST_F(NavMeshAgentTest, AgentsWalkOnTheGroundAtTheirOwnHeight) {
    Ground({0, 0, 0});
    Ground({0, 100, 0});  // the farm, high above the worlds
    NavMeshAgent* low = Agent({0, 0.2f, 0});
    NavMeshAgent* high = Agent({0, 100, 0});
    high->baseOffset = 0.5f;
    // The target heights 3 and 99 are off the ground; both agents end on the surface near their
    // own height, the high one raised by its offset to 100.5.
    low->SetDestination({4, 3, 0});
    high->SetDestination({4, 99, 0});
    Run(3.0f);
    EXPECT_TRUE(Near(low->node()->position(), {4, 0, 0}));
    EXPECT_TRUE(Near(high->node()->position(), {4, 100.5f, 0}));
    EXPECT_TRUE(Near(high->destination(), {4, 100.5f, 0}));
}

TEST_F(NavMeshAgentTest, GroundFarBelowIsNotTheAgentsGround) {
    Ground({0, 0, 0});
    NavMeshSurface* farm = Ground({0, 100, 0});
    // The lower ground stays active, so this isn't the case without any ground, in which agents
    // walk freely.
    farm->node()->SetActive(false);  // hidden ground is no ground
    NavMeshAgent* agent = Agent({0, 100, 0});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({4, 100, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    farm->node()->SetActive(true);
    EXPECT_TRUE(agent->SetDestination({4, 100, 0}));
    Run(2.0f);
    EXPECT_TRUE(Near(agent->node()->position(), {4, 100, 0}));
}

TEST_F(NavMeshAgentTest, TheGroundMovesWithItsNode) {
    NavMeshSurface* surface = Ground();
    EXPECT_TRUE(surface->Contains({9, 0, 9}));
    surface->node()->SetPosition({0, 100, 30});
    EXPECT_FALSE(surface->Contains({9, 0, 9}));
    // The move counts without a step in between: 9 + 30 = 39.
    EXPECT_TRUE(surface->Contains({9, 100, 39}));
    EXPECT_EQ(surface->height(), 100.0f);
}

TEST_F(NavMeshAgentTest, WithoutAnyGroundAgentsWalkStraightLines) {
    NavMeshAgent* agent = Agent({0, 0, 0});
    EXPECT_TRUE(agent->isOnNavMesh());
    agent->SetDestination({3, 4, 0});
    // 5 units at speed 2. The walk climbs in y too, as there is no surface to set the height.
    Run(2.5f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(Near(agent->node()->position(), {3, 4, 0}));
}

TEST_F(NavMeshAgentTest, AnInactiveAgentCannotBeSentAnywhereAndADisabledOneForgets) {
    Ground();
    NavMeshAgent* agent = Agent({0, 0, 0});
    agent->SetDestination({5, 0, 0});
    Run(0.5f);
    agent->node()->SetActive(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "is not active"));
    // Activation doesn't bring the old path back, so the agent stays where it was.
    agent->node()->SetActive(true);
    Vector3 at = agent->node()->position();
    Run(1.0f);
    EXPECT_EQ(agent->node()->position(), at);
}

}  // namespace
