/*
 * Checks how PlayerManager holds one purse behind IGoldInterface and passes gold and diamond reads
 * through to it. A purse comes in through Init or ChangeGoldInfo: either the saved one of world 0,
 * whose amounts the test puts into the store beforehand, or a fake the test also holds and
 * compares by address. The other tests cover a null purse, use before Init, and the installation
 * during start-up.
 */
#include <memory>
#include <string>

#include "game/economy/EconomyTest.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldGoldManager.h"
#include "game/startup/GameState.h"
#include "game/startup/GameStateMgr.h"

namespace game {
namespace {

// A purse that only remembers what it was asked.
class FakePurse : public IGoldInterface {
public:
    double gold = 0;
    int diamond = 0;
    double Gold() const override { return gold; }
    int Diamond() const override { return diamond; }
    void AddGold(double addGold) override { gold += addGold; }
    void AddDiamond(int addDiamond) override { diamond += addDiamond; }
    // Gold and diamonds of this fake change only through AddGold and AddDiamond. A prize is
    // dropped, clearing does nothing and any amount counts as enough, so a balance may even fall
    // below zero.
    void AddPrize(PrizeType, double) override {}
    bool CheckEnoughCount(PrizeType, double, bool) override { return true; }
    void ClearGold(PrizeType) override {}
};

class PlayerManagerTest : public test::EconomyTest {};

TEST_F(PlayerManagerTest, InitLogsAndInstallsThePurseOfWorldZero) {
    // Gold is stored as text and diamonds as an integer, each under a key that ends in the world
    // number. They are written before Init so that the purse can find them.
    store().SetString("Player_Gold_World_0", "1234.5");
    store().SetInt("Player_Diamond_World_0", 8);
    PlayerManager::Instance().Init();
    EXPECT_EQ(log->Count("[game::PlayerManager]:PlayerManager init"), 1u);
    auto* purse = dynamic_cast<WorldGoldManager*>(&PlayerManager::Instance().GoldInterface());
    ASSERT_NE(purse, nullptr);
    EXPECT_EQ(purse->WorldID(), 0);
    EXPECT_EQ(PlayerManager::Instance().Gold(), 1234.5);
    EXPECT_EQ(PlayerManager::Instance().Diamond(), 8);
}

TEST_F(PlayerManagerTest, GoldAndDiamondReadThroughToTheInstalledPurse) {
    auto fake = std::make_shared<FakePurse>();
    fake->gold = 3.5;
    fake->diamond = 4;
    PlayerManager::Instance().Init(fake);
    EXPECT_EQ(log->Count("[game::PlayerManager]:PlayerManager init"), 1u);
    // Comparing addresses shows that the manager uses this very object. The changes made through
    // GoldInterface below must therefore show in Gold and Diamond: 3.5 + 1 and 4 - 1.
    EXPECT_EQ(&PlayerManager::Instance().GoldInterface(), fake.get());
    EXPECT_EQ(PlayerManager::Instance().Gold(), 3.5);
    PlayerManager::Instance().GoldInterface().AddGold(1);
    PlayerManager::Instance().GoldInterface().AddDiamond(-1);
    EXPECT_EQ(PlayerManager::Instance().Gold(), 4.5);
    EXPECT_EQ(PlayerManager::Instance().Diamond(), 3);
}

TEST_F(PlayerManagerTest, ChangeGoldInfoReplacesThePurseWithoutLogging) {
    PlayerManager::Instance().Init();
    // Removes the line written by Init, so an empty log at the end speaks for ChangeGoldInfo
    // alone.
    log->Clear();
    auto fake = std::make_shared<FakePurse>();
    fake->gold = 77;
    PlayerManager::Instance().ChangeGoldInfo(fake);
    EXPECT_EQ(&PlayerManager::Instance().GoldInterface(), fake.get());
    EXPECT_EQ(PlayerManager::Instance().Gold(), 77);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(PlayerManagerTest, AMissingPurseIsRefusedAndTheCurrentOneKept) {
    auto fake = std::make_shared<FakePurse>();
    PlayerManager::Instance().Init(fake);
    PlayerManager::Instance().ChangeGoldInfo(nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no purse given; the current purse stays"));
    // The message of ChangeGoldInfo also contains "no purse given", so without clearing it would
    // satisfy the check for Init too.
    log->Clear();
    PlayerManager::Instance().Init(nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no purse given"));
    EXPECT_EQ(&PlayerManager::Instance().GoldInterface(), fake.get());
}

TEST_F(PlayerManagerTest, UsedBeforeInitItSaysSoAndPaysIntoTheSavedPurse) {
    store().SetString("Player_Gold_World_0", "20");
    // The first read finds no purse, logs the error and still returns the saved 20. The purse made
    // for it is kept: the 5 added below go into the same one, giving 25, and no second error
    // appears.
    EXPECT_EQ(PlayerManager::Instance().Gold(), 20);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GoldInterface used before Init"));
    log->Clear();
    PlayerManager::Instance().GoldInterface().AddGold(5);
    EXPECT_EQ(PlayerManager::Instance().Gold(), 25);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(PlayerManagerTest, StartUpInstallsThePurseWhileInitialisingTheManagers) {
    store().SetInt("Player_Diamond_World_0", 12);
    GameStateMgr::Instance().SwitchState(GameState::InitManger);
    EXPECT_EQ(log->Count("[game::PlayerManager]:PlayerManager init"), 1u);
    ASSERT_NE(dynamic_cast<WorldGoldManager*>(&PlayerManager::Instance().GoldInterface()), nullptr);
    EXPECT_EQ(PlayerManager::Instance().Diamond(), 12);
    // Without this check a missing installation could go unnoticed, since GoldInterface makes the
    // saved purse on demand and the checks above would then pass as well.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "GoldInterface used before Init"));
}

}  // namespace
}  // namespace game
