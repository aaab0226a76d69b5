/*
 * Turns a light without end and fetches the texture of an independent camera for the window. Awake
 * starts the turn and settles which image to use; OnShow looks up the camera once, then takes its
 * texture and emits ShowLockItem on every show.
 */
#include "game/ui/windows/UILock.h"

#include "engine/scene/Node.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/camera_input/CameraIndependent.h"
#include "game/camera_input/ShootManager.h"
#include "game/core/EventManager.h"

namespace game {

namespace {
// Searches depth first: a child's own image comes before those below it, and the skipped node is
// left out with its whole subtree. The starting node itself is not tested.
engine::Image* FirstImageBelow(engine::Node* node, const engine::Node* skip) {
    for (std::size_t i = 0; i < node->childCount(); ++i) {
        engine::Node* child = node->GetChild(i);
        if (child == skip) continue;
        if (auto* image = child->GetComponent<engine::Image>()) return image;
        if (auto* image = FirstImageBelow(child, skip)) return image;
    }
    return nullptr;
}
}  // namespace

void UILock::Awake() {
    BaseUI::Awake();
    if (imgLight) {
        // Each loop adds another 360 degrees to where the last one ended, and the linear ease
        // keeps the speed even across the seam.
        lightTween_ = engine::DOLocalRotate(imgLight, {0, 0, 360}, LightTurnTime, engine::RotateMode::LocalAxisAdd)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Incremental);
    }
    if (!rawImage) rawImage = FirstImageBelow(node(), imgLight);
    if (rawImage) rawImage->SetEnabled(true);
}

void UILock::OnShow(const UIArgs&) {
    if (!cell) cell = ShootManager::Instance()->GetCameraIndependent();
    if (cell) rawImageTexture = cell->RenderTexture();
    EventManager::Instance().EmitEvent(EventEnum::ShowLockItem);
}

}  // namespace game
