#pragma once

namespace engine {

class ComponentRegistry;

/// The tween manager.
void RegisterTweenComponents(ComponentRegistry& registry);

}  // namespace engine
