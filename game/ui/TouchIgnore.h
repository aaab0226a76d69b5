#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace game {

/// Makes its element transparent to touches, so they reach what lies below.
class TouchIgnore : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vector2, engine::Camera*) override { return false; }
};

}  // namespace game
