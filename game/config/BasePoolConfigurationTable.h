#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/BasePoolConfig.h"

namespace game {

/// A table whose records name templates, found also by their pool key. K is the
/// component that sits on every pooled object of the table; the per-record object pools
/// (InitPool, GetNode, RecycleNode) are attached once the object pools exist.
template <class T, class K>
class BasePoolConfigurationTable : public BaseConfigurationTable<T> {
    static_assert(std::is_base_of_v<BasePoolConfig, T>, "pool records derive from BasePoolConfig");

public:
    std::unordered_map<std::string, const T*> tableInfoDict;

    using BaseConfigurationTable<T>::GetConfigInfoByKey;

    /// The integer index, then the pool keys; the first record of a pool key is kept.
    void InitDict() override {
        BaseConfigurationTable<T>::InitDict();
        tableInfoDict.clear();
        for (const T& record : this->tableList) tableInfoDict.try_emplace(record.GetPoolKey(), &record);
    }

    virtual const T* GetConfigInfoByKey(const std::string& key) const {
        if (auto it = tableInfoDict.find(key); it != tableInfoDict.end()) return it->second;
        engine::Log::Error(this->FullTypeName() + ":没有找到此值:" + key);
        return nullptr;
    }
    /// By a key list, joined with "_": {2, 1} looks up "2_1".
    const T* GetConfigInfoByKey(const std::vector<int>& keyList) const {
        return GetConfigInfoByKey(JoinPoolKey(keyList));
    }

    static std::string JoinPoolKey(const std::vector<int>& keyList) {
        std::string key;
        for (std::size_t i = 0; i < keyList.size(); ++i) {
            if (i > 0) key += '_';
            key += std::to_string(keyList[i]);
        }
        return key;
    }

    /// The pool key is what must be unique here: its integer key is shared by design.
    std::optional<ConfigAsset::Identity> RecordIdentity(std::size_t index) const override {
        return ConfigAsset::Identity{std::string(T::PoolKeyField), this->tableList[index].GetPoolKey()};
    }
};

}  // namespace game
