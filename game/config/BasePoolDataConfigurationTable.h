#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/config/BasePoolConfigurationTable.h"
#include "game/config/IConfigDataPool.h"

namespace game {

/// A pool table whose objects are handed out with a piece of caller data of type I.
template <class T, class K, class I>
class BasePoolDataConfigurationTable : public BasePoolConfigurationTable<T, K> {
public:
    /// As GetNode, with InitInfo(record, info) in place of Init(record).
    K* GetInfoNode(engine::Node* parent, I info, const std::string& key) const {
        static_assert(std::is_base_of_v<IConfigDataPool<T, I>, K>, "K takes data of type I");
        const T* record = nullptr;
        K* pooled = this->TakeNode(parent, key, record);
        if (pooled) pooled->InitInfo(record, std::move(info));
        return pooled;
    }
    K* GetInfoNode(engine::Node* parent, I info, const std::vector<int>& keyList) const {
        return GetInfoNode(parent, std::move(info), this->JoinPoolKey(keyList));
    }
};

}  // namespace game
