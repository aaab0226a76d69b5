#pragma once

#include "game/persistence/SaveData.h"

namespace game {

/// A double as general-format text with 15 significant digits ("1234.5",
/// "1.23456789012346E+20"). A value read back keeps those 15 digits.
class SaveDoubleData final : public SaveData<double> {
public:
    SaveDoubleData(std::string key, double defaultValue, EventEnum eventType = EventEnum::None,
                   SaveRange<double> range = {})
        : SaveData(eventType, range) {
        SetDefault(std::move(key), defaultValue);
    }
    double GetLocalValue(const double& defaultValue) override;
    void SetLocalValue() override;
};

}  // namespace game
