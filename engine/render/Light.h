#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// The scene's directional light: it shines along its node's forward (+Z) direction.
/// A face lit straight on gets `ambient + intensity` of its colour, a face turned away
/// `ambient` only; the light's colour tints the direct part. The painter uses the first
/// active, enabled light; without one it uses the same light from the upper left.
class Light : public Component {
public:
    Color color{1, 1, 1, 1};
    float intensity = 0.55f;
    float ambient = 0.45f;
};

}  // namespace engine
