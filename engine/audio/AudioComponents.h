#pragma once

namespace engine {

class ComponentRegistry;

/// The audio source, for templates.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
