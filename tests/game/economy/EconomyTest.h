#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/NumberFormat.h"
#include "game/config/ConfigManager.h"
#include "game/config/TempResources.h"
#include "game/core/EventManager.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/PlayerMessages.h"
#include "game/persistence/LocalSave.h"
#include "game/support/GameTest.h"

namespace game::test {

/// An economy under test: a manual wall clock, a text table with the shortage
/// messages, the player messages and the money events recorded in order. With
/// UseStoreFile() the store is a file, and Restart() starts the next run on it the
/// way a new process would (fresh engine, fresh singletons, same clock).
class EconomyTest : public GameTest {
protected:
    // 2024-06-01 00:00 UTC, local time 8 hours ahead.
    static constexpr std::int64_t kStartUtcMs = 1717200000000LL;
    static constexpr std::int64_t kLocalOffsetSeconds = 8 * 3600;
    static constexpr const char* kGoldShortText = "测试金币不足";
    static constexpr const char* kDiamondShortText = "测试钻石不足";

    EconomyTest() {
        resources.Write("LanguageConfig.json", std::string(R"({"type": "LanguageConfig", "records": [
            {"key": "GoldNoEnough", "zh": ")") + kGoldShortText +
                                                   R"(", "en": "Not enough gold"},
            {"key": "DiamondNoEnough", "zh": ")" + kDiamondShortText +
                                                   R"(", "en": "Not enough diamonds"}]})");
        SetUpRun();
    }
    ~EconomyTest() override {
        if (storeDir.empty()) return;
        // The file goes only after the engine that holds it.
        engine->DestroyAll();
        SingletonRegistry::DestroyAll();
        engine.reset();
        std::filesystem::remove_all(storeDir);
    }

    void UseStoreFile() {
        storeDir = std::filesystem::temp_directory_path() /
                   ("tycoon-economy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(storeDir);
        std::filesystem::create_directories(storeDir);
        engine->SetStore(engine::KeyValueStore::Open(storeDir / "save.db"));
    }

    /// Writes what changed, ends the run as the program does and starts the next one.
    void Restart() {
        LocalSave::Instance().OnUpdate();
        engine->Quit();
        engine->DestroyAll();
        SingletonRegistry::DestroyAll();
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        if (!storeDir.empty()) engine->SetStore(engine::KeyValueStore::Open(storeDir / "save.db"));
        messages.clear();
        events.clear();
        SetUpRun();
    }

    /// Installs the game's purse, as start-up does, and returns it.
    IGoldInterface& InitPurse(double gold = 0, int diamonds = 0) {
        PlayerManager::Instance().Init();
        IGoldInterface& purse = PlayerManager::Instance().GoldInterface();
        purse.AddGold(gold - purse.Gold());
        purse.AddDiamond(diamonds - purse.Diamond());
        events.clear();
        log->Clear();
        return purse;
    }
    IGoldInterface& purse() { return PlayerManager::Instance().GoldInterface(); }

    engine::KeyValueStore& store() { return engine->store(); }

    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(kStartUtcMs, kLocalOffsetSeconds);
    TempResources resources;
    std::filesystem::path storeDir;
    std::vector<std::string> messages;  // what the player was shown
    std::vector<std::string> events;    // "GoldChange <key> <before> <after>", "GetGold <amount>", ...

private:
    void SetUpRun() {
        engine->SetClock(clock);
        ConfigManager::Instance().SetResourcesDir(resources.dir());
        ConfigManager::Instance().LoadConfig();
        PlayerMessages::Instance().SetShowAction([this](const std::string& text) { messages.push_back(text); });
        EventManager& bus = EventManager::Instance();
        bus.RegisterEvent(
            EventEnum::GoldChange, MakeHandler(this, [this](const std::string& key, double before, double after) {
                events.push_back("GoldChange " + key + " " + engine::ToString(before) + " " + engine::ToString(after));
            }));
        bus.RegisterEvent(
            EventEnum::DiamondChange, MakeHandler(this, [this](const std::string& key, int before, int after) {
                events.push_back("DiamondChange " + key + " " + std::to_string(before) + " " + std::to_string(after));
            }));
        bus.RegisterEvent(EventEnum::GetGold, MakeHandler(this, [this](double amount) {
                              events.push_back("GetGold " + engine::ToString(amount));
                          }));
        log->Clear();
    }
};

}  // namespace game::test
