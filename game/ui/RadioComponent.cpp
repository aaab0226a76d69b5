#include "game/ui/RadioComponent.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// The canvas the element's drawable is on, or null when it draws nothing.
const engine::Canvas* DrawnOn(const engine::Graphic* graphic) {
    if (!graphic || !graphic->IsAlive()) return nullptr;
    return graphic->canvas();
}

}  // namespace

void RadioComponent::Awake() { registry_ = &engine().canvasUpdates(); }

void RadioComponent::OnEnable() {
    // The queues fill all frame and empty after drawing: read them at the end of the
    // frame, after every behaviour and routine has had its turn.
    if (hookId_ == 0) hookId_ = engine().AddFrameHook(engine::FramePhase::EndOfFrame, [this] { LogRebuilds(); });
}

void RadioComponent::OnDisable() {
    if (hookId_ != 0) engine().RemoveFrameHook(hookId_);
    hookId_ = 0;
}

void RadioComponent::LogRebuilds() const {
    if (!registry_) return;
    for (const engine::RectTransform* element : registry_->layoutRebuildQueue()) {
        if (!element->IsAlive()) continue;
        const engine::Canvas* canvas = DrawnOn(element->GetComponent<engine::Graphic>());
        if (canvas)
            engine::Log::Info(
                fmt::format("LayoutRebuild {0}引起{1}网格重建", element->node()->name(), canvas->node()->name()));
    }
    for (const engine::Graphic* element : registry_->graphicRebuildQueue()) {
        const engine::Canvas* canvas = DrawnOn(element);
        if (canvas)
            engine::Log::Info(
                fmt::format("GraphicRebuild {0}引起{1}网格重建", element->node()->name(), canvas->node()->name()));
    }
}

}  // namespace game
