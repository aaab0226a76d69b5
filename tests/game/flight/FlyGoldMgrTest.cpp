/*
 * Drives the flyer manager frame by frame with a fake source of permission, durations and
 * production. While flyers may start and none is out, time adds up to a minute; then a reward type
 * is picked from the candidates, isFly is set and the FlyReward event is raised. Reminders are a
 * second path: they are announced by their own event, age in the same update and drop off the
 * list. Buffs must be initialised along with the manager, because running boosts narrow the
 * choice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/economy/BuffManager.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/ExtraClass.h"
#include "game/economy/IFlyInterface.h"
#include "game/economy/IProduceTimeInterface.h"
#include "game/flight/FlyGoldMgr.h"

namespace game {
namespace {

using T = FlyRewardType;

// One object plays both roles the manager is initialised with, so a test can change permission and
// production between frames.
class FakeFly : public IFlyInterface, public IProduceTimeInterface {
public:
    bool IsFlyStart() const override { return start; }
    float GetFlyBuffTime(FlyRewardType type) const override {
        return type == T::Coin ? 90.0f : type == T::Speed ? 120.0f : type == T::Boost ? 60.0f : 0.0f;
    }
    double ProduceSpeedSec() override { return perSecond; }
    bool start = true;
    double perSecond = 4;
};

class FlyGoldMgrTest : public test::EconomyTest {
protected:
    FlyGoldMgrTest() {
        // Raises the cap on a frame's delta time, so the one-second steps used below count in
        // full.
        engine->time().maximumDeltaTime = 100;
        BuffManager::Instance().Init(&ExtraClass::Instance(), {BuffType::NoAd, BuffType::Speed, BuffType::Boost});
        mgr().Init(&fly, &fly, {T::Coin, T::Speed, T::Boost});
        EventManager::Instance().RegisterEvent(EventEnum::FlyReward, MakeHandler(this, [this] { ++flyEvents; }));
        EventManager::Instance().RegisterEvent(
            EventEnum::AddWaitMainFlyInfo,
            MakeHandler(this, [this](std::shared_ptr<WaitMainFlyInfo> info) { reminders.push_back(info); }));
    }
    static FlyGoldMgr& mgr() { return FlyGoldMgr::Instance(); }
    // The engine steps first so that the manager's update sees the new delta time.
    void Frame(float seconds) {
        engine->Step(seconds);
        mgr().OnUpdate();
    }
    void Seconds(int count, float step = 1) {
        for (int i = 0; i < count; ++i) Frame(step);
    }

    FakeFly fly;
    int flyEvents = 0;
    // Sharing ownership keeps a reminder readable here after the manager has dropped it from its
    // list.
    std::vector<std::shared_ptr<WaitMainFlyInfo>> reminders;
};

TEST_F(FlyGoldMgrTest, AFlyerIsSetUpAfterAMinuteOfCountingOnlyOnceTheFlyersMayStart) {
    // The 120 s without permission leave the counter at 0, so a full minute is still needed
    // afterwards: 59 s is not enough, the 60th sets up the flyer and resets the counter.
    fly.start = false;
    Seconds(120);
    EXPECT_FALSE(mgr().isFly);
    EXPECT_EQ(mgr().currentTime, 0);
    fly.start = true;
    Seconds(59);
    EXPECT_FALSE(mgr().isFly);
    EXPECT_EQ(flyEvents, 0);
    Seconds(1);
    EXPECT_TRUE(mgr().isFly);
    EXPECT_EQ(flyEvents, 1);
    EXPECT_EQ(mgr().currentTime, 0);
}

TEST_F(FlyGoldMgrTest, NoTimeCountsWhileAFlyerIsOutAndTheNextComesAMinuteAfterItEnds) {
    Seconds(60);
    ASSERT_TRUE(mgr().isFly);
    Seconds(100);
    EXPECT_EQ(flyEvents, 1);
    EXPECT_EQ(mgr().currentTime, 0);
    // Clearing the flag is what lets time count again. The 100 s spent with the flyer out earned
    // nothing, so the next one takes another full 60 s.
    mgr().isFly = false;  // the flyer left
    Seconds(59);
    EXPECT_EQ(flyEvents, 1);
    Seconds(1);
    EXPECT_EQ(flyEvents, 2);
}

TEST_F(FlyGoldMgrTest, TheChoiceLeavesOutBoostsAlreadyRunningAndGoldWhileNothingEarns) {
    const struct {
        bool speed, boost;
        double perSecond;
        std::vector<T> candidates;
    } cases[] = {
        {false, false, 4, {T::Coin, T::Speed, T::Boost}},
        {true, false, 4, {T::Coin, T::Boost}},
        {false, true, 4, {T::Coin, T::Speed}},
        {false, false, 0, {T::Speed, T::Boost}},
        {true, true, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << c.boost << c.perSecond);
        BuffManager::Instance().Init(&ExtraClass::Instance(), {BuffType::NoAd, BuffType::Speed, BuffType::Boost});
        // Ends the boosts a previous case started, since initialising again may find their stored
        // end times.
        for (BuffType type : {BuffType::Speed, BuffType::Boost})
            BuffManager::Instance().GetBuffInfoByType(type)->endTimeInfo.SetValue(0);
        if (c.speed) BuffManager::Instance().AddBuffTime(BuffType::Speed, 300);
        if (c.boost) BuffManager::Instance().AddBuffTime(BuffType::Boost, 300);
        fly.perSecond = c.perSecond;
        EXPECT_EQ(mgr().Candidates(), c.candidates);
    }
}

TEST_F(FlyGoldMgrTest, WithNothingToOfferNoFlyerIsSetUpAndTheChoiceIsRetriedEveryFrame) {
    fly.perSecond = 0;
    BuffManager::Instance().AddBuffTime(BuffType::Speed, 3600);
    BuffManager::Instance().AddBuffTime(BuffType::Boost, 3600);
    // An empty choice does not reset the counter, which runs on past 60 to 200. That is why a
    // single short frame is enough once gold can be offered.
    Seconds(200);
    EXPECT_FALSE(mgr().isFly);
    EXPECT_GE(mgr().currentTime, 200);
    fly.perSecond = 1;  // the next frame may offer gold
    Frame(1.0f / 60);
    EXPECT_TRUE(mgr().isFly);
    EXPECT_EQ(mgr().currentType, T::Coin);
}

TEST_F(FlyGoldMgrTest, AGoldOfferIsWorthTheFlyBuffTimeOfProductionAndBoostsOfferNoGold) {
    mgr().SetFlyInfo(T::Coin);
    EXPECT_EQ(mgr().currentType, T::Coin);
    // Production of 4 a second times the 90 s for Coin gives 360. Speed has a buff time of 120 s
    // and still offers no gold.
    EXPECT_DOUBLE_EQ(mgr().FreeGold(), 4 * 90.0);
    mgr().isFly = false;
    mgr().SetFlyInfo(T::Speed);
    EXPECT_EQ(mgr().FreeGold(), 0);
    // One flyer at a time: a second set-up changes nothing.
    mgr().SetFlyInfo(T::Coin);
    EXPECT_EQ(mgr().currentType, T::Speed);
    // Two events for three calls: the refused set-up raises none.
    EXPECT_EQ(flyEvents, 2);
}

TEST_F(FlyGoldMgrTest, TheRandomChoiceIsUniformOverTheCandidates) {
    std::vector<int> spans;
    for (int draw = 0; draw < 3; ++draw) {
        // The source records the span it is asked for and returns the draw as the index. A span of
        // 3 each time shows that the three candidates get one slot each, in list order.
        engine->random().SetSource([&spans, draw](int span) {
            spans.push_back(span);
            return draw;
        });
        mgr().isFly = false;
        mgr().RandomShowFlyReward();
        EXPECT_EQ(mgr().currentType, (std::vector<T>{T::Coin, T::Speed, T::Boost}[draw]));
    }
    EXPECT_EQ(spans, (std::vector<int>{3, 3, 3}));
}

TEST_F(FlyGoldMgrTest, ARemindersLivesFifteenSecondsAndExpiresAtOnceWhenItsTypeIsTaken) {
    mgr().isFly = true;  // no flyer interferes
    mgr().AddWaitMainType(T::Speed);
    mgr().AddWaitMainType(T::Coin, 360);
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[1]->reward, 360);
    EXPECT_TRUE(mgr().HasWaitMainType(T::Speed));
    Seconds(14);
    EXPECT_EQ(mgr().WaitMainFlyInfoList.size(), 2u);
    EXPECT_FLOAT_EQ(reminders[0]->RemainingTime(), 1);
    // Taking the type expires its reminder at once, so the query already says no, but the entry
    // leaves the list in the next update.
    mgr().GetFlyType(T::Coin);
    EXPECT_TRUE(reminders[1]->Expired());
    EXPECT_FALSE(mgr().HasWaitMainType(T::Coin));
    // The first half second removes the taken Coin reminder and leaves Speed at 14.5 s; the second
    // brings it to 15 and removes it too.
    Frame(0.5f);
    EXPECT_EQ(mgr().WaitMainFlyInfoList.size(), 1u);
    Frame(0.5f);
    EXPECT_TRUE(mgr().WaitMainFlyInfoList.empty());
    EXPECT_FALSE(mgr().HasWaitMainType(T::Speed));
}

TEST_F(FlyGoldMgrTest, RemindersDoNotAgeBeforeTheFlyersMayStart) {
    mgr().AddWaitMainType(T::Boost);
    fly.start = false;
    // Twice a reminder's lifetime passes, yet it stays listed because the update does not age it
    // without permission.
    Seconds(30);
    EXPECT_EQ(mgr().WaitMainFlyInfoList.size(), 1u);
}

}  // namespace
}  // namespace game
