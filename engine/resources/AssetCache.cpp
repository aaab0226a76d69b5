/*
 * Empties the asset cache when either resources folder differs from the one remembered, then
 * remembers the new pair; Get calls this before each lookup.
 */
#include "engine/resources/AssetCache.h"

#include "engine/resources/Resources.h"

namespace engine {

void AssetCache::DropIfStale() {
    std::filesystem::path root = Resources::Root();
    std::filesystem::path generated = Resources::GeneratedRoot();
    if (root == root_ && generated == generatedRoot_) return;
    assets_.clear();
    root_ = std::move(root);
    generatedRoot_ = std::move(generated);
}

}  // namespace engine
