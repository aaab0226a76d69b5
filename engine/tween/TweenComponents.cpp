/*
 * Makes TweenManager known to the component registry under the name "TweenManager".
 */
#include "engine/tween/TweenComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void RegisterTweenComponents(ComponentRegistry& registry) { registry.Register<TweenManager>("TweenManager"); }

}  // namespace engine
