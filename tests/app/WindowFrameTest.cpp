// The desktop window draws the same picture as the offscreen drawing of screenshots and
// the gallery: one game state drawn into a window on an X server (Xvfb) and offscreen,
// compared pixel by pixel.
#include <gtest/gtest.h>

#if TYCOON_HAS_SDL

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "app/support/GameScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "game/economy/WorldManager.h"
#include "game/startup/GameStateMgr.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;

// An X server of its own for the test, stopped afterwards; none when Xvfb is not there.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!fs::exists("/usr/bin/Xvfb")) return;
        number_ = 150 + static_cast<int>(::getpid() % 500);
        const std::string display = ":" + std::to_string(number_);
        std::vector<std::string> args = {"/usr/bin/Xvfb", display, "-screen", "0", "800x1400x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return;
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number_);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (fs::exists(socket)) name_ = display;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    int number_ = 0;
    std::string name_;
};

// The system's GL driver (Mesa's dri/swrast_dri.so under Xvfb) is unloaded when the
// video subsystem closes, while the memory it keeps for the process is still held by
// its data; the leak check at exit would see that memory with nothing pointing at it
// and in no module it can name. Kept loaded, its data stays mapped for the check.
void KeepGlDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// The frame's pixels as 8-bit RGBA rows.
std::vector<Uint8> ReadPixels(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4);
    return pixels;
}

class WindowFrameTest : public test::GameScenarioTest {};

TEST_F(WindowFrameTest, TheWindowShowsTheFrameTheOffscreenDrawingShows) {
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no Xvfb to open a window on";
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "the X server cannot be reached: " << SDL_GetError();

    {
        StartToBattle();
        game->Advance(2);
        game::WorldManager::Instance().GM_UnlockAllFactory();
        game->Advance(2);

        // The window as the program makes it, at the design size so pixels compare one to one.
        constexpr int kWidth = engine::Input::kDesignWidth, kHeight = engine::Input::kDesignHeight;
        SDL_Window* window = SDL_CreateWindow("Tycoon", 0, 0, kWidth, kHeight, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        KeepGlDriversLoaded();
        SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        RecordProperty("window_renderer", info.name ? info.name : "");
        std::vector<Uint8> shown;
        {
            engine::sdl::SceneRenderer scene(renderer);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            scene.Draw(game->engine());
            shown = ReadPixels(renderer, kWidth, kHeight);
            EXPECT_TRUE(scene.missingSprites().empty());
        }
        std::vector<Uint8> drawn;
        {
            engine::sdl::OffscreenTarget target(kWidth, kHeight);
            SDL_RenderSetLogicalSize(target.renderer(), kWidth, kHeight);
            engine::sdl::SceneRenderer scene(target.renderer());
            scene.Draw(game->engine());
            drawn = ReadPixels(target.renderer(), kWidth, kHeight);
        }
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);

        // Filtering may differ a shade between renderers; a picture that is not the same
        // (a missing layer, a shifted interface) differs by far more.
        std::size_t close = 0, total = 0;
        for (std::size_t i = 0; i + 3 < shown.size(); i += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(shown[i + c] - drawn[i + c]));
            close += worst <= 24 ? 1 : 0;
            ++total;
        }
        EXPECT_GE(static_cast<double>(close) / static_cast<double>(total), 0.98);
        // And it is a picture, not an empty frame.
        std::size_t lit = 0;
        for (std::size_t i = 0; i + 3 < drawn.size(); i += 4) lit += drawn[i] + drawn[i + 1] + drawn[i + 2] > 60;
        EXPECT_GT(lit, total / 2);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace app

#endif
