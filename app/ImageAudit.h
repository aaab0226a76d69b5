#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace app {

/// The images below `root` (itself included) that the player would see as a plain
/// coloured rectangle: shown (active and enabled), visible (alpha of at least
/// `kVisibleAlpha`) and naming no sprite. A backdrop, an image that covers all the root
/// covers (it and every node up to the root stretch over their parents: the dimmer behind
/// a window, a loading screen), is a rectangle by design and is left out.
/// Returns the images' node paths, in tree order.
std::vector<std::string> PlainImages(const engine::Node& root);

/// Below this alpha an image is a touch catcher, not something drawn.
constexpr float kVisibleAlpha = 0.05f;

}  // namespace app
