#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/economy/BuffInfo.h"
#include "game/economy/BuffType.h"
#include "game/economy/IBuffInterface.h"

namespace game {

/// The registered timed boosts. Start-up registers NoAd, Speed and Boost with the
/// game's extra effects as their source of strength; asking for any other type warns
/// "buffType:{0} is not find" and answers as if the buff were off.
class BuffManager : public Singleton<BuffManager> {
public:
    // An overload would hide the plain start-up step every manager has; keep both visible.
    using ISingleton::Init;
    /// One BuffInfo per listed type (a repeated type keeps the first); replaces an
    /// earlier registration.
    void Init(IBuffInterface* buffInterface, const std::vector<BuffType>& buffList);

    /// The buff, or none with the warning.
    BuffInfo* GetBuffInfoByType(BuffType type);
    /// Its strength; 0 for a type that is not registered.
    float GetBuffRatio(BuffType type);
    bool CheckBuffIsActive(BuffType type);
    /// Extends the buff (BuffInfo::AddBuffTime); false for a type that is not registered.
    bool AddBuffTime(BuffType type, float second);

    std::map<BuffType, std::unique_ptr<BuffInfo>> dict;
};

}  // namespace game
