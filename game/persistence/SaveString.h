/*
 * Connects a string's loading and writing to LocalSave.
 */
#pragma once

#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveData.h"

namespace game {

/// A string in the store's string slot.
class SaveString final : public SaveData<std::string> {
public:
    SaveString(std::string key, std::string defaultValue, EventEnum eventType = EventEnum::None) : SaveData(eventType) {
        // LoadValue checks ranges for arithmetic types only, so whatever text the store answers,
        // an empty one included, becomes the value.
        SetDefault(std::move(key), std::move(defaultValue));
    }
    std::string GetLocalValue(const std::string& defaultValue) override {
        return LocalSave::GetString(saveKey_, defaultValue);
    }
    void SetLocalValue() override { LocalSave::SetString(saveKey_, data_); }
};

}  // namespace game
