#include "app/Drawing.h"

namespace app {

bool DrawingBuiltIn() { return false; }

bool SaveScreenshot(engine::Engine&, const std::string& path, std::string& message) {
    message = ScreenshotPathProblem(path);
    if (message.empty()) message = kDrawingNotBuiltIn;
    return false;
}

WindowRun RunWindow(const GameOptions&, std::ostream&) { return {false, 0, kDrawingNotBuiltIn}; }

}  // namespace app
