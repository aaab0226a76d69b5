/*
 * Filters clip events by function name and forwards the text of matching ones, asking for the
 * target afresh at each event.
 */
#include "game/scene/AnimationEvent.h"

namespace game {

void AnimationEvent::ModelAnimationEvent(const std::string& arg) {
    if (IAnimationInter* target = sendTarget.Get()) target->OnModelAnimationEvent(node(), arg);
}

void AnimationEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == kFunctionName) ModelAnimationEvent(event.stringParameter);
}

}  // namespace game
