#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "game/config/BaseConfigurationTable.h"
#include "game/config/BasePoolConfig.h"
#include "game/config/IConfigPool.h"
#include "game/util/BasePoolComponent.h"

namespace game {

/// A table whose records name templates, found also by their pool key. K is the
/// component that sits on every pooled object of the table (an IConfigPool<T>, usually
/// a BaseConfigPool<T>); each pool key has one pool of its record's template.
///
/// The records are read-only once loaded, but the pools beside them are run-time state,
/// so the pool operations work on the const table ConfigManager hands out.
template <class T, class K>
class BasePoolConfigurationTable : public BaseConfigurationTable<T> {
    static_assert(std::is_base_of_v<BasePoolConfig, T>, "pool records derive from BasePoolConfig");

public:
    std::unordered_map<std::string, const T*> tableInfoDict;
    /// The pool of each pool key. A pool whose node was destroyed counts as missing.
    mutable std::unordered_map<std::string, engine::Weak<BasePoolComponent>> poolDict;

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

    /// A pool for every pool key that has none, from the record's template, with
    /// `defaultCount` copies made ahead; the pools rest under "OtherPool".
    virtual void InitPool(int defaultCount) const {
        for (const T& record : this->tableList) MakePool(record, defaultCount);
    }
    /// The same with the i-th record's count taken from defaultList[i], or 5 past its end.
    virtual void InitPool(const std::vector<int>& defaultList) const {
        for (std::size_t i = 0; i < this->tableList.size(); ++i)
            MakePool(this->tableList[i], i < defaultList.size() ? defaultList[i] : 5);
    }
    /// Every pool hands out to `parent` when GetNode names none.
    void SetAllParent(engine::Node* parent) const {
        for (auto& [key, pool] : poolDict)
            if (BasePoolComponent* p = pool.Get()) p->defaultParent = parent;
    }

    /// An object of the record under pool key `key`, taken from its pool under `parent`
    /// and given its record. A key without a pool logs "not find key:<key> Pool".
    K* GetNode(engine::Node* parent, const std::string& key) const {
        const T* record = nullptr;
        K* pooled = TakeNode(parent, key, record);
        if (pooled) pooled->Init(record);
        return pooled;
    }
    /// By a key list joined with "_": {2, 1} takes from the pool "2_1".
    K* GetNode(engine::Node* parent, const std::vector<int>& keyList) const {
        return GetNode(parent, JoinPoolKey(keyList));
    }
    /// By the key's decimal text.
    virtual K* GetNode(engine::Node* parent, int key) const { return GetNode(parent, std::to_string(key)); }

    /// Returns the object to the pool of the record it was taken for. An object whose
    /// record has no pool here is left alone.
    void RecycleNode(engine::Node* node) const {
        if (!node || !node->IsAlive()) {
            engine::Log::Error(this->FullTypeName() + ": RecycleNode: no live node given");
            return;
        }
        const K* pooled = node->GetComponent<K>();
        if (!pooled) {
            engine::Log::Error(this->FullTypeName() + ": RecycleNode: " + node->name() + " has no " + PooledTypeName());
            return;
        }
        const T* record = pooled->ConfigInfo();
        if (!record) {
            engine::Log::Error(this->FullTypeName() + ": RecycleNode: " + node->name() +
                               " was not taken from a pool of a table");
            return;
        }
        if (BasePoolComponent* pool = FindPool(record->GetPoolKey())) pool->RecycleNode(node);
    }
    /// Returns every handed-out object of every pool.
    void RecycleAllNode() const {
        for (auto& [key, pool] : poolDict)
            if (BasePoolComponent* p = pool.Get()) p->RecycleAllNode();
    }

    /// The pool key is what must be unique here: its integer key is shared by design.
    std::optional<ConfigAsset::Identity> RecordIdentity(std::size_t index) const override {
        return ConfigAsset::Identity{std::string(T::PoolKeyField), this->tableList[index].GetPoolKey()};
    }

protected:
    BasePoolComponent* FindPool(const std::string& key) const {
        auto it = poolDict.find(key);
        return it == poolDict.end() ? nullptr : it->second.Get();
    }

    /// The K of an object taken from the pool of `key`, and the record of that key.
    K* TakeNode(engine::Node* parent, const std::string& key, const T*& record) const {
        static_assert(std::is_base_of_v<IConfigPool<T>, K>, "pooled components of a pool table are IConfigPool<T>");
        BasePoolComponent* pool = FindPool(key);
        if (!pool) {
            engine::Log::Error("not find key:" + key + " Pool");
            return nullptr;
        }
        K* pooled = pool->template GetNode<K>(parent);
        if (pooled) record = GetConfigInfoByKey(key);
        return pooled;
    }

private:
    void MakePool(const T& record, int defaultCount) const {
        const std::string key = record.GetPoolKey();
        if (FindPool(key)) return;
        if (BasePoolComponent* pool =
                BasePoolComponent::Init(PoolTemplate(record.GetPrefab()), nullptr, nullptr, defaultCount))
            poolDict[key] = pool;
    }

    static std::string PooledTypeName() { return engine::ShortName(engine::DemangleTypeName(typeid(K).name())); }
};

}  // namespace game
