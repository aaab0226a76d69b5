/*
 * Checks a cache that loads assets through a function given with each request and shares the
 * result. Two small asset types read the same text files, one of them counting its loads, so a
 * test can tell a cached answer from a fresh read. Together the tests show what separates entries:
 * the name, the asset type and the current resources folder.
 */
#include "engine/resources/AssetCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using tpltest::TempResources;

namespace {

// An asset read from its resource file: its text, or nothing when the file is missing.
// Counts the reads, so a test sees what the cache spared.
struct TextAsset {
    std::string text;
    static inline int reads = 0;
    static std::shared_ptr<TextAsset> Load(std::string_view name) {
        // Counted before the read, so failed attempts show up as well.
        ++reads;
        auto text = Resources::ReadText(name);
        return text ? std::make_shared<TextAsset>(TextAsset{*text}) : nullptr;
    }
};

// Another type read from the same files.
struct SizeAsset {
    std::size_t size = 0;
    static std::shared_ptr<SizeAsset> Load(std::string_view name) {
        auto text = Resources::ReadText(name);
        return text ? std::make_shared<SizeAsset>(SizeAsset{text->size()}) : nullptr;
    }
};

class AssetCacheTest : public ::testing::Test {
protected:
    // The counter is static and outlives a test, so it starts again from 0 here.
    void SetUp() override { TextAsset::reads = 0; }
    TempResources resources;
    AssetCache cache;
};

TEST_F(AssetCacheTest, AnAssetIsReadOnceAndSharedByEveryRequest) {
    resources.Write("Animations/Worker.json", "walk");
    auto first = cache.Get("Animations/Worker.json", &TextAsset::Load);
    auto second = cache.Get("Animations/Worker.json", &TextAsset::Load);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "walk");
    // Compares addresses, because two separate loads would also have equal text.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(TextAsset::reads, 1);

    // Another name is another asset.
    resources.Write("Animations/Farmer.json", "dig");
    EXPECT_EQ(cache.Get("Animations/Farmer.json", &TextAsset::Load)->text, "dig");
    EXPECT_EQ(TextAsset::reads, 2);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(AssetCacheTest, WhatDoesNotLoadIsNotKeptAndIsTriedAgain) {
    EXPECT_FALSE(cache.Get("Animations/Later.json", &TextAsset::Load));
    EXPECT_EQ(cache.size(), 0u);
    resources.Write("Animations/Later.json", "now");
    auto loaded = cache.Get("Animations/Later.json", &TextAsset::Load);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text, "now");
    // One failed and one successful read: the failure was not remembered, so a file that appears
    // later is found.
    EXPECT_EQ(TextAsset::reads, 2);
}

TEST_F(AssetCacheTest, TypesAreKeptApartUnderOneName) {
    resources.Write("Data/Thing.json", "four");
    EXPECT_EQ(cache.Get("Data/Thing.json", &TextAsset::Load)->text, "four");
    EXPECT_EQ(cache.Get("Data/Thing.json", &SizeAsset::Load)->size, 4u);
    // Loading the other type under this name must not push out the text asset, hence still a
    // single counted read.
    EXPECT_EQ(cache.Get("Data/Thing.json", &TextAsset::Load)->text, "four");
    EXPECT_EQ(TextAsset::reads, 1);
}

TEST_F(AssetCacheTest, AnotherResourcesFolderOrClearReadsTheFilesAgain) {
    resources.Write("Data/Thing.json", "old");
    EXPECT_EQ(cache.Get("Data/Thing.json", &TextAsset::Load)->text, "old");
    {
        // The newest TempResources becomes the current folder, and leaving the scope brings back
        // the earlier one.
        TempResources other;
        other.Write("Data/Thing.json", "other");
        EXPECT_EQ(cache.Get("Data/Thing.json", &TextAsset::Load)->text, "other");
    }
    // Back in the first folder: read again, not the other folder's copy.
    EXPECT_EQ(cache.Get("Data/Thing.json", &TextAsset::Load)->text, "old");
    // One read for the first folder, one for the other, and one more after the return.
    EXPECT_EQ(TextAsset::reads, 3);

    resources.Write("Data/Thing.json", "new");
    // The cache does not notice a file changed on disk; the old text stays until Clear is called.
    EXPECT_EQ(cache.Get("Data/Thing.json", &TextAsset::Load)->text, "old");
    cache.Clear();
    EXPECT_EQ(cache.Get("Data/Thing.json", &TextAsset::Load)->text, "new");
}

}  // namespace
