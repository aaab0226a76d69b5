/*
 * Draws into offscreen SDL targets and saves them as PNGs: one frame of the running game, or a
 * sheet of thumbnails made from saved pictures. Both paths check the file name before any drawing,
 * so a bad path costs nothing, and report failure through `message`.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "app/Drawing.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"

namespace app {

bool DrawingBuiltIn() { return true; }

// True means the file was written, yet `message` may still hold a warning. `missingSprites`, when
// given, is overwritten, and only once the scene has been drawn.
bool SaveScreenshot(engine::Engine& engine, const std::string& path, std::string& message,
                    std::vector<std::string>* missingSprites) {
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
    // Outlives the scene renderer, which is destroyed at the end of the block, before the target
    // is saved.
    bool fontLoaded = false;
    {
        engine::sdl::SceneRenderer scene(target.renderer());
        scene.Draw(engine);
        fontLoaded = scene.fontLoaded();
        if (missingSprites) *missingSprites = scene.missingSprites();
    }
    if (!target.SavePng(path, message)) {
        // SavePng's own reason is kept when it gives one.
        if (message.empty()) message = "cannot save '" + path + "'";
        return false;
    }
    // A missing font does not fail the call: the picture is saved without text, and the caller and
    // the log are both told.
    message = fontLoaded ? "" : "no font was found, so the text is not drawn";
    if (!fontLoaded) engine::Log::Warning("screenshot " + path + ": " + message);
    return true;
}

bool SaveContactSheet(const std::vector<std::string>& pictures, const std::string& path, std::string& message) {
    message = ScreenshotPathProblem(path);
    if (!message.empty()) return false;
    // Thumbnails a quarter of the design size, six to a row, on the sky colour.
    constexpr int kThumbWidth = engine::Input::kDesignWidth / 4, kThumbHeight = engine::Input::kDesignHeight / 4;
    constexpr int kColumns = 6, kGap = 8;
    const int count = static_cast<int>(pictures.size());
    // Rounds up: 7 pictures give (7 + 5) / 6 = 2 rows. An empty list still gets one row, so the
    // sheet has a drawable height.
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    // One gap precedes each column and row, and a last one closes the right and bottom edges.
    engine::sdl::OffscreenTarget sheet(kColumns * (kThumbWidth + kGap) + kGap, rows * (kThumbHeight + kGap) + kGap);
    SDL_Renderer* renderer = sheet.renderer();
    if (!renderer) {
        message = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawColor(renderer, 0xBF, 0xE3, 0xF2, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < count; ++i) {
        SDL_Surface* picture = IMG_Load(pictures[static_cast<std::size_t>(i)].c_str());
        if (!picture) {
            message = "cannot read '" + pictures[static_cast<std::size_t>(i)] + "': " + IMG_GetError();
            // One unreadable picture abandons the whole sheet; nothing is written.
            return false;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        // The texture holds its own copy of the pixels, so the surface can go at once.
        SDL_FreeSurface(picture);
        // Cells fill left to right, then down: picture 7 lands in column 1, row 1, counting from
        // 0.
        const SDL_Rect to{kGap + (i % kColumns) * (kThumbWidth + kGap), kGap + (i / kColumns) * (kThumbHeight + kGap),
                          kThumbWidth, kThumbHeight};
        if (texture) SDL_RenderCopy(renderer, texture, nullptr, &to);
        if (texture) SDL_DestroyTexture(texture);
    }
    if (!sheet.SavePng(path, message)) {
        if (message.empty()) message = "cannot save '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace app
