/*
 * Keeps two queues of elements waiting for a rebuild, with a pointer on each element that names
 * the registry holding it. Queuing, removal and the queued test all read that pointer, so it must
 * change together with the vector entry.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasUpdateRegistry::~CanvasUpdateRegistry() { Clear(); }

bool CanvasUpdateRegistry::QueueLayoutRebuild(RectTransform& element) {
    if (element.layoutQueuedIn_) return false;
    element.layoutQueuedIn_ = this;
    layoutQueue_.push_back(&element);
    return true;
}

bool CanvasUpdateRegistry::QueueGraphicRebuild(Graphic& element) {
    if (element.rebuildQueuedIn_) return false;
    element.rebuildQueuedIn_ = this;
    graphicQueue_.push_back(&element);
    return true;
}

void CanvasUpdateRegistry::Remove(RectTransform& element) {
    // An element held by another registry is left alone, since its entry is not in this queue.
    if (element.layoutQueuedIn_ != this) return;
    element.layoutQueuedIn_ = nullptr;
    std::erase(layoutQueue_, &element);
}

void CanvasUpdateRegistry::Remove(Graphic& element) {
    if (element.rebuildQueuedIn_ != this) return;
    element.rebuildQueuedIn_ = nullptr;
    std::erase(graphicQueue_, &element);
}

bool CanvasUpdateRegistry::IsQueued(const RectTransform& element) const { return element.layoutQueuedIn_ == this; }

bool CanvasUpdateRegistry::IsQueued(const Graphic& element) const { return element.rebuildQueuedIn_ == this; }

void CanvasUpdateRegistry::Clear() {
    // The marks are cleared while the queues still list the elements; one left marked would be
    // refused by later queue calls.
    for (RectTransform* element : layoutQueue_) element->layoutQueuedIn_ = nullptr;
    for (Graphic* element : graphicQueue_) element->rebuildQueuedIn_ = nullptr;
    layoutQueue_.clear();
    graphicQueue_.clear();
}

}  // namespace engine
