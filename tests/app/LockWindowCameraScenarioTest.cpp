// The lock window's view camera draws into its texture: once the window has opened and
// closed, the screen shows the world as before, not the camera's solid clear colour.
#include <gtest/gtest.h>

#if TYCOON_HAS_SDL

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/support/GameScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UILock.h"

namespace app::test {
namespace {

constexpr int kWidth = engine::Input::kDesignWidth, kHeight = engine::Input::kDesignHeight;

std::vector<Uint8> Draw(engine::Engine& engine) {
    engine::sdl::OffscreenTarget target(kWidth, kHeight);
    SDL_RenderSetLogicalSize(target.renderer(), kWidth, kHeight);
    engine::sdl::SceneRenderer scene(target.renderer());
    scene.Draw(engine);
    std::vector<Uint8> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), kWidth * 4);
    return pixels;
}

// The share of pixels whose colours differ by a few shades at most.
double ShareAlike(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    std::size_t alike = 0, total = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4, ++total) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[i + c] - b[i + c]));
        alike += worst <= 24 ? 1 : 0;
    }
    return total ? static_cast<double>(alike) / static_cast<double>(total) : 0;
}

class LockWindowCameraScenarioTest : public GameScenarioTest {};

TEST_F(LockWindowCameraScenarioTest, TheWorldStillShowsAfterTheLockWindow) {
    StartToBattle();
    game->Advance(2);
    const std::vector<Uint8> before = Draw(game->engine());
    game::UI& ui = *game::UI::Instance();
    ASSERT_NE(ui.ShowForm<game::UILock>(), nullptr);
    game->Advance(0.5);
    ui.CloseForm<game::UILock>();
    game->Advance(0.5);
    // Workers walk and counters roll between the two pictures; a screen covered by one
    // colour differs almost everywhere.
    EXPECT_GE(ShareAlike(before, Draw(game->engine())), 0.9);
}

}  // namespace
}  // namespace app::test

#endif
