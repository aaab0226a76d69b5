/*
 * Keeps one buff per registered type and sends its queries through GetBuffInfoByType, which warns
 * and yields null for an unknown type; the callers here turn that null into 0 or false. Until Init
 * has run the map is empty.
 */
#include "game/economy/BuffManager.h"

namespace game {

void BuffManager::Init(IBuffInterface* buffInterface, const std::vector<BuffType>& buffList) {
    // Destroys the earlier BuffInfo objects, so pointers handed out before are no longer valid.
    dict.clear();
    for (BuffType type : buffList)
        if (!dict.contains(type)) dict.emplace(type, std::make_unique<BuffInfo>(type, buffInterface));
}

BuffInfo* BuffManager::GetBuffInfoByType(BuffType type) {
    if (auto it = dict.find(type); it != dict.end()) return it->second.get();
    WarnLog("buffType:" + EnumName(type) + " is not find");
    return nullptr;
}

float BuffManager::GetBuffRatio(BuffType type) {
    BuffInfo* buff = GetBuffInfoByType(type);
    return buff ? buff->GetBuffRatio() : 0.0f;
}

bool BuffManager::CheckBuffIsActive(BuffType type) {
    BuffInfo* buff = GetBuffInfoByType(type);
    return buff && buff->IsActive();
}

bool BuffManager::AddBuffTime(BuffType type, float second) {
    BuffInfo* buff = GetBuffInfoByType(type);
    return buff && buff->AddBuffTime(second);
}

}  // namespace game
