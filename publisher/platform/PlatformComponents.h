#pragma once

namespace engine {
class ComponentRegistry;
}

namespace publisher {

/// The platform pop-ups' behaviours: consent buttons, version and credit labels,
/// the log text helper and the video box.
void RegisterPlatformComponents(engine::ComponentRegistry& registry);

}  // namespace publisher
