#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Finds and calls event handlers (the interfaces of EventInterfaces.h) on nodes.
/// Only enabled components of active nodes handle events. Handlers may destroy
/// anything; what they destroyed is not called afterwards.
class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const Node* node) {
        if (!node || !node->IsAlive()) return false;
        for (const auto& c : node->components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    /// The node itself or its nearest ancestor that handles H.
    template <class H>
    static Node* GetEventHandler(Node* node) {
        for (Node* n = node; n; n = n->parent())
            if (CanHandle<H>(n)) return n;
        return nullptr;
    }

    /// Calls `method` on every handler of H on `target`; whether any was called.
    template <class H>
    static bool Execute(Node* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
        if (!target || !target->IsAlive()) return false;
        std::vector<Weak<Component>> handlers;
        for (const auto& c : target->components())
            if (c->IsAlive() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
        bool handled = false;
        for (const Weak<Component>& weak : handlers) {
            Component* c = weak.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            (dynamic_cast<H*>(c)->*method)(data);
            handled = true;
        }
        return handled;
    }

    /// Sends the event to the nearest handler at or above `node`; that handler's node.
    template <class H>
    static Node* ExecuteHierarchy(Node* node, PointerEventData& data, void (H::*method)(PointerEventData&)) {
        Node* handler = GetEventHandler<H>(node);
        if (handler) Execute<H>(handler, data, method);
        return handler;
    }
};

}  // namespace engine
