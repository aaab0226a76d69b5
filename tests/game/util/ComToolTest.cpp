/*
 * Pins down three groups of ComTool helpers: look rotations, the calendar-date reset check and
 * weighted or ranged random picks. The rotation tests compare results with LookRotation values
 * built in place. The reset tests swap the engine's clock for a manual one, and the weighted-pick
 * tests swap the engine's random source, so both give the same result on every run. Expected
 * errors are read from the log that the fixture provides.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/math/VectorChecks.h"
#include "engine/runtime/Clock.h"
#include "game/support/GameTest.h"
#include "game/util/ComTool.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::test::Near;
using engine::test::SameRotation;

class ComToolTest : public test::GameTest {};

struct FacingCase {
    const char* name;
    Vector3 selfDirection;
    Quaternion turn;  // applied after the look rotation
};

TEST_F(ComToolTest, GetLookTargetTurnsEachAxisFaceOntoTheTarget) {
    // Each turn carries its selfDirection onto forward, and look then carries forward onto the
    // target direction. For example, up turned 90 degrees about right becomes forward, so look *
    // turn sends up to the target. A sign slip in a row would point the opposite face at it.
    const FacingCase cases[] = {
        {"forward", Vector3::forward(), Quaternion::identity()},
        {"back", Vector3::back(), Quaternion::AngleAxis(180, Vector3::up())},
        {"up", Vector3::up(), Quaternion::AngleAxis(90, Vector3::right())},
        {"down", Vector3::down(), Quaternion::AngleAxis(-90, Vector3::right())},
        {"left", Vector3::left(), Quaternion::AngleAxis(90, Vector3::up())},
        {"right", Vector3::right(), Quaternion::AngleAxis(-90, Vector3::up())},
    };
    const Vector3 self{1, 2, 3};
    // The offsets from self are (3, 4, 0), (-3, -1, 6) and (0, -2, -8). None is parallel to up,
    // which would leave the roll of LookRotation undefined. The first normalizes to (0.6, 0.8, 0).
    for (Vector3 target : {Vector3{4, 6, 3}, Vector3{-2, 1, 9}, Vector3{1, 0, -5}}) {
        const Vector3 d = (target - self).Normalized();
        const Quaternion look = Quaternion::LookRotation(target - self, Vector3::up());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const Quaternion q = ComTool::GetLookTarget(self, target, c.selfDirection);
            // Pointing the face fixes one axis only and leaves the roll about it free, so the next
            // check compares the whole rotation.
            EXPECT_TRUE(Near(q * c.selfDirection, d)) << "the object's own face points at the target";
            EXPECT_TRUE(SameRotation(q, look * c.turn));
        }
    }
}

TEST_F(ComToolTest, OtherFacingsCountAsForwardAndUpwardsIsTheUpHint) {
    const Vector3 self{0, 0, 0}, target{3, 1, 4};
    const Quaternion look = Quaternion::LookRotation(target, Vector3::up());
    // A diagonal is none of the six axis directions, and {0, 0, 2} is not of unit length. Both get
    // the plain look rotation with no extra turn.
    EXPECT_TRUE(SameRotation(ComTool::GetLookTarget(self, target, {1, 1, 0}), look));
    EXPECT_TRUE(SameRotation(ComTool::GetLookTarget(self, target, {0, 0, 2}), look));

    // The view runs along z and the hint along x. They are perpendicular, so the object's up lands
    // exactly on the hint; a slanted hint would only be approached.
    const Quaternion tilted = ComTool::GetLookTarget(self, {0, 0, 5}, Vector3::forward(), {1, 0, 0});
    EXPECT_TRUE(Near(tilted * Vector3::forward(), {0, 0, 1}));
    EXPECT_TRUE(Near(tilted * Vector3::up(), {1, 0, 0}));
}

TEST_F(ComToolTest, ATargetOnTheObjectGivesTheIdentity) {
    const Vector3 self{5, -2, 7};
    EXPECT_EQ(ComTool::GetLookTarget(self, self, Vector3::back()), Quaternion::identity());
    // Each component is off by 0.00005, which counts as the same point, while the 0.001 offset
    // below already gives a real direction.
    EXPECT_EQ(ComTool::GetLookTarget(self, self + Vector3{5e-5f, -5e-5f, 5e-5f}, Vector3::up()), Quaternion::identity())
        << "within the float tolerance";
    EXPECT_NE(ComTool::GetLookTarget(self, self + Vector3{1e-3f, 0, 0}, Vector3::forward()), Quaternion::identity());
}

TEST_F(ComToolTest, BillboardsFaceAlongTheCameraView) {
    const Vector3 cameraForward = Vector3{0, -1, 1}.Normalized();
    const Vector3 pos{10, 0, 4};
    // Adding the view direction to the object's own position makes the difference equal to
    // cameraForward, so pos drops out and billboards at different places turn alike.
    EXPECT_TRUE(
        Near(ComTool::GetLookTarget(pos, pos + cameraForward, Vector3::forward()) * Vector3::forward(), cameraForward));
    EXPECT_TRUE(Near(ComTool::GetLookTarget(pos, pos - cameraForward, Vector3::forward()) * Vector3::forward(),
                     -cameraForward));
}

// Local ticks of a local calendar time.
std::int64_t LocalTicks(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    // sys_days counts whole days from 1970-01-01 without any time zone, so the calendar fields go
    // in and come out as local time.
    const auto days = sys_days{std::chrono::year{year} / month / day}.time_since_epoch().count();
    // The LL suffixes keep the products in 64 bits. A day count above 24855 times 86400 would
    // overflow a 32-bit int.
    const std::int64_t seconds = days * 86400LL + hour * 3600LL + minute * 60LL + second;
    return engine::kUnixEpochTicks + seconds * engine::kTicksPerSecond;
}

// Starts each test one second before local midnight, so a single-second step changes the local
// date.
class IsNeedResetTest : public ComToolTest {
protected:
    IsNeedResetTest() {
        // 2024-03-10 23:59:59 local time in a zone 8 hours ahead of UTC.
        const std::int64_t localSeconds =
            (LocalTicks(2024, 3, 10, 23, 59, 59) - engine::kUnixEpochTicks) / engine::kTicksPerSecond;
        // The clock is given UTC milliseconds plus the zone offset in seconds. 23:59:59 local less
        // 8 hours is 15:59:59 UTC, so a check that used UTC dates would not see the change at
        // local midnight.
        clock = std::make_shared<engine::ManualClock>((localSeconds - kOffset) * 1000, kOffset);
        engine->SetClock(clock);
    }
    static constexpr std::int64_t kOffset = 8 * 3600;
    // Shared with the engine, so advancing it here moves the time that IsNeedReset reads.
    std::shared_ptr<engine::ManualClock> clock;
};

TEST_F(IsNeedResetTest, ComparesLocalCalendarDatesAcrossMidnight) {
    const std::int64_t earlyToday = LocalTicks(2024, 3, 10, 0, 0, 0);
    // One tick before midnight. It lies a single tick from earlyToday but on another date, whereas
    // earlyToday is almost 24 hours old and still needs no reset, so elapsed time cannot be what
    // decides.
    const std::int64_t lateYesterday = LocalTicks(2024, 3, 10, 0, 0, 0) - 1;
    ASSERT_EQ(engine->clock().LocalTicks(), LocalTicks(2024, 3, 10, 23, 59, 59));
    EXPECT_FALSE(ComTool::IsNeedReset(earlyToday));
    EXPECT_FALSE(ComTool::IsNeedReset(engine->clock().LocalTicks()));
    EXPECT_TRUE(ComTool::IsNeedReset(lateYesterday));
    EXPECT_TRUE(ComTool::IsNeedReset(LocalTicks(2024, 3, 11, 0, 0, 0))) << "a later date differs too";

    clock->AdvanceSeconds(1);  // local midnight
    EXPECT_TRUE(ComTool::IsNeedReset(earlyToday));
    // This stamp is only one second old, yet its date has passed.
    EXPECT_TRUE(ComTool::IsNeedReset(LocalTicks(2024, 3, 10, 23, 59, 59)));
    EXPECT_FALSE(ComTool::IsNeedReset(LocalTicks(2024, 3, 11, 0, 0, 0)));
}

TEST_F(IsNeedResetTest, ZeroIsTheFirstDateAndNonDatesAskForAReset) {
    // Tick 0 is a valid date that differs from today, so it asks for a reset without an error. A
    // negative count also returns true but is logged, and that call comes last because both checks
    // read the same log.
    EXPECT_TRUE(ComTool::IsNeedReset(0));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    EXPECT_TRUE(ComTool::IsNeedReset(-5));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "IsNeedReset: -5 is not a tick count of a date"));
}

// A seeded source whose draws do not depend on the standard library's distributions.
engine::Random::Source Seeded(std::uint32_t seed) {
    // Held by shared_ptr so that copies of the returned function advance one generator instead of
    // each replaying the same sequence.
    auto rng = std::make_shared<std::mt19937>(seed);
    // The remainder is taken unsigned, which keeps the result in [0, n). n must be above zero.
    return [rng](int n) { return static_cast<int>((*rng)() % static_cast<std::uint32_t>(n)); };
}

TEST_F(ComToolTest, RandomListPicksInProportionToTheWeights) {
    engine->random().SetSource(Seeded(20240310));
    const std::vector<std::string> items{"a", "b"};
    int a = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) a += ComTool::RandomList(items, {100, 100}) == "a";
    EXPECT_NEAR(a, draws / 2, 400);  // 5.7 standard deviations

    int heavy = 0;
    for (int i = 0; i < draws; ++i) heavy += ComTool::RandomList(std::vector<int>{1, 2}, {1, 3}) == 2;
    // The expected share is 3/4, or 15000 of 20000. The standard deviation is about 61, so 350 is
    // again some 5.7 of them.
    EXPECT_NEAR(heavy, draws * 3 / 4, 350);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(ComToolTest, RandomListWalksTheWeightsInOrder) {
    // Weights 2, 0, 3: draws 0 and 1 give the first, 2 to 4 the third, never the second.
    std::vector<int> asked;
    int next = 0;
    // Captures next by reference, so the loop counter below is itself the number drawn.
    engine->random().SetSource([&](int n) {
        asked.push_back(n);
        return next;
    });
    const std::vector<char> items{'x', 'y', 'z'};
    const char expected[] = {'x', 'x', 'z', 'z', 'z'};
    for (next = 0; next < 5; ++next) EXPECT_EQ(ComTool::RandomList(items, {2, 0, 3}), expected[next]) << next;
    // Five calls, each asking for a number below 2 + 0 + 3 = 5. A wrong total would show here even
    // if the picks came out right.
    EXPECT_EQ(asked, std::vector<int>(5, 5)) << "r is drawn from [0, total)";
}

TEST_F(ComToolTest, RandomListFallsBackToTheFirstElement) {
    engine->random().SetSource(Seeded(7));
    const std::vector<std::string> items{"first", "second", "third"};
    // The weights add up to 0, and the seeded source would take a remainder by zero if asked for a
    // number below 0. The first element therefore has to be returned without a draw.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ComTool::RandomList(items, {0, 0, 0}), "first");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));

    // Three items against two weights is logged as an error, and the first element still comes
    // back.
    EXPECT_EQ(ComTool::RandomList(items, {1, 1}), "first");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[game::ComTool]:随机列表数量:3和权重列表数量:2不一"));

    // With no first element to fall back on, the result is an empty string and an error is logged.
    EXPECT_EQ(ComTool::RandomList(std::vector<std::string>{}, {}), "");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "随机列表为空"));
}

TEST_F(ComToolTest, RandomRangeStaysInItsBoundsWithTheDefaultSource) {
    // The upper bound is exclusive, so the possible results are -3 to 3.
    for (int i = 0; i < 200; ++i) {
        const int r = ComTool::RandomRange(-3, 4);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 4);
    }
    // An empty range and a reversed one both return the lower bound.
    EXPECT_EQ(ComTool::RandomRange(5, 5), 5);
    EXPECT_EQ(ComTool::RandomRange(5, 2), 5);
}

}  // namespace
}  // namespace game
