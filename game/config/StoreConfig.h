#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/PrizeType.h"
#include "game/config/StoreType.h"

namespace game {

/// A store offer.
class StoreConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "ID";

    int ID = 0;
    double Prize = 0;                                   // price
    game::PrizeType PrizeType = game::PrizeType::None;  // Diamond, or RMB for real money
    int Value = 0;                                      // seconds of production or of a boost, or diamonds
    std::string Img;                                    // sprite name
    game::StoreType StoreType = game::StoreType::GoldEarn;
    std::string Content;  // text key of a no-ads row's description
    std::string Arg;      // product id of a real-money offer

    int GetKey() const override { return ID; }
    void Read(const RecordReader& r) {
        r.Int("ID", ID);
        r.Double("Prize", Prize, Range::AtLeast(0));
        r.Enum("PrizeType", PrizeType);
        r.Int("Value", Value, Range::AtLeast(0));
        r.String("Img", Img);
        r.Enum("StoreType", StoreType);
        r.String("Content", Content);
        r.String("Arg", Arg);
    }
};

/// The store offers; each query is a new list in authoring order.
class StoreConfig : public BaseConfigurationTable<StoreConfigInfo> {
public:
    using List = std::vector<const StoreConfigInfo*>;

    /// Offers priced in real money.
    List GetRMBStoreList() const;
    List GetStoreListByType(StoreType type) const;
    /// Offers whose type name begins with "Buff".
    List GetBuffStoreList() const;
    /// Offers of type GoldEarn.
    List GetGoldStoreList() const;
};

}  // namespace game
