#pragma once

#include <string>

#include "game/config/ConfigManager.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/ResearchManager.h"
#include "game/economy/WorldManager.h"

namespace game::test {

/// The worlds under test: small tables of their own (so the figures do not move with
/// the shipped design data), and the start-up of the world managers in their order.
class WorldTest : public EconomyTest {
protected:
    static constexpr const char* kWorldTable = R"({"type": "WorldPrefabConfig", "records": [
        {"ID": 1, "Prefab": "Prefabs/World_1", "UnlockTime": 0},
        {"ID": 2, "Prefab": "Prefabs/World_2", "UnlockTime": 900},
        {"ID": 3, "Prefab": "Prefabs/World_3", "UnlockTime": 1800}]})";
    static constexpr const char* kUpgradeTable = R"({"type": "UpgradeConfig", "records": [
        {"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"},
        {"ResearchType": "AnimationSpeed", "MaxLevel": 20, "RateList": [1.2, 1.2, 1.2], "Profit": 0.05, "InitCost": 100, "PrizeCost": "Gold"},
        {"ResearchType": "GifAddRatio", "MaxLevel": 20, "RateList": [0.8, 0.8, 0.8], "Profit": 0.1, "InitCost": 50, "PrizeCost": "Gold"}]})";
    static constexpr const char* kResearchTable = R"({"type": "ResearchConfig", "records": [
        {"ResearchType": "SpeedTime", "MaxLevel": 10, "Rate": 5, "Profit": 1, "InitCost": 10, "PrizeCost": "Diamond"},
        {"ResearchType": "FreeGold", "MaxLevel": 20, "Rate": 5, "Profit": 0.1, "InitCost": 10, "PrizeCost": "Diamond"},
        {"ResearchType": "UpgradeCost", "MaxLevel": 20, "Rate": 50, "Profit": 0.02, "InitCost": 100, "PrizeCost": "Diamond"}]})";
    static constexpr const char* kCEOTable = R"({"type": "CEOConfig", "records": [
        {"Index": 100, "SkillTypeList": ["Profits", "UpgradePrice1"], "Probability": 40, "Cost": 10, "Icon": "iconBuiliding01", "Desc": "d", "BuildingID": 0, "BuildingName": "CEO_Name_100"},
        {"Index": 200, "SkillTypeList": ["AwayTime", "AwayProfit"], "Probability": 30, "Cost": 15, "Icon": "iconBuiliding02", "Desc": "d", "BuildingID": 1, "BuildingName": "CEO_Name_200"},
        {"Index": 300, "SkillTypeList": ["UpgradePrice2", "FactorTime"], "Probability": 20, "Cost": 20, "Icon": "iconBuiliding03", "Desc": "d", "BuildingID": 2, "BuildingName": "CEO_Name_300"},
        {"Index": 400, "SkillTypeList": ["Profits", "FloorTime"], "Probability": 10, "Cost": 30, "Icon": "iconBuiliding04", "Desc": "d", "BuildingID": 3, "BuildingName": "CEO_Name_400"}]})";
    static constexpr const char* kSkillTable = R"({"type": "CEOSkillConfig", "records": [
        {"Index": 1, "CEOSkillType": "AwayTime", "Desc": "d", "Add": 12},
        {"Index": 2, "CEOSkillType": "AwayProfit", "Desc": "d", "Add": 0.1},
        {"Index": 3, "CEOSkillType": "UpgradePrice1", "Desc": "d", "Add": -0.05},
        {"Index": 4, "CEOSkillType": "UpgradePrice2", "Desc": "d", "Add": -0.05},
        {"Index": 5, "CEOSkillType": "Profits", "Desc": "d", "Add": 0.1},
        {"Index": 6, "CEOSkillType": "FactorTime", "Desc": "d", "Add": -0.1},
        {"Index": 7, "CEOSkillType": "FloorTime", "Desc": "d", "Add": -0.1}]})";

    WorldTest() {
        resources.Write("WorldPrefabConfig.json", kWorldTable);
        resources.Write("UpgradeConfig.json", kUpgradeTable);
        resources.Write("ResearchConfig.json", kResearchTable);
        resources.Write("CEOConfig.json", kCEOTable);
        resources.Write("CEOSkillConfig.json", kSkillTable);
        // The base loaded the folder before these tables were there.
        ConfigManager::Instance().LoadConfig();
        log->Clear();
    }

    /// The purse with this gold and these diamonds, then the worlds, the farm
    /// buildings and the global research, as start-up makes them. The log keeps what
    /// the managers said while starting.
    void StartWorlds(double gold = 0, int diamonds = 0) {
        InitPurse(gold, diamonds);
        StartManagers();
    }
    /// The next run on the same save: the purse as saved.
    void RestartWorlds() {
        Restart();
        PlayerManager::Instance().Init();
        StartManagers();
    }

    WorldManager& worlds() { return WorldManager::Instance(); }
    WorldInfo& world(int worldID) { return *worlds().GetWorldInfo(worldID); }
    FactoryInfo& factory(int worldID, int sortID) { return *world(worldID).GetFactory(sortID); }
    LoungeInfo& lounge(int worldID, LoungeInfo::LoungeType type) { return *world(worldID).GetLounge(type); }

private:
    void StartManagers() {
        WorldManager::Instance().Init();
        CEOMgr::Instance().Init();
        ResearchManager::Instance().Init();
        events.clear();
    }
};

}  // namespace game::test
