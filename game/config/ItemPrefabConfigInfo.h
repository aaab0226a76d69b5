#pragma once

#include <string>
#include <string_view>

#include "game/config/BasePoolConfig.h"
#include "game/config/RecordReader.h"

namespace game {

/// A good that a factory's porter carries; its pool key "<ID>_<FactoryID>" is what the
/// porter asks for with the world ID and the factory's sort ID.
class ItemPrefabConfigInfo : public BasePoolConfig {
public:
    static constexpr std::string_view KeyField = "ID";
    static constexpr std::string_view PoolKeyField = "ID_FactoryID";

    int ID = 0;          // item number: the world the item belongs to
    int FactoryID = 0;   // the factory's sort ID within that world
    std::string Prefab;  // template of the item's scene object

    int GetKey() const override { return ID; }
    std::string GetPoolKey() const override { return std::to_string(ID) + "_" + std::to_string(FactoryID); }
    const std::string& GetPrefab() const override { return Prefab; }
    void Read(const RecordReader& r) {
        r.Int("ID", ID);
        r.Int("FactoryID", FactoryID);
        r.String("Prefab", Prefab);
    }
};

}  // namespace game
