#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/CEOSkillType.h"

namespace game {

/// A farm building that can be hired.
class CEOConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "Index";

    int Index = 0;
    std::vector<CEOSkillType> SkillTypeList;  // the skills the building brings
    int Probability = 0;                      // weight in a random hire
    double Cost = 0;                          // base of the upgrade cost in diamonds
    std::string Icon;                         // sprite name
    std::string Desc;                         // description text key
    int BuildingID = 0;                       // the building's number in the farm scene
    std::string BuildingName;                 // text key of the building's name

    int GetKey() const override { return Index; }
    void Read(const RecordReader& r) {
        r.Int("Index", Index);
        r.EnumList("SkillTypeList", SkillTypeList);
        r.Int("Probability", Probability, Range::AtLeast(0));
        r.Double("Cost", Cost, Range::AtLeast(0));
        r.String("Icon", Icon);
        r.String("Desc", Desc);
        r.Int("BuildingID", BuildingID, Range::Between(0, 98));  // a two-digit icon number
        r.String("BuildingName", BuildingName);
    }
};

class CEOConfig : public BaseConfigurationTable<CEOConfigInfo> {};

}  // namespace game
