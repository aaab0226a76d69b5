/*
 * Tests automatic play from its small parts up to whole runs of the game. The first tests feed
 * hand-made samples and steps to the plot, the milestone comparison, the CSV writer and the
 * command line. The scenario tests then let an AutoPlayer drive a real game under the greedy, idle
 * or ads policy and look at its samples, counters and the windows left open. The hour-long run
 * ties both halves together: it reads the written CSV back, builds a plot from it and compares
 * that with the picture on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoPlayRun.h"
#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Drawing.h"
#include "app/GoldPlot.h"
#include "app/support/GameScenarioTest.h"
#include "app/support/ScriptedScenarioTest.h"
#include "engine/resources/Resources.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/LoungeInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/ResearchWorldInfo.h"
#include "game/economy/ResearchWorldManager.h"
#include "game/economy/UnlockInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIOffline.h"
#include "game/gift/GiftMgr.h"
#include "game/gift/windows/UIRandomGift.h"
#include "game/ui/UI.h"

namespace app {
namespace {

using Kind = EconomyTimeline::StepKind;
using Sample = AutoPlayer::Sample;
using Step = EconomyTimeline::Step;

// The reset level matters only to tests that compare world resets, so the others leave it at 1.
Step MakeStep(Kind kind, int world, int sortID, double time, int resetLevel = 1) {
    Step s;
    s.kind = kind;
    s.worldID = world;
    s.sortID = sortID;
    s.time = time;
    s.resetLevel = resetLevel;
    return s;
}

// Rows follow each other without gaps, four bytes to a pixel: at width 10, pixel (2, 1) starts at
// byte (10 + 2) * 4 = 48. The coordinates must lie inside the picture, as nothing here checks
// them.
GoldPlot::Rgba PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The curve is three pixels wide, so the sample's own pixel carries it.
bool CurveAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    return PixelAt(rgba, width, x, y) == GoldPlot::kCurve;
}

TEST(GoldPlotTest, EachPowerOfTenTakesTheSameHeightAndTimeRunsLeftToRight) {
    // The rates run from 3 to 3000, and the axis widens to whole powers of ten around them: 10^0 =
    // 1 below and 10^4 = 10000 above. These are the decades 0 and 4 expected next.
    const std::vector<Sample> samples = {{0, 0, 3, 0, ""}, {100, 0, 30, 0, ""}, {200, 0, 3000, 0, ""}};
    const std::vector<Step> none;
    const GoldPlot plot(samples, none);
    EXPECT_EQ(plot.lowestDecade(), 0);
    EXPECT_EQ(plot.highestDecade(), 4);
    // Pixel rows count downwards, so the smaller rate has the larger y and the difference is
    // positive.
    const int decade = plot.YOf(1) - plot.YOf(10);
    EXPECT_GT(decade, 0);
    EXPECT_EQ(plot.YOf(10) - plot.YOf(100), decade);
    EXPECT_EQ(plot.YOf(1000) - plot.YOf(10000), decade);
    EXPECT_EQ(plot.YOf(1), GoldPlot::kHeight - GoldPlot::kMargin);
    EXPECT_EQ(plot.YOf(10000), GoldPlot::kMargin);
    EXPECT_EQ(plot.XOf(0), GoldPlot::kMargin);
    EXPECT_EQ(plot.XOf(200), GoldPlot::kWidth - GoldPlot::kMargin);
    EXPECT_LT(plot.XOf(50), plot.XOf(100));
}

TEST(GoldPlotTest, TheCurvePassesEverySampleAndEachMilestoneIsALineOfItsColour) {
    // The first sample earns nothing. Zero has no place on a logarithmic axis, so the loop over
    // the samples leaves it out.
    const std::vector<Sample> samples = {
        {0, 0, 0, 0, ""}, {60, 0, 2, 0, ""}, {120, 0, 50, 0, ""}, {7200, 0, 900, 0, ""}};
    const std::vector<Step> milestones = {
        MakeStep(Kind::FactoryUnlock, 1, 2, 30), MakeStep(Kind::WorldUnlock, 2, 0, 300),
        MakeStep(Kind::WorldReset, 1, 0, 450, 2), MakeStep(Kind::LoungeUnlock, 1, 2, 500)};
    const GoldPlot plot(samples, milestones);
    const auto rgba = plot.Draw();
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(GoldPlot::kWidth) * GoldPlot::kHeight * 4);
    for (const Sample& s : samples) {
        if (s.goldPerSecond > 0) {
            EXPECT_TRUE(CurveAt(rgba, GoldPlot::kWidth, plot.XOf(s.time), plot.YOf(s.goldPerSecond))) << s.time;
        }
    }
    // A row just inside the upper edge, where the curve is far below at these early times, so a
    // milestone's own colour can be read there.
    const int top = GoldPlot::kMargin + 2;
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(30), top), GoldPlot::kFactory);
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(300), top), GoldPlot::kWorld);
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(450), top), GoldPlot::kReset);
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(500), top), GoldPlot::kLounge);
    // Away from the curve, the milestones and the grid the picture is blank.
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(200), top), GoldPlot::kBackground);
    // The rate of 100 is a power of ten and so has a grid line; at 200 s neither the curve nor a
    // milestone covers it.
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(200), plot.YOf(100)), GoldPlot::kGrid);
    // Hour ticks under the time axis.
    const int underAxis = GoldPlot::kHeight - GoldPlot::kMargin + 5;
    // The samples span 7200 s, so ticks are due at one and two hours, while half an hour must stay
    // blank.
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(3600), underAxis), GoldPlot::kFrame);
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(7200), underAxis), GoldPlot::kFrame);
    EXPECT_EQ(PixelAt(rgba, GoldPlot::kWidth, plot.XOf(1800), underAxis), GoldPlot::kBackground);
}

TEST(AutoPlayRunTest, MilestonesPairWithTheModelsStepOfTheSameKindPlaceAndResetLevel) {
    const std::vector<Step> model = {MakeStep(Kind::FactoryUnlock, 1, 1, 0), MakeStep(Kind::FactoryUnlock, 1, 2, 100),
                                     MakeStep(Kind::FactoryUnlock, 2, 2, 5000),
                                     MakeStep(Kind::WorldReset, 1, 0, 9000, 2)};
    const std::vector<Step> played = {
        MakeStep(Kind::FactoryUnlock, 1, 1, 3), MakeStep(Kind::FactoryUnlockPaid, 1, 6, 50),
        MakeStep(Kind::FactoryUnlock, 1, 2, 130), MakeStep(Kind::FactoryUnlock, 1, 3, 400),
        MakeStep(Kind::WorldReset, 1, 0, 8000, 3)};
    // The last argument limits how many milestones come back. Five steps were played, one of them
    // a paid wait that is left out, so a limit of 10 returns four and the limit of 2 further down
    // returns two.
    const auto gaps = CompareMilestones(played, model, 10);
    ASSERT_EQ(gaps.size(), 4u);  // the paid wait is no milestone
    EXPECT_DOUBLE_EQ(gaps[0].modelTime, 0);
    EXPECT_TRUE(gaps[1].reachedByModel);
    EXPECT_DOUBLE_EQ(gaps[1].modelTime, 100);  // world 1's factory 2, not world 2's
    EXPECT_FALSE(gaps[2].reachedByModel);
    EXPECT_FALSE(gaps[3].reachedByModel);  // another reset level
    EXPECT_EQ(CompareMilestones(played, model, 2).size(), 2u);
}

// A quarter of 400 is 100, which the minimum lifts to 120. At 480 both rules give 120, and from
// there on the quarter decides: 4000 gives 1000.
TEST(AutoPlayRunTest, ToleranceIsAQuarterOfTheModelsTimeAndAtLeastTwoMinutes) {
    EXPECT_DOUBLE_EQ(MilestoneTolerance(0), 120);
    EXPECT_DOUBLE_EQ(MilestoneTolerance(400), 120);
    EXPECT_DOUBLE_EQ(MilestoneTolerance(480), 120);
    EXPECT_DOUBLE_EQ(MilestoneTolerance(4000), 1000);
}

TEST(AutoPlayRunTest, TheCsvHasOneRowPerSampleAndQuotesMilestoneTexts) {
    std::ostringstream out;
    // The texts hold commas and quotation marks on purpose: either would break a plain field, so
    // the text is put in quotes and each inner quote is doubled. The rate of 1e30 covers numbers
    // too long to write out in full.
    WriteAutoplayCsv({{0, 0, 0, 5, ""},
                      {61.5, 1234.5, 2.25, 7, "world 1 factory 2 opens, \"free\""},
                      {90, 1e30, 0.5, 0, "world 1 lounge 1 opens, for 16K"},
                      {120, 3, 1, 0, "say \"hi\""}},
                     out);
    EXPECT_EQ(out.str(),
              "time_s,gold,gold_per_second,diamonds,milestone\n"
              "0.000,0,0,5,\n"
              "61.500,1234.5,2.25,7,\"world 1 factory 2 opens, \"\"free\"\"\"\n"
              "90.000,1e+30,0.5,0,\"world 1 lounge 1 opens, for 16K\"\n"
              "120.000,3,1,0,\"say \"\"hi\"\"\"\n");
}

TEST(AutoPlayRunTest, TheCommandReadsItsOptionsAndRefusesOthers) {
    auto parsed = ParseCommandLine({"autoplay", "--hours", "1.5", "--policy", "idle", "--out", "/tmp/x"});
    ASSERT_TRUE(std::holds_alternative<GameOptions>(parsed));
    const auto& o = std::get<GameOptions>(parsed);
    EXPECT_EQ(o.command, GameOptions::Command::Autoplay);
    EXPECT_DOUBLE_EQ(o.autoplayHours, 1.5);
    EXPECT_EQ(o.autoplayPolicy, "idle");
    EXPECT_EQ(o.autoplayOut, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.step, kAutoplayStep);
    // Covers hours below and above the accepted range, an unknown policy, a missing value, an
    // option that does not go with autoplay, and an autoplay option without the command. Each list
    // needs at least two entries because the failure text reads args[1].
    const std::vector<std::string> bad[] = {{"autoplay", "--hours", "0"},     {"autoplay", "--hours", "721"},
                                            {"autoplay", "--policy", "lazy"}, {"autoplay", "--out"},
                                            {"autoplay", "--seconds", "5"},   {"--hours", "2"}};
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine(args))) << args[1];
    EXPECT_EQ(std::get<GameOptions>(ParseCommandLine({"autoplay", "--headless"})).command,
              GameOptions::Command::Autoplay);
}

// ---- the real game, played ----

struct CsvRow {
    double time = 0, gold = 0, goldPerSecond = 0;
    int diamonds = 0;
    std::string milestone;
};

// Splits at the first four commas and takes the rest of the line as the milestone, since that text
// may hold commas itself. Its quotes stay in place, which is enough for substring searches. A
// number that cannot be read throws and ends the test.
std::vector<CsvRow> ReadCsv(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "time_s,gold,gold_per_second,diamonds,milestone");
    std::vector<CsvRow> rows;
    while (std::getline(in, line)) {
        CsvRow row;
        std::istringstream fields(line);
        std::string f;
        std::getline(fields, f, ',');
        row.time = std::stod(f);
        std::getline(fields, f, ',');
        row.gold = std::stod(f);
        std::getline(fields, f, ',');
        row.goldPerSecond = std::stod(f);
        std::getline(fields, f, ',');
        row.diamonds = std::stoi(f);
        std::getline(fields, row.milestone);
        rows.push_back(row);
    }
    return rows;
}

class AutoPlayScenarioTest : public test::GameScenarioTest {};

TEST_F(AutoPlayScenarioTest, AnHourOfGreedyPlayOpensFactoriesAndItsCsvAndPlotAgree) {
    const std::filesystem::path dir = saveDir / "out";
    GameOptions o = options;
    o.command = GameOptions::Command::Autoplay;
    o.autoplayHours = 1;
    o.autoplayOut = dir.string();
    o.step = kAutoplayStep;
    game.reset();  // the command plays a game of its own
    std::ostringstream out;
    ASSERT_EQ(RunAutoplay(o, out), 0) << out.str();
    // Nearly every press lands: a flyer crossing a button now and then takes one.
    int presses = 0, refused = 0;
    const auto played = out.str().find("played ");
    ASSERT_NE(played, std::string::npos) << out.str();
    // A return value of 2 means that both numbers were read; a changed wording of the summary line
    // fails here and not in the checks on the counts.
    ASSERT_EQ(std::sscanf(out.str().c_str() + played, "played %d presses and taps (%d refused)", &presses, &refused),
              2);
    EXPECT_GT(presses, 100);
    // At most one press in a hundred may be refused, written as a product to stay in whole
    // numbers: 500 presses allow 5.
    EXPECT_LE(refused * 100, presses) << out.str();
    EXPECT_NE(out.str().find("[100%]"), std::string::npos) << out.str();

    const std::vector<CsvRow> rows = ReadCsv(dir / "autoplay.csv");
    ASSERT_GT(rows.size(), 60u);
    // Equal times are allowed, so two rows may share one moment.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i].time, rows[i - 1].time);
    EXPECT_GE(rows.back().time, 3600);
    auto has = [&](const std::string& text) {
        for (const auto& r : rows)
            if (r.milestone.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("world 1 factory 1 opens"));
    EXPECT_TRUE(has("world 1 factory 2 opens"));
    EXPECT_TRUE(has("world 1 factory 3 opens"));
    // Income must still have grown in the second half of the run, not just at its start.
    EXPECT_GT(rows.back().goldPerSecond, rows[rows.size() / 2].goldPerSecond);

    // The plot drawn from the CSV's numbers is the one written.
    std::vector<Sample> samples;
    std::vector<Step> marks;
    for (const auto& r : rows) {
        samples.push_back({r.time, r.gold, r.goldPerSecond, r.diamonds, r.milestone});
        // The CSV carries a milestone's text but not its kind, so all marks are entered as factory
        // unlocks. Only their times are used, and the colour check at the end therefore accepts
        // any of the four milestone colours.
        if (!r.milestone.empty()) marks.push_back(MakeStep(Kind::FactoryUnlock, 1, 1, r.time));
    }
    const GoldPlot plot(samples, marks);
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    std::string message;
    // Placed after the CSV checks, so a build without drawing still tests those and skips only the
    // picture.
    if (!DrawingBuiltIn()) GTEST_SKIP() << "drawing is not built in";
    ASSERT_TRUE(LoadPixelsPng((dir / "autoplay.png").string(), rgba, width, height, message)) << message;
    ASSERT_EQ(width, GoldPlot::kWidth);
    ASSERT_EQ(height, GoldPlot::kHeight);
    // Positions come from the plot rebuilt out of the CSV and pixels from the written PNG, so a
    // sample whose numbers differ between the two would miss the curve.
    for (const auto& s : samples) {
        if (s.goldPerSecond > 0) {
            EXPECT_TRUE(CurveAt(rgba, width, plot.XOf(s.time), plot.YOf(s.goldPerSecond))) << s.time;
        }
    }
    for (const auto& m : marks) {
        const GoldPlot::Rgba c = PixelAt(rgba, width, plot.XOf(m.time), GoldPlot::kMargin + 2);
        EXPECT_TRUE(c == GoldPlot::kFactory || c == GoldPlot::kLounge || c == GoldPlot::kWorld || c == GoldPlot::kReset)
            << m.time;
    }
}

TEST_F(AutoPlayScenarioTest, IdlePlayLeavesForItsAbsencesAndTakesTheOfflineEarningsOnReturn) {
    game->Start();
    ASSERT_TRUE(game->StepUntilBattle(60));
    AutoPlayer player(*game, AutoPolicy::Idle);
    // The run of 3 hours and 15 minutes leaves room for one absence of three hours with some play
    // around it.
    player.SetIdlePace(300, 3 * 3600);
    player.Play(3 * 3600 + 900, 60, nullptr);
    const auto& samples = player.samples();
    // One jump of the clock without frames: the absence.
    bool jumped = false;
    // Samples normally lie close together during play, so a gap of three hours or more between two
    // neighbours can only be the absence.
    for (std::size_t i = 1; i < samples.size(); ++i)
        jumped = jumped || samples[i].time - samples[i - 1].time >= 3 * 3600;
    EXPECT_TRUE(jumped);
    EXPECT_GE(player.Now(), 3 * 3600 + 900);
    EXPECT_GT(player.offlineGold(), 0);
    // Earnings alone would not show that the player closed the window, so the test also checks
    // that it is gone.
    EXPECT_EQ(game::UI::Instance()->GetShowForm<game::UIOffline>(), nullptr);
    EXPECT_LE(player.refusedPresses() * 100, player.presses());
}

class AutoPlayGiftScenarioTest : public test::ScriptedScenarioTest {};

TEST_F(AutoPlayGiftScenarioTest, TheAdsPlayerOpensAGiftBoxFromTheMainBarAndWatchesItsVideo) {
    PlayToBattle();
    ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
    ASSERT_TRUE(Line("gm gift random")) << out.str();
    // Makes sure the gift is waiting before the player starts; otherwise the empty list checked
    // afterwards would prove nothing.
    ASSERT_EQ(game::GiftMgr::Instance().giftList.size(), 1u);
    AutoPlayer player(*game, AutoPolicy::Ads);
    player.Play(player.Now() + 30, 60, nullptr);
    EXPECT_GE(player.adsWatched(), 1);
    EXPECT_TRUE(game::GiftMgr::Instance().giftList.empty());
    EXPECT_EQ(game::UI::Instance()->GetShowForm<game::UIRandomGift>(), nullptr);
    EXPECT_EQ(player.refusedPresses(), 0);
}

TEST_F(AutoPlayGiftScenarioTest, TheGreedyPlayerTakesAProductionGiftWithoutAVideo) {
    PlayToBattle();
    ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
    ASSERT_TRUE(Line("gm gift production")) << out.str();
    AutoPlayer player(*game, AutoPolicy::Greedy);
    player.Play(player.Now() + 30, 60, nullptr);
    // No video watched, yet a reward taken and the gift list empty: together these show that the
    // gift was accepted by its free way.
    EXPECT_EQ(player.adsWatched(), 0);
    EXPECT_GE(player.rewardsTaken(), 1);
    EXPECT_TRUE(game::GiftMgr::Instance().giftList.empty());
}

class AutoPlayStepScenarioTest : public test::ScriptedScenarioTest {};

// The waits for the purse take frames as long as the shortest work cycle running (at most a
// second), until a lounge opens: a rest ends within a frame and drops what it overran.
TEST_F(AutoPlayStepScenarioTest, WaitsTakeFramesAsLongAsTheShortestCycleUntilALoungeOpens) {
    PlayToBattle();
    ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
    ASSERT_TRUE(Line("gm unlock-factory 2")) << out.str();
    AutoPlayer player(*game, AutoPolicy::Greedy);
    const double base = game->options().step;
    game::WorldInfo& world = *game::WorldManager::Instance().WorldInfoList.front();
    game::FactoryInfo& first = *world.FactoryList[0];
    game::FactoryInfo& second = *world.FactoryList[1];
    // The workers run in from the entrance to their benches: a walk also drops what its
    // last frame overran, so the frames stay the game's step until they are there.
    EXPECT_DOUBLE_EQ(player.LosslessStep(), base);
    player.StepFor(30, base);
    // GetWorkerSpeed is used here as the length of a work cycle in seconds, so the smaller value
    // is the faster bench. The cap of one second matches the longest frame a wait may take.
    const double slow = std::min(1.0, static_cast<double>(std::min(first.GetWorkerSpeed(first.SpeedLevel()),
                                                                   second.GetWorkerSpeed(second.SpeedLevel()))));
    // If the cycle were no longer than the game's own step, the comparisons that follow could not
    // tell the two apart.
    ASSERT_GT(slow, base);
    EXPECT_NEAR(player.LosslessStep(), slow, 1e-6);

    // Research that shortens the cycles shortens the frames; the faster bench sets them.
    game::ResearchWorldInfo* research = world.ResearchWorldManager->GetResearchInfo(game::UpgradeType::AnimationSpeed);
    ASSERT_NE(research, nullptr);
    research->LevelInfo->SetLevel(research->LevelInfo->MaxLevel);
    second.ProduceSpeedLevelInfo->SetLevel(second.MaxLevel);
    const double fast = second.GetWorkerSpeed(second.SpeedLevel());
    ASSERT_LT(fast, slow);
    // A cycle shorter than the game's step does not shorten the frames further; base is the lower
    // limit.
    EXPECT_NEAR(player.LosslessStep(), std::max(base, fast), 1e-6);

    // Ten seconds pass in as few equal frames as that allows.
    const double step = player.LosslessStep();
    const auto framesBefore = game->engine().time().frameCount;
    const double before = player.Now();
    player.StepFor(10, step);
    // The time is divided into equal frames no longer than the step: a step of 0.3 s would give
    // ceil(10 / 0.3) = 34 frames of about 0.294 s, with no short frame at the end.
    EXPECT_EQ(game->engine().time().frameCount - framesBefore, static_cast<std::int64_t>(std::ceil(10 / step)));
    EXPECT_NEAR(player.Now() - before, 10, 0.01);
    EXPECT_NEAR(game->engine().time().deltaTime, 10 / std::ceil(10 / step), 1e-5);

    // A factory on its paid wait opens without a purchase, within a wait: it counts already.
    second.ProduceSpeedLevelInfo->SetLevel(1);
    game::FactoryInfo& waiting = *world.FactoryList[5];
    waiting.ProduceSpeedLevelInfo->SetLevel(waiting.MaxLevel);
    // The waiting factory already has its top speed but is still locked, so it does not count yet.
    // With the second bench back at level 1, the frames grow longer again.
    EXPECT_GT(player.LosslessStep(), std::max(base, fast) + 1e-3);
    // Exactly the unlock cost is added, so the purchase that starts the paid wait can go through
    // whatever the purse held before.
    game::PlayerManager::Instance().GoldInterface().AddGold(waiting.UnlockInfo->GetUnlockCost());
    ASSERT_TRUE(waiting.UnlockInfo->Unlock(false));
    ASSERT_EQ(waiting.UnlockInfo->UnlockProgress(), game::UnlockProgressType::WaitTimeLock);
    EXPECT_NEAR(player.LosslessStep(), std::max(base, fast), 1e-6);

    ASSERT_FALSE(world.LoungeInfoList.empty());
    ASSERT_TRUE(world.LoungeInfoList.front()->UnlockInfo->Unlock(true));
    // With a lounge open, the step falls back to the game's own although the benches' cycles have
    // not changed.
    EXPECT_DOUBLE_EQ(player.LosslessStep(), base);
}

}  // namespace
}  // namespace app
