/*
 * Connects a float's loading and writing to LocalSave.
 */
#pragma once

#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveData.h"

namespace game {

/// A float in the store's float slot.
class SaveFloatData final : public SaveData<float> {
public:
    SaveFloatData(std::string key, float defaultValue, EventEnum eventType = EventEnum::None,
                  SaveRange<float> range = {})
        : SaveData(eventType, range) {
        // Called in this body, not in the base constructor, because it loads through
        // GetLocalValue, which is still pure virtual while the base is built.
        SetDefault(std::move(key), defaultValue);
    }
    float GetLocalValue(const float& defaultValue) override { return LocalSave::GetFloat(saveKey_, defaultValue); }
    void SetLocalValue() override { LocalSave::SetFloat(saveKey_, data_); }
};

}  // namespace game
