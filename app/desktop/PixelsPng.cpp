/*
 * Converts between a flat RGBA byte buffer, four bytes a pixel with rows packed top to bottom, and
 * a PNG on disk, through short-lived SDL surfaces. Both functions return false with the reason in
 * `message`, and free each surface they make.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "app/Drawing.h"

namespace app {

bool SavePixelsPng(const std::vector<std::uint8_t>& rgba, int width, int height, const std::string& path,
                   std::string& message) {
    message = ScreenshotPathProblem(path);
    if (!message.empty()) return false;
    // A 2 x 3 picture must bring exactly 24 bytes. The cast widens the product before it is
    // multiplied, so it is not computed in int.
    if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        message = "the picture's pixels do not match its size";
        return false;
    }
    // The surface borrows the caller's buffer instead of copying it, so `rgba` must stay put until
    // the surface is freed; freeing it leaves the buffer alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        message = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) message = "cannot write \"" + path + "\": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

bool LoadPixelsPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height,
                   std::string& message) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        message = "cannot read \"" + path + "\": " + IMG_GetError();
        return false;
    }
    // Whatever pixel format the file had becomes R, G, B, A in byte order. The outputs are written
    // only after this succeeds.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        message = std::string("cannot convert \"") + path + "\": " + SDL_GetError();
        return false;
    }
    width = converted->w;
    height = converted->h;
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(converted);
    // Rows are copied singly because a surface's pitch may exceed width * 4, while the buffer has
    // no padding.
    for (int y = 0; y < height; ++y)
        std::memcpy(
            &rgba[static_cast<std::size_t>(y) * width * 4],
            static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::size_t>(y) * converted->pitch,
            static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace app
