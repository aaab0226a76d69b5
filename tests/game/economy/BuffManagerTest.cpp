/*
 * Checks timed buffs from registration through saving to expiry. BuffManager finds a BuffInfo by
 * its type, and the BuffInfo keeps its end as an absolute local tick count, so a buff is on while
 * the clock is short of that value. Adding time moves the end and raises BuffInfoChange, which the
 * fixture collects in a list. Init also receives ExtraClass, whose ratios the manager returns. The
 * tests compare ends exactly, which works because the test clock moves when a test moves it.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/BuffManager.h"
#include "game/economy/DateTimeText.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/ExtraClass.h"

namespace game {
namespace {

constexpr std::int64_t kSecond = engine::kTicksPerSecond;

class BuffManagerTest : public test::EconomyTest {
protected:
    BuffManagerTest() { InitBuffs(); }

    // As start-up registers them.
    void InitBuffs() {
        BuffManager::Instance().Init(&ExtraClass::Instance(), {BuffType::NoAd, BuffType::Speed, BuffType::Boost});
        EventManager::Instance().RegisterEvent(EventEnum::BuffInfoChange,
                                               MakeHandler(this, [this](BuffType type) { changed.push_back(type); }));
    }
    std::int64_t Now() const { return clock->LocalTicks(); }
    // Use it for the three registered types: the lookup gives null for an unregistered one, and
    // the result is dereferenced here.
    BuffInfo& Buff(BuffType type) { return *BuffManager::Instance().GetBuffInfoByType(type); }

    std::vector<BuffType> changed;
};

TEST_F(BuffManagerTest, TheExtraEffectsDoubleValueAndSpeedAndNothingElse) {
    struct Case {
        BuffType type;
        float ratio;
    };
    // Being registered does not give a buff a ratio: NoAd is registered and still has 0.
    const Case cases[] = {
        {BuffType::Boost, 1.0f},          {BuffType::Speed, 1.0f},           {BuffType::NoAd, 0.0f},
        {BuffType::None, 0.0f},           {BuffType::AutoCollect, 0.0f},     {BuffType::Capacity, 0.0f},
        {BuffType::CriticalChance, 0.0f}, {BuffType::AddHealRecovery, 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtraClass::Instance().GetBuffRatio(c.type), c.ratio) << EnumName(c.type);
    EXPECT_EQ(BuffManager::Instance().GetBuffRatio(BuffType::Boost), 1.0f);
    EXPECT_EQ(BuffManager::Instance().GetBuffRatio(BuffType::Speed), 1.0f);
    EXPECT_EQ(BuffManager::Instance().GetBuffRatio(BuffType::NoAd), 0.0f);
}

TEST_F(BuffManagerTest, EachRegisteredBuffIsSavedUnderItsTypeName) {
    struct Case {
        BuffType type;
        const char* key;
    };
    const Case cases[] = {
        {BuffType::NoAd, "buff_NoAd"}, {BuffType::Speed, "buff_Speed"}, {BuffType::Boost, "buff_Boost"}};
    ASSERT_EQ(BuffManager::Instance().dict.size(), 3u);
    for (const auto& c : cases) {
        BuffInfo& buff = Buff(c.type);
        EXPECT_EQ(buff.endTimeInfo.saveKey(), c.key);
        EXPECT_EQ(buff.BuffEndTime(), 0);
        EXPECT_FALSE(buff.IsActive());
        ASSERT_TRUE(BuffManager::Instance().AddBuffTime(c.type, 10));
    }
    // The save update has to run before the store is read. The saved text is the end in ticks, not
    // the seconds left.
    LocalSave::Instance().OnUpdate();
    for (const auto& c : cases) EXPECT_EQ(store().GetString(c.key), engine::ToString(Now() + 10 * kSecond)) << c.key;
}

TEST_F(BuffManagerTest, AddingTimeStartsFromNowWhenRunOutAndExtendsWhatIsLeftOtherwise) {
    struct Case {
        const char* name;
        std::optional<double> leftSeconds;  // end − now before adding; none: never started
        float add;
        double endsInSeconds;
        bool logsEnd;
    };
    // Time left is extended: 30 s plus 60 s ends 90 s from now. An end in the past is dropped, so
    // -60 plus 60 ends in 60 s and not right now. An end equal to now still takes the extending
    // path; both paths give 60 s there, and the endDate line in the log is what tells them apart.
    const Case cases[] = {
        {"never started", std::nullopt, 60, 60, false}, {"ran out a minute ago", -60, 60, 60, false},
        {"30 seconds left", 30, 60, 90, true},          {"ends right now", 0, 60, 60, true},
        {"an hour left", 3600, 1800, 5400, true},
    };
    for (const auto& c : cases) {
        BuffInfo& boost = Buff(BuffType::Boost);
        // 0 is the value of a buff that was never started. As a tick count it lies in year 1, long
        // before the test clock.
        boost.endTimeInfo.SetValue(c.leftSeconds ? Now() + static_cast<std::int64_t>(*c.leftSeconds * kSecond) : 0);
        log->Clear();
        changed.clear();
        EXPECT_TRUE(boost.AddBuffTime(c.add)) << c.name;
        EXPECT_EQ(boost.BuffEndTime(), Now() + static_cast<std::int64_t>(c.endsInSeconds * kSecond)) << c.name;
        EXPECT_EQ(log->Contains("endDate:" + DateTimeText(boost.BuffEndTime())), c.logsEnd) << c.name;
        // Exactly one change event per added time, whichever path was taken.
        EXPECT_EQ(changed, std::vector<BuffType>{BuffType::Boost}) << c.name;
        EXPECT_TRUE(boost.IsActive()) << c.name;
    }
}

TEST_F(BuffManagerTest, ABuffIsActiveUntilItsEndTime) {
    struct Case {
        double after;
        bool active;
    };
    // The end itself no longer counts: at 59.999 s the buff is on, at 60 s it is off.
    const Case cases[] = {{0, true}, {59.999, true}, {60, false}, {61, false}};
    ASSERT_TRUE(BuffManager::Instance().AddBuffTime(BuffType::Speed, 60));
    const std::int64_t start = clock->UtcMilliseconds();
    for (const auto& c : cases) {
        // Set from the fixed start and not from the previous case, so the offsets do not add up.
        clock->SetUtcMilliseconds(start + static_cast<std::int64_t>(c.after * 1000));
        EXPECT_EQ(BuffManager::Instance().CheckBuffIsActive(BuffType::Speed), c.active) << c.after;
    }
}

TEST_F(BuffManagerTest, TheEndDateIsLoggedAsALocalDateTime) {
    struct Case {
        std::int64_t localTicks;
        const char* text;
    };
    // Noon and midnight read 12 on the 12-hour clock: 8:00:00 plus 4:05:09 is 12:05:09 PM. The
    // half second in the 11 PM case is cut off, not rounded up. Times before 1970 have to work
    // too, down to tick 0, the first moment of year 1.
    const Case cases[] = {
        {engine::kUnixEpochTicks, "1/1/1970 12:00:00 AM"},
        {clock->LocalTicks(), "6/1/2024 8:00:00 AM"},  // the test clock: 00:00 UTC, 8 hours ahead
        {clock->LocalTicks() + (4 * 3600 + 5 * 60 + 9) * kSecond, "6/1/2024 12:05:09 PM"},
        {clock->LocalTicks() + 15 * 3600 * kSecond + kSecond / 2, "6/1/2024 11:00:00 PM"},
        {engine::kUnixEpochTicks - kSecond, "12/31/1969 11:59:59 PM"},
        {0, "1/1/0001 12:00:00 AM"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeText(c.localTicks), c.text) << c.localTicks;
}

TEST_F(BuffManagerTest, AnUnregisteredTypeWarnsAndActsAsOff) {
    struct Case {
        BuffType type;
        const char* warning;
    };
    const Case cases[] = {{BuffType::AutoCollect, "buffType:AutoCollect is not find"},
                          {BuffType::Capacity, "buffType:Capacity is not find"},
                          {BuffType::None, "buffType:None is not find"}};
    for (const auto& c : cases) {
        log->Clear();
        EXPECT_EQ(BuffManager::Instance().GetBuffInfoByType(c.type), nullptr);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
        EXPECT_FALSE(BuffManager::Instance().CheckBuffIsActive(c.type));
        EXPECT_FALSE(BuffManager::Instance().AddBuffTime(c.type, 60));
        EXPECT_EQ(BuffManager::Instance().GetBuffRatio(c.type), 0.0f);
        // One warning for each of the four manager calls above, the direct lookup included.
        EXPECT_EQ(log->Count(c.warning), 4u);
    }
    EXPECT_TRUE(changed.empty());
}

TEST_F(BuffManagerTest, TimeThatIsNotANumberIsRefusedAndChangesNothing) {
    BuffInfo& noAd = Buff(BuffType::NoAd);
    ASSERT_TRUE(noAd.AddBuffTime(30));
    const std::int64_t end = noAd.BuffEndTime();
    changed.clear();
    // Infinity is refused like NaN. Both must be caught before the end is computed, as neither
    // converts to a tick count.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        log->Clear();
        EXPECT_FALSE(noAd.AddBuffTime(bad));
        EXPECT_EQ(noAd.BuffEndTime(), end);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "buff NoAd time to add is not a number"));
    }
    EXPECT_TRUE(changed.empty());
}

TEST_F(BuffManagerTest, AHugeTimeStaysAtTheEndOfTheTickRange) {
    BuffInfo& boost = Buff(BuffType::Boost);
    // 3.0e38 fits a float but is far beyond 64-bit ticks, and converting such a value to an
    // integer is undefined in C++. The end is held at the largest tick instead, and the 60 s added
    // next must not overflow it.
    EXPECT_TRUE(boost.AddBuffTime(3.0e38f));
    EXPECT_EQ(boost.BuffEndTime(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(boost.AddBuffTime(60));  // extending the limit keeps it
    EXPECT_EQ(boost.BuffEndTime(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(BuffManagerTest, BuffsSurviveARestartAndRunOutWhileTheGameIsClosed) {
    // The store has to be a file before the buffs are set up and changed, so that their ends
    // outlive the restart.
    UseStoreFile();
    InitBuffs();
    ASSERT_TRUE(BuffManager::Instance().AddBuffTime(BuffType::Boost, 600));
    ASSERT_TRUE(BuffManager::Instance().AddBuffTime(BuffType::Speed, 60));
    const std::int64_t boostEnd = Buff(BuffType::Boost).BuffEndTime();
    Restart();
    // The clock moves on before the buffs are registered again, as if the game had been closed for
    // 120 s. Boost has 480 of its 600 s left, while Speed ended 60 s ago. Since ends are absolute,
    // loading them needs no correction for the time away.
    clock->AdvanceSeconds(120);
    InitBuffs();
    EXPECT_EQ(Buff(BuffType::Boost).BuffEndTime(), boostEnd);
    EXPECT_TRUE(BuffManager::Instance().CheckBuffIsActive(BuffType::Boost));
    EXPECT_FALSE(BuffManager::Instance().CheckBuffIsActive(BuffType::Speed));
    EXPECT_FALSE(BuffManager::Instance().CheckBuffIsActive(BuffType::NoAd));
}

}  // namespace
}  // namespace game
