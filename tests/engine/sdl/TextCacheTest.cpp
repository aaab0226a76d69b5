/*
 * Checks a cache of rasterised text labels by asking for labels through Get and reading its
 * counters: rasterised goes up when a label has to be drawn anew, while size tells how many are
 * held. The labels are made with the renderer of a 16 by 16 offscreen target, so no window is
 * needed. The log is caught in memory for the whole of a test, which lets the failure to open a
 * font be checked by its message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/TextCache.h"

using namespace engine;
using namespace engine::test;

namespace {

class TextCacheTest : public ::testing::Test {
protected:
    TextCacheTest() {
        Log::ClearSinks();
        Log::AddSink(log);
    }
    // The sinks belong to Log as a whole, not to this fixture, so they are cleared again or a
    // later test would still write into this one's sink.
    ~TextCacheTest() override { Log::ClearSinks(); }

    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    sdl::OffscreenTarget target{16, 16};
};

TEST_F(TextCacheTest, TheLeastRecentlyUsedLabelGoesWhenTheCacheIsFull) {
    sdl::TextCache cache(target.renderer(), sdl::SceneRenderer::kDefaultFontPath, 2);
    ASSERT_TRUE(cache.fontLoaded());
    ASSERT_NE(cache.Get("one", 20, 0, sdl::LineAlign::Left), nullptr);
    ASSERT_NE(cache.Get("two", 20, 0, sdl::LineAlign::Left), nullptr);
    ASSERT_NE(cache.Get("one", 20, 0, sdl::LineAlign::Left), nullptr);  // "two" is now the oldest
    EXPECT_EQ(cache.rasterised(), 2u);
    ASSERT_NE(cache.Get("three", 20, 0, sdl::LineAlign::Left), nullptr);
    EXPECT_EQ(cache.size(), 2u);
    // Reading "one" again on line three of the test kept it alive, so this is a hit and the count
    // stays at 3.
    cache.Get("one", 20, 0, sdl::LineAlign::Left);
    EXPECT_EQ(cache.rasterised(), 3u);
    // "three" pushed "two" out, so it is drawn a fourth time.
    cache.Get("two", 20, 0, sdl::LineAlign::Left);
    EXPECT_EQ(cache.rasterised(), 4u);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextCacheTest, SizeWrapAndAlignmentEachMakeAnotherLabel) {
    sdl::TextCache cache(target.renderer(), sdl::SceneRenderer::kDefaultFontPath, 16);
    const sdl::TextCache::Label* base = cache.Get("ab cd ef", 20, 0, sdl::LineAlign::Left);
    ASSERT_NE(base, nullptr);
    // Copied out before the next Get, so the comparisons do not depend on the label staying in
    // place.
    const int baseWidth = base->width, baseHeight = base->height;
    const sdl::TextCache::Label* bigger = cache.Get("ab cd ef", 40, 0, sdl::LineAlign::Left);
    ASSERT_NE(bigger, nullptr);
    EXPECT_GT(bigger->height, baseHeight);
    const sdl::TextCache::Label* wrapped = cache.Get("ab cd ef", 20, baseWidth / 2, sdl::LineAlign::Left);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->width, baseWidth / 2);
    // Half the width forces at least two lines; 2 pixels are allowed for line spacing.
    EXPECT_GE(wrapped->height, 2 * baseHeight - 2);
    cache.Get("ab cd ef", 20, baseWidth / 2, sdl::LineAlign::Center);
    EXPECT_EQ(cache.rasterised(), 4u);
}

TEST_F(TextCacheTest, NothingToDrawGivesNoLabel) {
    sdl::TextCache cache(target.renderer(), sdl::SceneRenderer::kDefaultFontPath, 4);
    EXPECT_EQ(cache.Get("", 20, 0, sdl::LineAlign::Left), nullptr);
    sdl::TextCache noFont(target.renderer(), "/nonexistent/none.ttf", 4);
    EXPECT_EQ(noFont.Get("abc", 20, 0, sdl::LineAlign::Left), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "cannot open font \"/nonexistent/none.ttf\""));
    // Sizes beyond the bounds are clamped, not refused.
    const sdl::TextCache::Label* tiny = cache.Get("abc", -5, 0, sdl::LineAlign::Left);
    ASSERT_NE(tiny, nullptr);
    EXPECT_GT(tiny->height, 0);
}

}  // namespace
