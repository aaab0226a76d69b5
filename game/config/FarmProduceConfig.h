#pragma once

#include <string>
#include <string_view>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/FarmAnimalType.h"

namespace game {

/// A farm animal.
class FarmProduceConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "Index";

    int Index = 0;        // animal number within the farm
    int FarmID = 0;       // farm the animal belongs to
    float GrindRate = 0;  // cost factor of the animal's upgrades
    FarmAnimalType AnimalType = FarmAnimalType::None;
    int MaxLv = 0;        // highest level of the Lv line
    std::string IconStr;  // sprite name of the icon
    std::string Desc;     // description text key

    int GetKey() const override { return Index; }
    void Read(const RecordReader& r) {
        r.Int("Index", Index);
        r.Int("FarmID", FarmID);
        r.Float("GrindRate", GrindRate, Range::AtLeast(0));
        r.Enum("AnimalType", AnimalType);
        r.Int("MaxLv", MaxLv, Range::AtLeast(1));
        r.String("IconStr", IconStr);
        r.String("Desc", Desc);
    }
};

class FarmProduceConfig : public BaseConfigurationTable<FarmProduceConfigInfo> {};

}  // namespace game
