#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameApp.h"
#include "app/GameOptions.h"
#include "engine/log/Log.h"

namespace app::test {

/// The whole game headless on the shipped data, built but not started, with its log
/// caught in memory and a save folder of its own: CTest runs every test in a process
/// of its own, in parallel, so the folder is named after the suite and the test.
class GameScenarioTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    GameScenarioTest();
    ~GameScenarioTest() override;

    /// Starts the game and steps until it plays, then one frame more so the battle
    /// scene has run its first update.
    void StartToBattle();
    /// Steps `count` frames of `kStep`.
    void Frames(int count);
    /// The world camera looks at world `worldID`. A scene without a world camera gets
    /// one, set up as the root would set up its own.
    static void Watch(int worldID);
    /// Puts the installed tutorial at its end, for a player past it: the first work
    /// cycles then pay their plain value.
    static void PassGuide();

    std::filesystem::path saveDir;
    GameOptions options;
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    std::unique_ptr<GameApp> game;
};

}  // namespace app::test
