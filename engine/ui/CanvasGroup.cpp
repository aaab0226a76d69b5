#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Calls visit(group) for every enabled group that applies to `node`, nearest first.
template <class Visit>
void ForEachGroup(const Node* node, Visit visit) {
    for (const Node* n = node; n; n = n->parent()) {
        // Most nodes have no group: the node's remembered lookup answers that at once. The
        // components before the first group are no groups.
        const CanvasGroup* first = n->GetComponent<CanvasGroup>();
        if (!first) continue;
        bool stop = false, reached = false;
        for (const auto& component : n->components()) {
            reached = reached || component.get() == first;
            if (!reached) continue;
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsAlive() || !group->enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const Node* node) {
    float product = 1;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        product *= std::isnan(g.alpha) ? 0.0f : std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return product;
}

bool CanvasGroup::EffectiveInteractable(const Node* node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        result = g.interactable;
        return result;  // one group that says no is enough
    });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Node* node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        result = g.blocksRaycasts;
        return result;
    });
    return result;
}

}  // namespace engine
