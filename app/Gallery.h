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
    std::string problem;                      // why the screen could not be drawn; empty when it was
};

/// `tycoon gallery DIR`: plays a fresh game headless and draws every window of the
/// window table (`WindowDeclarations()`, each opened with the arguments the game would
/// give it) and the three worlds early and late, one PNG per screen in DIR plus
/// "ContactSheet.png" of them all. Prints one line per screen; exit code 1 when a
/// screen could not be drawn or an image drew a sprite it could not find.
int RunGallery(const GameOptions& options, std::ostream& out);

}  // namespace app
