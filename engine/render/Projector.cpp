/*
 * Decides whether a layer receives the projection, refusing out-of-range indices before asking the
 * mask.
 */
#include "engine/render/Projector.h"

namespace engine {

bool Projector::ReceivesLayer(int layer) const {
    return layer >= 0 && layer < Layers::Count && !ignoreLayers.Contains(layer);
}

}  // namespace engine
