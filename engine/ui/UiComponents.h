#pragma once

namespace engine {

class ComponentRegistry;

/// The interface components (rectangles, canvases, graphics, controls, scroll areas,
/// lists, labels), with their template fields. Cameras must be registered first: a
/// canvas names its camera.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
