/*
 * Checks the order in which a state machine exits, enters and updates its states. Each state
 * writes its callbacks to one shared journal, and Take empties the journal, so a check sees just
 * the steps since the last one. MoodMachine lets a test ask for a transfer, which the next Update
 * picks up.
 */
#include <string>
#include <vector>

#include "game/core/BaseStateMachine.h"
#include "game/core/FsmSystem.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

enum class Mood { Idle, Walk, Run };

class MoodMachine;

class MoodState : public BaseStateMachine<Mood, MoodMachine> {
public:
    MoodState(Mood id, MoodMachine* m, std::vector<std::string>* journal, std::string name)
        : BaseStateMachine(id, m), journal_(journal), name_(std::move(name)) {}
    void OnEnterState() override { journal_->push_back("enter " + name_); }
    void OnUpdateState() override { journal_->push_back("update " + name_); }
    void OnExitState() override { journal_->push_back("exit " + name_); }

private:
    std::vector<std::string>* journal_;
    std::string name_;
};

class MoodMachine : public FsmSystem<Mood> {
public:
    bool wantsTransfer = false;
    Mood target = Mood::Idle;
    using FsmSystem::GetState;

protected:
    // Clears the request while reading it, so one request gives one transfer and later updates
    // stay in the new state. The target is written in either case.
    bool CheckTransferState(Mood& id) override {
        id = target;
        return std::exchange(wantsTransfer, false);
    }
};

class FsmSystemTest : public test::GameTest {
protected:
    FsmSystemTest() {
        fsm.Add(std::make_unique<MoodState>(Mood::Idle, &fsm, &journal, "idle"));
        fsm.Add(std::make_unique<MoodState>(Mood::Walk, &fsm, &journal, "walk"));
        // A second state for Walk, which must not replace the first. Run gets no state at all and
        // serves as the unknown one.
        fsm.Add(std::make_unique<MoodState>(Mood::Walk, &fsm, &journal, "second walk"));
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    MoodMachine fsm;
    std::vector<std::string> journal;
};

using Steps = std::vector<std::string>;

TEST_F(FsmSystemTest, EnableEntersAndUnknownStatesAreRefused) {
    EXPECT_FALSE(fsm.Enable(Mood::Run));
    EXPECT_TRUE(fsm.Enable(Mood::Idle));
    EXPECT_EQ(fsm.Id(), Mood::Idle);
    // A second Enable enters without leaving, and the first registration of Walk stays.
    EXPECT_TRUE(fsm.Enable(Mood::Walk));
    EXPECT_EQ(Take(), (Steps{"enter idle", "enter walk"}));
}

TEST_F(FsmSystemTest, TransfersCallExitThenEnterExceptToTheCurrentOrAnUnknownState) {
    fsm.Enable(Mood::Idle);
    Take();
    fsm.TransferState(Mood::Idle);
    // Refused before anything is left: idle gets no exit and stays the current state.
    fsm.TransferState(Mood::Run);
    EXPECT_EQ(Take(), Steps{});
    EXPECT_EQ(fsm.Id(), Mood::Idle);
    fsm.TransferState(Mood::Walk);
    EXPECT_EQ(Take(), (Steps{"exit idle", "enter walk"}));
}

TEST_F(FsmSystemTest, RequestedTransferHappensBeforeTheUpdateOfTheSameStep) {
    fsm.Enable(Mood::Idle);
    fsm.Update();
    fsm.wantsTransfer = true;
    fsm.target = Mood::Walk;
    fsm.Update();
    // The first Update has no request and updates idle. The second changes to walk first and then
    // updates walk, so idle gets no further update.
    EXPECT_EQ(Take(), (Steps{"enter idle", "update idle", "exit idle", "enter walk", "update walk"}));
}

TEST_F(FsmSystemTest, RemovingTheCurrentStateLeavesItRunning) {
    fsm.Enable(Mood::Walk);
    fsm.Remove(Mood::Walk);
    // The removed state can no longer be looked up but is still updated, so it has to stay alive
    // while it is current.
    fsm.Update();
    EXPECT_EQ(Take(), (Steps{"enter walk", "update walk"}));
    EXPECT_EQ(fsm.GetState(Mood::Walk), nullptr);
    // The 1 is the number of Walk, the second enumerator.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not find 1 in _stateDic"));
}

}  // namespace
}  // namespace game
