#pragma once

#include <string>
#include <unordered_map>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/BaseStringConfig.h"

namespace game {

/// A table keyed by text. Its records' integer keys are all 0, so it replaces the integer
/// index entirely: tableDict stays empty and table_strDict holds the records.
template <class T>
class BaseStringConfigurationTable : public BaseConfigurationTable<T> {
    static_assert(std::is_base_of_v<BaseStringConfig, T>, "string-keyed records derive from BaseStringConfig");

public:
    std::unordered_map<std::string, const T*> table_strDict;

    using BaseConfigurationTable<T>::GetConfigInfoByKey;

    /// Of two records with one key the first is kept.
    void InitDict() override {
        this->tableDict.clear();
        table_strDict.clear();
        for (const T& record : this->tableList) table_strDict.try_emplace(record.GetStrKey(), &record);
    }

    /// The record, or nothing with the error "<full table type>:没有找到此值:<key>".
    virtual const T* GetConfigInfoByKey(const std::string& key) const {
        if (auto it = table_strDict.find(key); it != table_strDict.end()) return it->second;
        engine::Log::Error(this->FullTypeName() + ":没有找到此值:" + key);
        return nullptr;
    }
    /// The record without logging, for code that only asks whether a key exists.
    const T* Find(const std::string& key) const {
        auto it = table_strDict.find(key);
        return it != table_strDict.end() ? it->second : nullptr;
    }
};

}  // namespace game
