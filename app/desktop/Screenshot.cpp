#include <SDL.h>

#include "app/Drawing.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"

namespace app {

bool DrawingBuiltIn() { return true; }

bool SaveScreenshot(engine::Engine& engine, const std::string& path, std::string& message) {
    message = ScreenshotPathProblem(path);
    if (!message.empty()) return false;
    constexpr int kWidth = engine::Input::kDesignWidth;
    constexpr int kHeight = engine::Input::kDesignHeight;
    engine::sdl::OffscreenTarget target(kWidth, kHeight);
    if (!target.renderer()) {
        message = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return false;
    }
    SDL_RenderSetLogicalSize(target.renderer(), kWidth, kHeight);
    bool fontLoaded = false;
    {
        engine::sdl::SceneRenderer scene(target.renderer());
        scene.Draw(engine);
        fontLoaded = scene.fontLoaded();
    }
    if (!target.SavePng(path, message)) {
        if (message.empty()) message = "cannot save '" + path + "'";
        return false;
    }
    message = fontLoaded ? "" : "no font was found, so the text is not drawn";
    if (!fontLoaded) engine::Log::Warning("screenshot " + path + ": " + message);
    return true;
}

}  // namespace app
