#pragma once

#include <string>
#include <string_view>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/CEOSkillType.h"

namespace game {

/// A skill of the farm buildings: its bonus per building level.
class CEOSkillConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "Index";

    int Index = 0;
    game::CEOSkillType CEOSkillType = game::CEOSkillType::None;
    std::string Desc;  // description text key
    float Add = 0;     // the skill's bonus per level

    int GetKey() const override { return Index; }
    void Read(const RecordReader& r) {
        r.Int("Index", Index);
        r.Enum("CEOSkillType", CEOSkillType);
        r.String("Desc", Desc);
        r.Float("Add", Add);
    }
};

class CEOSkillConfig : public BaseConfigurationTable<CEOSkillConfigInfo> {
public:
    /// The first record of that skill in authoring order, or nothing.
    const CEOSkillConfigInfo* GetSkillInfo(CEOSkillType type) const {
        for (const auto& record : tableList)
            if (record.CEOSkillType == type) return &record;
        return nullptr;
    }
};

}  // namespace game
