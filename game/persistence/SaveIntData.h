/*
 * Connects an int's loading and writing to LocalSave.
 */
#pragma once

#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveData.h"

namespace game {

/// An int in the store's integer slot.
class SaveIntData final : public SaveData<int> {
public:
    SaveIntData(std::string key, int defaultValue, EventEnum eventType = EventEnum::None, SaveRange<int> range = {})
        : SaveData(eventType, range) {
        // The base already holds the range, so this load is checked against it: with
        // NotNegative(), a stored -5 gives defaultValue.
        SetDefault(std::move(key), defaultValue);
    }
    int GetLocalValue(const int& defaultValue) override { return LocalSave::GetInt(saveKey_, defaultValue); }
    void SetLocalValue() override { LocalSave::SetInt(saveKey_, data_); }
};

}  // namespace game
