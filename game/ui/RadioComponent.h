#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class CanvasUpdateRegistry;
}

namespace game {

/// A diagnostic for a scene: at the end of every frame it logs which interface
/// elements made their canvas rebuild, one line per queued element that is drawn on a
/// canvas: "LayoutRebuild <element>引起<canvas>网格重建" for a rectangle whose layout
/// changed, "GraphicRebuild <element>引起<canvas>网格重建" for a graphic that changed.
class RadioComponent : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Logs the lines for the queues as they are now (the end-of-frame step does this).
    void LogRebuilds() const;

private:
    engine::CanvasUpdateRegistry* registry_ = nullptr;
    int hookId_ = 0;
};

}  // namespace game
