#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "game/config/BaseConfig.h"
#include "game/config/ConfigAsset.h"

namespace game {

/// A table of records in authoring order, indexed by their integer key. The record class
/// supplies `Read(const RecordReader&)` and `KeyField`, the name of its key field.
template <class T>
class BaseConfigurationTable : public ConfigAsset {
    static_assert(std::is_base_of_v<BaseConfig, T>, "records derive from BaseConfig");

public:
    std::vector<T> tableList;
    std::unordered_map<int, const T*> tableDict;

    /// Indexes tableList by GetKey(); of two records with one key the first is kept.
    virtual void InitDict() {
        tableDict.clear();
        for (const T& record : tableList) tableDict.try_emplace(record.GetKey(), &record);
    }

    /// The record, or nothing with the error "<full table type>:没有找到此值:<key>".
    virtual const T* GetConfigInfoByKey(int key) const {
        if (auto it = tableDict.find(key); it != tableDict.end()) return it->second;
        engine::Log::Error(fmt::format("{0}:没有找到此值:{1}", FullTypeName(), key));
        return nullptr;
    }

    void ReadAsset(const AssetSource& source) override {
        tableList.clear();
        tableList.resize(source.RecordCount());
        for (std::size_t i = 0; i < tableList.size(); ++i)
            source.ReadRecord(i, T::KeyField, [&](const RecordReader& r) { tableList[i].Read(r); });
    }
    void OnEnable() override { InitDict(); }

    std::size_t RecordCount() const override { return tableList.size(); }
    std::optional<Identity> RecordIdentity(std::size_t index) const override {
        return Identity{std::string(T::KeyField), KeyText(tableList[index])};
    }
    std::string RecordLabel(std::size_t index) const override {
        return MakeRecordLabel(index, T::KeyField, KeyText(tableList[index]));
    }

protected:
    /// The key as messages print it: the text key, an enumerator's name, or the number.
    static std::string KeyText(const T& record) {
        if constexpr (requires { record.GetStrKey(); }) return record.GetStrKey();
        else if constexpr (requires { record.KeyText(); }) return record.KeyText();
        else return std::to_string(record.GetKey());
    }
};

}  // namespace game
