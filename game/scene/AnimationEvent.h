#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/scene/Behaviour.h"
#include "game/scene/IAnimationInter.h"
#include "game/scene/SendTarget.h"

namespace game {

/// Passes the text events of the clips on its node to `sendTarget`, with its node.
/// Clips call it by the function name "ModelAnimationEvent"; events of other names are
/// for other receivers and are ignored here. Without a target notices are dropped.
class AnimationEvent : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kFunctionName = "ModelAnimationEvent";

    SendTarget<IAnimationInter> sendTarget;

    void ModelAnimationEvent(const std::string& arg);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
