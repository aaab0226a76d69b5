#pragma once

namespace engine {
class ComponentRegistry;
}

namespace publisher {

/// The publisher layer's behaviours and their fields, for templates.
void RegisterPublisherComponents(engine::ComponentRegistry& registry);

}  // namespace publisher
