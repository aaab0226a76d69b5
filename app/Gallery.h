#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/GameOptions.h"

namespace app {

/// One picture of the gallery and what drawing it showed.
struct GalleryShot {
    std::string name;                         // "World1_Early", "Window_UIUnlock"
    std::string file;                         // the PNG written
    std::vector<std::string> missingSprites;  // sprites images named that had no picture
    std::vector<std::string> plainImages;     // images naming no sprite (PlainImages)
    std::string problem;                      // why the screen could not be drawn; empty when it was
};

/// `tycoon gallery DIR`: plays a fresh game headless and draws every window of the
/// window table (`WindowDeclarations()`, each opened with the arguments the game would
/// give it) and the three worlds early and late, one PNG per screen in DIR plus
/// "ContactSheet.png" of them all, then the farm early and late and the platform's
/// pop-ups. Prints one line per screen; exit code 1 when a screen could not be drawn,
/// an image drew a sprite it could not find, or an image of a window, the farm or a
/// pop-up names no sprite at all (`PlainImages`).
int RunGallery(const GameOptions& options, std::ostream& out);

}  // namespace app
