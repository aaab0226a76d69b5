/*
 * Sets up the managers behind the task and achievement tests on tables small enough to work out by
 * hand. A test calls StartGoals once and then reaches chains and achievements through the short
 * accessors. RestartGoals begins the next run from the saved values. Both go through the same
 * private start, which also records each task and achievement event for the tests to read.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/EventManager.h"
#include "game/economy/WorldTest.h"
#include "game/goals/AchievementInfo.h"
#include "game/goals/AchievementManager.h"
#include "game/goals/TaskInfo.h"
#include "game/goals/TaskManager.h"

namespace game::test {

/// Tasks and achievements over small tables of their own, on the worlds of WorldTest,
/// with the task and achievement events recorded as they come.
class GoalsTest : public WorldTest {
protected:
    // Rows of one chain keep their order here: the factory chain has two steps, the world chain
    // one, and the loop draws from the three Random rows by index 0 to 2. Changing a row changes
    // the numbers the tests expect.
    static constexpr const char* kTaskTable = R"({"type": "TaskConfig", "records": [
        {"ProductValue": 1, "RewardValue": 500, "RewardType": "Gold", "TaskChainType": "Order", "TaskType": "UnlockFactory"},
        {"ProductValue": 3, "RewardValue": 2.9, "RewardType": "Diamond", "TaskChainType": "Order", "TaskType": "UnlockFactory"},
        {"ProductValue": 2, "RewardValue": 50, "RewardType": "Diamond", "TaskChainType": "Order", "TaskType": "UnlockWorld"},
        {"ProductValue": 120, "RewardValue": 2, "RewardType": "Diamond", "TaskChainType": "Random", "TaskType": "PlayerGame"},
        {"ProductValue": 60, "RewardValue": 3, "RewardType": "Diamond", "TaskChainType": "Random", "TaskType": "EarnGold"},
        {"ProductValue": 300, "RewardValue": 5, "RewardType": "Gold", "TaskChainType": "Random", "TaskType": "CostGold"}]})";
    static constexpr const char* kAchievementTable = R"({"type": "AchievementConfig", "records": [
        {"ID": 1, "ProductValue": 100, "RewardValue": 0.5, "RewardType": "Earnings", "type": "ProduceTimes"},
        {"ID": 2, "ProductValue": 200, "RewardValue": 1, "RewardType": "Earnings", "type": "ProduceTimes"},
        {"ID": 3, "ProductValue": 10, "RewardValue": 4, "RewardType": "Gold", "type": "ProduceTimes"}]})";

    GoalsTest() {
        // Both files must be in place before LoadConfig reads them.
        resources.Write("TaskConfig.json", kTaskTable);
        resources.Write("AchievementConfig.json", kAchievementTable);
        ConfigManager::Instance().LoadConfig();
        log->Clear();
    }

    /// The worlds with their achievements, then the task manager, as start-up makes them.
    void StartGoals(double gold = 0, int diamonds = 0) {
        // The purse is filled before the managers start.
        InitPurse(gold, diamonds);
        StartGoalManagers();
    }
    /// The next run on the same save.
    void RestartGoals() {
        Restart();
        // Init replaces InitPurse here, so the purse comes from the save and is not set to fresh
        // amounts.
        PlayerManager::Instance().Init();
        StartGoalManagers();
    }

    /// One frame of `seconds` game time through the managers that tick tasks.
    void Frame(float seconds) {
        engine->Step(seconds);
        TaskManager::Instance().OnUpdate();
    }

    TaskManager& tasks() { return TaskManager::Instance(); }
    // The chains are dereferenced unchecked, so these accessors are for use after StartGoals.
    ChainTaskInfo& factoryChain() { return *tasks().chainTaskInfo1; }
    ChainTaskInfo& worldChain() { return *tasks().chainTaskInfo2; }
    ChainTaskInfo& loopChain() { return *tasks().chainTaskInfo3; }
    AchievementManager& achievements(int worldID) { return *AchievementManager::Of(&world(worldID)); }
    // IDs run from 1 in table order, so ID 3 is at index 2; an ID outside the table is not caught.
    AchievementInfo& achievement(int worldID, int id) { return *achievements(worldID).AchievementIDList[id - 1]; }

    // Plain pointers to objects the managers own, kept to compare which one sent the event.
    std::vector<TaskInfo*> taskEvents;
    std::vector<AchievementInfo*> achievementEvents;

private:
    void StartGoalManagers() {
        engine->time().maximumDeltaTime = 1000;  // long frames pass whole
        // Handed over before the world manager's Init, so that worlds made there can get their
        // achievements.
        worlds().SetAchievementFactory([](int worldID) { return std::make_unique<AchievementManager>(worldID); });
        WorldManager::Instance().Init();
        CEOMgr::Instance().Init();
        TaskManager::Instance().Init();
        worlds().SetTaskInterface(&TaskManager::Instance());
        ResearchManager::Instance().Init();
        EventManager::Instance().RegisterEvent(
            EventEnum::TaskValueChange, MakeHandler(this, [this](TaskInfo* task) { taskEvents.push_back(task); }));
        EventManager::Instance().RegisterEvent(
            EventEnum::AchievementValueChange,
            MakeHandler(this, [this](AchievementInfo* achievement) { achievementEvents.push_back(achievement); }));
        // Start-up may send events of its own; a test should see only those it causes.
        events.clear();
        taskEvents.clear();
        achievementEvents.clear();
    }
};

}  // namespace game::test
