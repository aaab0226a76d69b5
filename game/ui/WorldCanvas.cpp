/*
 * Caches the node's own Canvas and that canvas's camera; without a Canvas both stay null.
 */
#include "game/ui/WorldCanvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace game {

void WorldCanvas::Init() {
    ShowCanvas = node()->GetComponent<engine::Canvas>();
    ShowCamera = ShowCanvas ? ShowCanvas->worldCamera : nullptr;
}

}  // namespace game
