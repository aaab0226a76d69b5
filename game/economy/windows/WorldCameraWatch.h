#pragma once

#include "game/camera_input/WatchType.h"

namespace engine {
class Node;
}

namespace game {

/// Sets the world camera's watch mode (Focus on a node, or Move to pan freely); nothing
/// when the scene has no world camera.
void SetWorldCameraWatch(WatchType type, engine::Node* focusNode);

}  // namespace game
