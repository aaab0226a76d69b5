#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "framework/core/SingletonRegistry.h"

namespace framework::test {

/// A fresh engine, a log the test can read, the shipped resources as the resource
/// root, and no framework singletons left from earlier tests.
class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest() {
        SingletonRegistry::DestroyAll();
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
        engine::Resources::SetRoot(TYCOON_RESOURCES_DIR);
    }
    ~FrameworkTest() override {
        engine->DestroyAll();
        engine.reset();
        SingletonRegistry::DestroyAll();
        engine::Log::ClearSinks();
        engine::Resources::SetRoot(savedRoot_);
    }

    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();

private:
    std::filesystem::path savedRoot_ = engine::Resources::Root();
};

}  // namespace framework::test
