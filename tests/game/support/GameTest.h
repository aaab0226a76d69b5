#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/core/SingletonRegistry.h"

namespace game::test {

/// A fresh engine, a log the test can read, and no singletons left from earlier tests.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        SingletonRegistry::DestroyAll();
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
    }
    ~GameTest() override {
        if (engine) engine->DestroyAll();
        engine.reset();
        SingletonRegistry::DestroyAll();
        engine::Log::ClearSinks();
    }

    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

}  // namespace game::test
