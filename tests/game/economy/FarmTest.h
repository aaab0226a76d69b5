#pragma once

#include <string>
#include <vector>

#include "game/economy/EconomyFakes.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/FarmMgr.h"

namespace game::test {

/// A farm under test: farm 1 with the three animals of the shipped table (GrindRate
/// 2.5, 5 and 7.5), the factories producing 1000 gold per second and no world
/// unlocked. The farm events are recorded in order.
class FarmTest : public EconomyTest {
protected:
    static constexpr const char* kAnimalTable = R"({"type": "FarmProduceConfig", "records": [
        {"Index": 1, "FarmID": 1, "GrindRate": 2.5, "AnimalType": "Farming", "MaxLv": 20, "IconStr": "icon_Farming", "Desc": "FarmProduce_Desc_1"},
        {"Index": 2, "FarmID": 1, "GrindRate": 5, "AnimalType": "Fishing", "MaxLv": 20, "IconStr": "icon_Fishing", "Desc": "FarmProduce_Desc_2"},
        {"Index": 3, "FarmID": 1, "GrindRate": 7.5, "AnimalType": "Chicken", "MaxLv": 20, "IconStr": "icon_Chicken", "Desc": "FarmProduce_Desc_3"}]})";

    explicit FarmTest(const std::string& animalTable = kAnimalTable) {
        resources.Write("FarmProduceConfig.json", animalTable);
        production.speed = 1000;
        StartFarm();
    }

    /// What start-up does for the farm: the purse, the farm model, the event log.
    void StartFarm() {
        ConfigManager::Instance().LoadConfig();
        InitPurse();
        FarmMgr::Instance().Init(&production, worlds.UnlockCount());
        EventManager& bus = EventManager::Instance();
        bus.RegisterEvent(
            EventEnum::FarmAnimalUpgrade, MakeHandler(this, [this](int farmID, int index) {
                farmEvents.push_back("FarmAnimalUpgrade " + std::to_string(farmID) + " " + std::to_string(index));
            }));
        bus.RegisterEvent(EventEnum::FarmDecorationUpgrade,
                          MakeHandler(this, [this] { farmEvents.push_back("FarmDecorationUpgrade"); }));
        bus.RegisterEvent(EventEnum::FarmAIUpgrade,
                          MakeHandler(this, [this] { farmEvents.push_back("FarmAIUpgrade"); }));
        farmEvents.clear();
        log->Clear();
    }
    void RestartFarm() {
        Restart();
        StartFarm();
    }

    FarmInfo& farm() { return *FarmMgr::Instance().GetFramInfo(1); }
    FarmAnimalInfo& animal(FarmAnimalType type) { return *farm().GetAnimalInfo(type); }
    FarmDecorationInfo& decoration(FarmDecorationType type) { return *farm().GetDecorationInfo(type); }
    FarmAIInfo& worker(int listIndex) { return *farm().GetAIInfo(listIndex); }
    void SetDiamonds(int diamonds) { purse().AddDiamond(diamonds - purse().Diamond()); }
    void SetRoad(int level) { decoration(FarmDecorationType::Road).Level.SetValue(level); }
    /// Frames of `dt` seconds for `seconds`, as the playing state drives the farms.
    void Play(double seconds, float dt = 0.25f) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine->Step(dt);
            FarmMgr::Instance().m_Update();
        }
    }

    FakeProduction production;
    FakeWorlds worlds;
    std::vector<std::string> farmEvents;
};

}  // namespace game::test
