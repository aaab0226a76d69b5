#pragma once

#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveData.h"

namespace game {

/// A bool as the integer 1 or 0; any other stored integer reads as false.
class SaveBoolData final : public SaveData<bool> {
public:
    SaveBoolData(std::string key, bool defaultValue, EventEnum eventType = EventEnum::None) : SaveData(eventType) {
        SetDefault(std::move(key), defaultValue);
    }
    bool GetLocalValue(const bool& defaultValue) override { return LocalSave::GetBool(saveKey_, defaultValue); }
    void SetLocalValue() override { LocalSave::SetBool(saveKey_, data_); }
};

}  // namespace game
