/*
 * Checks the offscreen drawing surface on its own: reading pixels, saving a PNG and refusing bad
 * sizes or paths. Tests draw with plain SDL calls on the target's renderer, then compare PixelAt()
 * or the reloaded file. The fixture gives each test a fresh folder and swaps the process-wide log
 * sinks for one in memory, so that logged errors can be checked.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "SdlTestSupport.h"

using namespace engine;
using namespace engine::test;

namespace {

class OffscreenTargetTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so `log` and `dir` are ready. Removing the
    // folder first clears leftovers of an earlier run with the same name.
    OffscreenTargetTest() {
        Log::ClearSinks();
        Log::AddSink(log);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~OffscreenTargetTest() override {
        std::filesystem::remove_all(dir);
        Log::ClearSinks();
    }

    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    // One folder per test and process: CTest runs the cases of this suite side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tycoon-offscreen-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
};

TEST_F(OffscreenTargetTest, ASavedScreenshotLoadsBackWithItsSizeAndPixels) {
    sdl::OffscreenTarget target(120, 80);
    ASSERT_NE(target.renderer(), nullptr);
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 255, 255);
    SDL_RenderClear(target.renderer());
    SDL_SetRenderDrawColor(target.renderer(), 255, 0, 0, 255);
    const SDL_Rect box{10, 20, 30, 40};
    SDL_RenderFillRect(target.renderer(), &box);
    EXPECT_TRUE(NearColor(target.PixelAt(10, 20), {1, 0, 0, 1}));
    // The box covers x = 10 to 39, so 40 is the first column to its right and must still be blue.
    EXPECT_TRUE(NearColor(target.PixelAt(40, 20), {0, 0, 1, 1}));

    const std::string path = (dir / "shot.png").string();
    // The text starts non-empty so that the check after saving proves SavePng() clears it on
    // success.
    std::string error = "unchanged";
    ASSERT_TRUE(target.SavePng(path, error)) << error;
    EXPECT_TRUE(error.empty());
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 120);
    EXPECT_EQ(loaded->h, 80);
    // The loader picks the surface format from the file, so the picture is converted to a known
    // 32-bit layout before pixels are read as Uint32.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    auto pixel = [&](int x, int y) {
        Uint8 r, g, b, a;
        // The pitch is the length of a row in bytes and may include padding, so the row is found
        // through a byte pointer.
        const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], argb->format, &r, &g, &b, &a);
        return std::vector<int>{r, g, b, a};
    };
    EXPECT_EQ(pixel(15, 30), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(100, 5), (std::vector<int>{0, 0, 255, 255}));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
}

TEST_F(OffscreenTargetTest, AnUnusablePathIsRefusedWithTheReason) {
    sdl::OffscreenTarget target(16, 16);
    std::filesystem::create_directories(dir / "folder.png");
    struct Case {
        std::string path;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {(dir / "missing" / "shot.png").string(), "does not exist"},
        {(dir / "folder.png").string(), "is a folder"},
        {"", "path is empty"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(target.SavePng(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // An empty text is found in any string, so this check would prove nothing for the empty
        // path.
        if (!c.path.empty()) {
            EXPECT_NE(error.find(c.path), std::string::npos) << error;
        }
    }
    // A refused save must not create the folder it was missing.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(OffscreenTargetTest, ASizeBelowOnePixelIsRefused) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 10}, {10, 0}, {-5, 10}}) {
        sdl::OffscreenTarget target(w, h);
        // A refused size leaves an object without a renderer. Its methods can still be called:
        // SavePng() fails with a reason and PixelAt() returns the clear colour.
        EXPECT_EQ(target.renderer(), nullptr);
        EXPECT_TRUE(log->Contains(LogLevel::Error, "below 1 pixel"));
        std::string error;
        EXPECT_FALSE(target.SavePng((dir / "none.png").string(), error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(target.PixelAt(0, 0), Color::clear());
    }
}

TEST_F(OffscreenTargetTest, PixelsOutsideTheSurfaceAreClear) {
    sdl::OffscreenTarget target(8, 8);
    SDL_SetRenderDrawColor(target.renderer(), 255, 255, 255, 255);
    SDL_RenderClear(target.renderer());
    EXPECT_EQ(target.PixelAt(7, 7), Color::white());
    // Valid coordinates run from 0 to 7. The surface is white, so a read clamped to the edge would
    // show up as white instead of clear.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 0}, {0, 8}, {-1, 0}, {0, -1}})
        EXPECT_EQ(target.PixelAt(x, y), Color::clear()) << x << ", " << y;
}

}  // namespace
