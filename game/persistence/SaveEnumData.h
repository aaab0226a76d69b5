#pragma once

#include "engine/text/LogExcerpt.h"
#include "game/core/EnumNames.h"
#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveData.h"

namespace game {

/// An enumeration by its enumerator's name. A stored name that is not an
/// enumerator (numbers included) is logged and the default used; the stored text
/// stays until the value changes.
template <class E>
class SaveEnumData final : public SaveData<E> {
public:
    SaveEnumData(std::string key, E defaultValue, EventEnum eventType = EventEnum::None) : SaveData<E>(eventType) {
        this->SetDefault(std::move(key), defaultValue);
    }
    E GetLocalValue(const E& defaultValue) override {
        std::string text = LocalSave::GetString(this->saveKey_, EnumName(defaultValue));
        if (auto value = EnumFromName<E>(text)) return *value;
        this->ErrLog("枚举转换发送错误 stringValue:" + engine::LogExcerpt(text));
        return defaultValue;
    }
    void SetLocalValue() override { LocalSave::SetString(this->saveKey_, EnumName(this->data_)); }
};

}  // namespace game
