#pragma once

#include "engine/render/RenderTexture.h"

namespace game {

/// The engine's render texture under the name the camera views use.
using RenderTexture = engine::RenderTexture;

}  // namespace game
