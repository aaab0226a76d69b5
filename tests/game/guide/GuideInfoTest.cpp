/*
 * Tests the tutorial step model, first on made-up conditions and then on the real worlds and the
 * spin guide. An update either completes the current step, when the condition source says so, or
 * moves a complete step on, when the next one may be entered; a step therefore takes at least two
 * updates. The step and its completion are saved values: they reach the store in LocalSave's
 * update and are read back when a guide is built on the same key. A target registered for a step
 * is handed to the step's data, by rules that differ between the guides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/GuideType.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldTest.h"
#include "game/guide/GuideManager.h"
#include "game/guide/SpinGuideInfoManager.h"
#include "game/persistence/LocalSave.h"

namespace game::test {
namespace {

/// A condition source whose answers the test sets per step.
class FakeConditions : public IGuideChangeInfoInterface<GuideType> {
public:
    bool CheckGuideComplete(GuideType type) const override { return complete.contains(type); }
    // Asked about the step to be entered, not the one being left: blocking LevelUpFactory holds
    // the guide in the step before it.
    bool IsCanEnterNextGuideType(GuideType next) const override { return !blocked.contains(next); }
    // Both sets start empty, which means that no step completes by itself and that none is held
    // back.
    std::set<GuideType> complete;
    std::set<GuideType> blocked;
};

/// The main tutorial's step model on a condition source of the test's own.
class TestGuide : public GuideInfo<GuideType> {
public:
    // The "T" becomes the last part of the saved keys, as in GuideInfo_GuideType_T.
    explicit TestGuide(FakeConditions* conditions) : GuideInfo<GuideType>(GuideType::UnlockFactory, "T", conditions) {}
    GuideType GetEndGuide() override { return GuideType::End; }
    void SetGuideInterfaceInfo(GuideType type, IGuideInterface<GuideType>* target) override {
        // Leaves the target to the base class, which keeps the first one registered for a step.
        RegisterTarget(type, target);
    }
};

class Target : public IGuideInterface<GuideType> {
public:
    bool CanShowGuide(GuideType) override { return true; }
};

class GuideInfoTest : public WorldTest {
protected:
    std::vector<GuideType> changes;
    // Records only what is announced from this call on. The tests build their guide first, so
    // nothing from its construction is in the list.
    void RecordChanges() {
        EventManager::Instance().RegisterEvent(EventEnum::GuideInfoChange,
                                               MakeHandler(this, [this](GuideType type) { changes.push_back(type); }));
    }
};

TEST_F(GuideInfoTest, AStepCompletesInOneFrameAndMovesOnInALaterOne) {
    FakeConditions conditions;
    TestGuide guide(&conditions);
    RecordChanges();
    guide.OnUpdate();
    EXPECT_EQ(guide.CurrentGuideType(), GuideType::UnlockFactory);
    EXPECT_FALSE(guide.CurrentGuideData->IsComplete());

    conditions.complete.insert(GuideType::UnlockFactory);
    // Completes the step but does not leave it, even though nothing blocks the next one. The move
    // takes another update.
    guide.OnUpdate();
    EXPECT_EQ(guide.CurrentGuideType(), GuideType::UnlockFactory);
    EXPECT_TRUE(guide.CurrentGuideData->IsComplete());
    guide.OnUpdate();
    EXPECT_EQ(guide.CurrentGuideType(), GuideType::BtnUnlockFactory);
    EXPECT_FALSE(guide.CurrentGuideData->IsComplete());
    // Three updates give two events: the first names the step that was current during the first
    // two updates, the second names the step entered in the third.
    EXPECT_EQ(changes, (std::vector<GuideType>{GuideType::UnlockFactory, GuideType::BtnUnlockFactory}));
    // The three Chinese messages say that the current step is complete, that the next step is
    // being entered, and which step is current together with whether it is complete.
    EXPECT_TRUE(log->Contains("当前引导:UnlockFactory完成"));
    EXPECT_TRUE(log->Contains("进入下一个引导:BtnUnlockFactory"));
    EXPECT_TRUE(log->Contains("当前引导阶段 引导类型:BtnUnlockFactory 是否完成:False"));
}

TEST_F(GuideInfoTest, ACompleteStepWaitsForTheNextStepsEntryCondition) {
    FakeConditions conditions;
    TestGuide guide(&conditions);
    guide.SetGuide(GuideType::TouchLevelUpFactory);
    conditions.blocked.insert(GuideType::LevelUpFactory);
    guide.CompleteGuide(GuideType::TouchLevelUpFactory);
    // The completion is kept while the guide waits, however many updates pass. Once the block is
    // lifted, one update is enough to move on.
    for (int i = 0; i < 5; ++i) guide.OnUpdate();
    EXPECT_EQ(guide.CurrentGuideType(), GuideType::TouchLevelUpFactory);
    EXPECT_TRUE(guide.CurrentGuideData->IsComplete());
    conditions.blocked.clear();
    guide.OnUpdate();
    EXPECT_EQ(guide.CurrentGuideType(), GuideType::LevelUpFactory);
}

TEST_F(GuideInfoTest, CompletingIsOnlyForTheCurrentOpenStep) {
    FakeConditions conditions;
    TestGuide guide(&conditions);
    // OpenSpin is not the current step, so the call is ignored: the current step stays open and no
    // completion is recorded under OpenSpin's key, which would make that step begin complete
    // later.
    guide.CompleteGuide(GuideType::OpenSpin);
    EXPECT_FALSE(guide.CurrentGuideData->IsComplete());
    EXPECT_FALSE(LocalSave::GetBool(GuideData<GuideType>::KeyOf(GuideType::OpenSpin, "T"), false));
    guide.CompleteGuide(GuideType::UnlockFactory);
    EXPECT_TRUE(guide.CurrentGuideData->IsComplete());
    // Empties the log so that the message checked below can come only from the second completion.
    log->Clear();
    guide.SetComplete();
    EXPECT_TRUE(log->Contains("this guideType is complete"));
}

TEST_F(GuideInfoTest, TheEndStepNeverMoves) {
    FakeConditions conditions;
    // The condition source calls End complete, yet three updates neither complete it nor move past
    // it.
    conditions.complete = {GuideType::End};
    TestGuide guide(&conditions);
    RecordChanges();
    guide.SetGuide(GuideType::End);
    guide.SetGuide(GuideType::End);  // the current one: nothing
    for (int i = 0; i < 3; ++i) guide.OnUpdate();
    EXPECT_EQ(guide.CurrentGuideType(), GuideType::End);
    EXPECT_FALSE(guide.CurrentGuideData->IsComplete());
    // Only the first SetGuide is announced; the repeated one and the updates add nothing.
    EXPECT_EQ(changes, std::vector<GuideType>{GuideType::End});
}

TEST_F(GuideInfoTest, StepsAndCompletionsAreSavedUnderTheManagersKey) {
    FakeConditions conditions;
    TestGuide guide(&conditions);
    guide.CompleteGuide(GuideType::UnlockFactory);
    guide.OnUpdate();
    // Writes the changed step to the store, where the raw keys are read below.
    LocalSave::Instance().OnUpdate();
    // The key without a step name holds the current step by name. The key with a step name holds 1
    // once that step is complete.
    EXPECT_EQ(store().GetString("GuideInfo_GuideType_T", ""), "BtnUnlockFactory");
    EXPECT_EQ(store().GetInt("GuideInfo_GuideType_UnlockFactory_T", 0), 1);
    // A second model on the same key picks up the saved step at construction. It is not complete,
    // because completion is stored per step and only UnlockFactory has it.
    TestGuide again(&conditions);
    EXPECT_EQ(again.CurrentGuideType(), GuideType::BtnUnlockFactory);
    EXPECT_FALSE(again.CurrentGuideData->IsComplete());
}

TEST_F(GuideInfoTest, TheFirstTargetOfAStepStaysAndNewDataTakesIt) {
    FakeConditions conditions;
    TestGuide guide(&conditions);
    Target first;
    Target second;
    guide.SetGuideInterfaceInfo(GuideType::BtnUnlockFactory, &first);
    // Registering again for the same step does not replace the first target.
    guide.SetGuideInterfaceInfo(GuideType::BtnUnlockFactory, &second);
    guide.CompleteGuide(GuideType::UnlockFactory);
    guide.OnUpdate();
    // The target was registered before the step began and is handed over when the step's data is
    // made.
    EXPECT_EQ(guide.CurrentGuideData->GuideInterface, &first);
    EXPECT_EQ(guide.CurrentGuideData->GuideMethod, FingerGuideMethod::GuidePress);
    guide.SetGuide(GuideType::OpenSpin);
    // Nothing was registered for OpenSpin, so its data starts without a target and does not
    // inherit the one of the step before.
    EXPECT_EQ(guide.CurrentGuideData->GuideInterface, nullptr);
}

class GuideManagerTest : public WorldTest {
protected:
    // The worlds must be started before the manager, which is built on them. The worlds then get a
    // plain pointer back to it, while the fixture keeps ownership.
    void SetUpGuide() {
        StartWorlds(0);
        guide = std::make_unique<GuideManager>(worlds());
        worlds().SetGuide(guide.get());
    }
    std::unique_ptr<GuideManager> guide;
};

TEST_F(GuideManagerTest, ANewGameStartsAtTheFirstUnlock) {
    SetUpGuide();
    EXPECT_EQ(guide->CurrentGuideType(), GuideType::UnlockFactory);
    EXPECT_EQ(worlds().CurrentGuideType(), GuideType::UnlockFactory);
    EXPECT_EQ(guide->Key(), "P84_Guide");
}

TEST_F(GuideManagerTest, OnlyTheCurrentStepTakesALateTarget) {
    SetUpGuide();
    Target factory;
    Target task;
    // A target for a step that is not current leaves the current data alone, but is kept and
    // handed over when TouchTask begins.
    guide->SetGuideInterfaceInfo(GuideType::TouchTask, &task);
    EXPECT_EQ(guide->CurrentGuideData->GuideInterface, nullptr);
    guide->SetGuideInterfaceInfo(GuideType::UnlockFactory, &factory);
    EXPECT_EQ(guide->CurrentGuideData->GuideInterface, &factory);
    guide->SetGuide(GuideType::TouchTask);
    EXPECT_EQ(guide->CurrentGuideData->GuideInterface, &task);
}

TEST_F(GuideManagerTest, UnlockingTheFirstFactoryCompletesTheFirstTwoSteps) {
    SetUpGuide();
    purse().AddGold(1e6);
    // Gold alone does not complete the step; the factory has to be unlocked.
    guide->OnUpdate();
    EXPECT_FALSE(guide->CurrentGuideData->IsComplete());
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    guide->OnUpdate();  // UnlockFactory complete
    guide->OnUpdate();  // BtnUnlockFactory begins
    EXPECT_EQ(guide->CurrentGuideType(), GuideType::BtnUnlockFactory);
    // Two more updates complete BtnUnlockFactory and move on from it, in the same rhythm as the
    // step before.
    guide->OnUpdate();
    guide->OnUpdate();
    // The next speed level is affordable with this much gold.
    EXPECT_EQ(guide->CurrentGuideType(), GuideType::TouchLevelUpFactory);
}

TEST_F(GuideManagerTest, AGameInWorldTwoEndsTheTutorialOnItsFirstFrame) {
    SetUpGuide();
    world(2).UnlockInfo->Unlock(true);
    // World 2 has to be the current world as well as unlocked. The tutorial then ends in a single
    // update instead of going through its steps.
    worlds().ChangeCurrentWorldInfo(&world(2));
    guide->OnUpdate();
    EXPECT_EQ(guide->CurrentGuideType(), GuideType::End);
}

TEST_F(GuideManagerTest, WithWorldTwoUnlockedEveryStepCompletesOneFrameAfterItBegins) {
    SetUpGuide();
    world(2).UnlockInfo->Unlock(true);
    // Puts world 1 back as the current one, since a game in world 2 would jump straight to End and
    // the steps could not be counted.
    worlds().ChangeCurrentWorldInfo(&world(1));
    // Everything the entry conditions ask for: factories 1-3 of world 1 open, money for levels.
    purse().AddGold(1e12);
    for (int s = 1; s <= 3; ++s) factory(1, s).UnlockFactory(false);
    factory(1, 1).ProduceValueLevelInfo->LevelUp(false);
    factory(1, 1).ProduceValueLevelInfo->LevelUp(false);
    factory(1, 2).ProduceValueLevelInfo->LevelUp(false);
    // Gold is added again after the unlocks and level-ups, so that what they cost cannot leave a
    // later step waiting for money.
    purse().AddGold(1e12);
    int frames = 0;
    // The limit of 100 lets a step that never moves on fail the test instead of hanging it.
    while (guide->CurrentGuideType() != GuideType::End && frames < 100) {
        const GuideType before = guide->CurrentGuideType();
        guide->OnUpdate();
        ++frames;
        EXPECT_EQ(guide->CurrentGuideType(), before) << "a step moved on in the frame it completed";
        EXPECT_TRUE(guide->CurrentGuideData->IsComplete());
        guide->OnUpdate();
        ++frames;
    }
    EXPECT_EQ(guide->CurrentGuideType(), GuideType::End);
    // Ten steps come before End, each with one update to complete and one to move on: 20 frames.
    EXPECT_EQ(frames, 2 * 10);
}

TEST_F(GuideManagerTest, TheStepAndItsCompletionSurviveARestart) {
    UseStoreFile();
    SetUpGuide();
    guide->SetGuide(GuideType::TouchLevelUpFactory);
    guide->CompleteGuide(GuideType::TouchLevelUpFactory);
    LocalSave::Instance().OnUpdate();
    // The manager was built on the worlds, so it goes before they are restarted.
    guide.reset();
    RestartWorlds();
    // The new manager takes both the step and its completion from the saved values; no update runs
    // before the checks.
    guide = std::make_unique<GuideManager>(worlds());
    EXPECT_EQ(guide->CurrentGuideType(), GuideType::TouchLevelUpFactory);
    EXPECT_TRUE(guide->CurrentGuideData->IsComplete());
}

class SpinGuideTest : public WorldTest {};

class SpinConditions : public IGuideChangeInfoInterface<SpinGuideType> {
public:
    // With no condition ever met, the step can be finished only by a call to CompleteGuide.
    bool CheckGuideComplete(SpinGuideType) const override { return false; }
    bool IsCanEnterNextGuideType(SpinGuideType) const override { return true; }
};

class SpinTarget : public IGuideInterface<SpinGuideType> {
public:
    bool CanShowGuide(SpinGuideType) override { return true; }
};

TEST_F(SpinGuideTest, TheSpinGuideStartsAtTheFreeTurnAndTakesAnyTarget) {
    SpinConditions conditions;
    SpinGuideInfoManager guide(&conditions);
    EXPECT_EQ(guide.CurrentGuideType(), SpinGuideType::StartTurn);
    EXPECT_EQ(guide.Key(), "spinGuide");
    SpinTarget target;
    guide.SetGuideInterfaceInfo(SpinGuideType::Init, &target);  // registered for another step
    // Here the current step takes a target registered for a different step, which GuideManager
    // does not allow.
    EXPECT_EQ(guide.CurrentGuideData->GuideInterface, &target);
    guide.OnUpdate();
    EXPECT_EQ(guide.CurrentGuideType(), SpinGuideType::StartTurn);  // never complete by condition
    guide.CompleteGuide(SpinGuideType::StartTurn);
    // Moves on directly, without waiting for an update.
    guide.SetNextGuide();
    EXPECT_EQ(guide.CurrentGuideType(), SpinGuideType::End);
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetString("GuideInfo_GuideType_spinGuide", ""), "End");
    EXPECT_EQ(store().GetInt("GuideInfo_GuideType_StartTurn_spinGuide", 0), 1);
}

}  // namespace
}  // namespace game::test
