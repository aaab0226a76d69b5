/*
 * Sets the current scene's camera to Move with no focus node, or does nothing if there is no
 * camera component.
 */
#include "game/economy/windows/WindowText.h"

#include "game/camera_input/CameraMoveComponent.h"
#include "game/camera_input/WatchType.h"
#include "game/scene/LoadComponent.h"

namespace game {

void ReleaseWorldCamera() {
    LoadComponent* root = LoadComponent::Current();
    if (root && root->cameraMoveComponent) root->cameraMoveComponent->SetWatchType(WatchType::Move, nullptr);
}

}  // namespace game
