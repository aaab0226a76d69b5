#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Graphic;
class RectTransform;

/// The interface's rebuild queues: rectangles whose layout changed and graphics whose
/// look changed (text, colour, sprite, fill) since the interface was last brought up
/// to date. Elements queue themselves once per frame (a flag on the element keeps them
/// from queuing twice); the engine empties both queues at the end of every frame, after
/// drawing, so a diagnostic that reads them at the end of a frame sees the whole
/// frame's changes. The queues keep their memory, so a steady frame allocates nothing.
class CanvasUpdateRegistry {
public:
    CanvasUpdateRegistry() = default;
    ~CanvasUpdateRegistry();
    CanvasUpdateRegistry(const CanvasUpdateRegistry&) = delete;
    CanvasUpdateRegistry& operator=(const CanvasUpdateRegistry&) = delete;

    /// Queues the rectangle's layout rebuild; false when it is queued already.
    bool QueueLayoutRebuild(RectTransform& element);
    /// Queues the graphic's rebuild; false when it is queued already.
    bool QueueGraphicRebuild(Graphic& element);
    /// Takes an element out (it is going away).
    void Remove(RectTransform& element);
    void Remove(Graphic& element);

    /// In the order the elements queued.
    const std::vector<RectTransform*>& layoutRebuildQueue() const { return layoutQueue_; }
    const std::vector<Graphic*>& graphicRebuildQueue() const { return graphicQueue_; }
    bool IsQueued(const RectTransform& element) const;
    bool IsQueued(const Graphic& element) const;

    /// The interface is up to date: both queues empty.
    void Clear();

private:
    std::vector<RectTransform*> layoutQueue_;
    std::vector<Graphic*> graphicQueue_;
};

}  // namespace engine
