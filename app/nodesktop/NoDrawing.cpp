/*
 * Stands in for the drawing functions in a build without SDL: each one fails with the same fixed
 * message, so callers link and run unchanged and can ask DrawingBuiltIn first.
 */
#include "app/Drawing.h"

namespace app {

bool DrawingBuiltIn() { return false; }

bool SaveScreenshot(engine::Engine&, const std::string& path, std::string& message, std::vector<std::string>*) {
    message = ScreenshotPathProblem(path);
    // A problem with the path is reported ahead of the lack of drawing.
    if (message.empty()) message = kDrawingNotBuiltIn;
    return false;
}

bool SaveContactSheet(const std::vector<std::string>&, const std::string&, std::string& message) {
    message = kDrawingNotBuiltIn;
    return false;
}

bool SavePixelsPng(const std::vector<std::uint8_t>&, int, int, const std::string&, std::string& message) {
    message = kDrawingNotBuiltIn;
    return false;
}

bool LoadPixelsPng(const std::string&, std::vector<std::uint8_t>&, int&, int&, std::string& message) {
    message = kDrawingNotBuiltIn;
    return false;
}

WindowRun RunWindow(const GameOptions&, std::ostream&) { return {false, 0, kDrawingNotBuiltIn}; }

}  // namespace app
