#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Drawing needs SDL2; the build links the SDL implementation of these when it found
// SDL2 and otherwise one that says drawing is not built in.

/// What keeps a screenshot from being saved at `path` (a missing folder, a folder
/// named as the file), empty when nothing does. Nothing is created.
std::string ScreenshotPathProblem(const std::string& path);

/// Why a build without SDL cannot draw, as the user is told.
extern const char* const kDrawingNotBuiltIn;

/// Whether this program can draw (windows and screenshots).
bool DrawingBuiltIn();

/// Draws the engine's current frame offscreen at the design resolution (750 x 1334)
/// and saves it as PNG at `path`, used as given (ScreenshotPathProblem first). False with
/// the reason in `message`; when saved, `message` may hold a note (text not drawn).
/// `missingSprites`, when given, receives the sprites images named that had no picture.
bool SaveScreenshot(engine::Engine& engine, const std::string& path, std::string& message,
                    std::vector<std::string>* missingSprites = nullptr);

/// Lays the PNG files out as thumbnails on one picture, in order, and saves it at
/// `path`; false with the reason in `message` (a picture that cannot be read, no folder).
bool SaveContactSheet(const std::vector<std::string>& pictures, const std::string& path, std::string& message);

/// Saves RGBA pixels (rows from the top, `width` x `height` x 4 bytes) as PNG at `path`;
/// false with the reason in `message`.
bool SavePixelsPng(const std::vector<std::uint8_t>& rgba, int width, int height, const std::string& path,
                   std::string& message);
/// Reads a PNG into RGBA pixels, rows from the top; false with the reason in `message`.
bool LoadPixelsPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height,
                   std::string& message);

/// The outcome of trying to play in a window.
struct WindowRun {
    bool opened = false;  // false: no game was started; `reason` says why
    int exitCode = 0;
    std::string reason;
};

/// Opens the window and plays the game in it until it is closed (or the asked
/// seconds or frames have passed); the save is made durable before it returns.
WindowRun RunWindow(const GameOptions& options, std::ostream& out);

}  // namespace app
