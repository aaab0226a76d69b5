/*
 * Passes the watch mode and focus node to the current scene's camera component, if there is one.
 */
#include "game/economy/windows/WorldCameraWatch.h"

#include "game/camera_input/CameraMoveComponent.h"
#include "game/scene/LoadComponent.h"

namespace game {

void SetWorldCameraWatch(WatchType type, engine::Node* focusNode) {
    LoadComponent* root = LoadComponent::Current();
    if (root && root->cameraMoveComponent) root->cameraMoveComponent->SetWatchType(type, focusNode);
}

}  // namespace game
