#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Opacity and touch settings for a whole branch of the interface. Groups combine
/// down the hierarchy (alphas multiply, a false anywhere wins) until a group that
/// ignores its parent groups.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float value);

    /// The combined values for `node` from the enabled groups on it and above it.
    static float EffectiveAlpha(const Node* node);
    static bool EffectiveInteractable(const Node* node);
    static bool EffectiveBlocksRaycasts(const Node* node);
};

}  // namespace engine
