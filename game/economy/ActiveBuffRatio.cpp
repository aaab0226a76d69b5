/*
 * Reads a buff's strength through HasInstance and find, so asking neither creates BuffManager nor
 * adds an entry to dict.
 */
#include "game/economy/ActiveBuffRatio.h"

#include "game/economy/BuffManager.h"

namespace game {

float ActiveBuffRatio(BuffType type) {
    if (!BuffManager::HasInstance()) return 0.0f;
    const auto& dict = BuffManager::Instance().dict;
    auto it = dict.find(type);
    if (it == dict.end() || !it->second->IsActive()) return 0.0f;
    return it->second->GetBuffRatio();
}

}  // namespace game
