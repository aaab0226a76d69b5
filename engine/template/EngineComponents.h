#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the engine's own components and enumerations, so templates can use them.
/// Every engine does this for the registry it owns.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
