// Leaving out what opaque panels cover gives the picture painting everything gives, pixel
// for pixel, on the game's busiest screens: windows with sliced panels, sprites and
// labels over the full world.
#include <gtest/gtest.h>

#if TYCOON_HAS_SDL

#include <SDL.h>

#include <vector>

#include "app/GameApp.h"
#include "app/support/GameScenarioTest.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIResearch.h"
#include "game/ui/UI.h"
#include "game/ui/main/UIMain.h"

namespace app {
namespace {

class DrawCullingScenarioTest : public test::GameScenarioTest {
protected:
    // The current frame drawn with or without culling, as 8-bit RGBA rows.
    std::vector<Uint8> Drawn(bool culling) {
        engine::sdl::OffscreenTarget target(750, 1334);
        engine::sdl::SceneRenderer scene(target.renderer());
        scene.SetCulling(culling);
        scene.Draw(game->engine());
        EXPECT_TRUE(scene.missingSprites().empty());
        std::vector<Uint8> pixels(static_cast<std::size_t>(750) * 1334 * 4);
        SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), 750 * 4);
        return pixels;
    }

    void ExpectTheSamePicture(const char* screen) {
        const std::vector<Uint8> all = Drawn(false), culled = Drawn(true);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < all.size(); ++i) differing += all[i] != culled[i];
        EXPECT_EQ(differing, 0u) << screen;
    }
};

TEST_F(DrawCullingScenarioTest, TheBusiestScreensLookTheSameWithWhatIsHiddenLeftOut) {
    StartToBattle();
    game->Advance(2);
    ASSERT_NE(game::UI::Instance()->GetShowForm<game::UIMain>(), nullptr);
    ExpectTheSamePicture("the main interface over the first world");
    game::WorldManager::Instance().GM_UnlockAllFactory();
    game::WorldManager::Instance().GM_UnlockFactoryLevelMax();
    game->Advance(5);
    ExpectTheSamePicture("every factory open, with its celebration");
    ASSERT_TRUE(game::UI::Instance()->ShowForm<game::UIResearch>(1));
    game->Advance(0.1);
    ExpectTheSamePicture("the research window growing open");
    game->Advance(0.5);
    ExpectTheSamePicture("the research window");
}

}  // namespace
}  // namespace app

#endif
