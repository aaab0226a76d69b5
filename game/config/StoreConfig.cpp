/*
 * Answers store queries by scanning the table on each call. The lists point into tableList, so
 * they are usable only while its records stay in place.
 */
#include "game/config/StoreConfig.h"

namespace game {

StoreConfig::List StoreConfig::GetRMBStoreList() const {
    List list;
    for (const auto& record : tableList)
        if (record.PrizeType == PrizeType::RMB) list.push_back(&record);
    return list;
}

StoreConfig::List StoreConfig::GetStoreListByType(StoreType type) const {
    List list;
    for (const auto& record : tableList)
        if (record.StoreType == type) list.push_back(&record);
    return list;
}

StoreConfig::List StoreConfig::GetBuffStoreList() const {
    List list;
    // Matching is by enumerator name, so Buff_Speed passes, while a boost type named without the
    // prefix would be left out.
    for (const auto& record : tableList)
        if (EnumName(record.StoreType).starts_with("Buff")) list.push_back(&record);
    return list;
}

StoreConfig::List StoreConfig::GetGoldStoreList() const { return GetStoreListByType(StoreType::GoldEarn); }

}  // namespace game
