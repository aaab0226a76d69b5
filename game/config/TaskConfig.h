#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/TaskChainType.h"
#include "game/config/TaskRewardType.h"
#include "game/config/TaskType.h"

namespace game {

/// A task step: of an ordered chain, or of the random pool.
class TaskConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "TaskType";

    float ProductValue = 0;  // target, or the target factor of a random gold task
    float RewardValue = 0;
    TaskRewardType RewardType = TaskRewardType::None;
    game::TaskChainType TaskChainType = game::TaskChainType::Random;
    game::TaskType TaskType = game::TaskType::None;

    int GetKey() const override { return static_cast<int>(TaskType); }
    std::string KeyText() const { return EnumName(TaskType); }
    void Read(const RecordReader& r) {
        r.Float("ProductValue", ProductValue, Range::Above(0));
        r.Float("RewardValue", RewardValue, Range::Above(0));
        r.Enum("RewardType", RewardType);
        r.Enum("TaskChainType", TaskChainType);
        r.Enum("TaskType", TaskType);
    }
};

/// The task rows, keyed by task type (so a key lookup yields the first row of a type), and
/// split once into the ordered chains by task type and the random pool.
class TaskConfig : public BaseConfigurationTable<TaskConfigInfo> {
public:
    std::vector<const TaskConfigInfo*> RandomTaskList;
    std::map<TaskType, std::vector<const TaskConfigInfo*>> ChainTaskDict;

    void InitDict() override;

    /// Many rows share a task type by design, so no key has to be unique.
    std::optional<Identity> RecordIdentity(std::size_t) const override { return std::nullopt; }
};

}  // namespace game
