#pragma once

#include <string>
#include <utility>

#include "game/core/EventEnum.h"
#include "game/core/EventManager.h"
#include "game/persistence/BaseSaveData.h"

namespace game {

/// A typed persistent value under one store key. It loads when constructed,
/// changes only through SetValue (which emits the change event, if any, with the
/// key and the values before and after) and is written on the frame it changed in.
/// Nothing is written until the value first changes.
template <class T>
class SaveData : public BaseSaveData {
public:
    const T& data() const { return data_; }
    const std::string& saveKey() const { return saveKey_; }
    const T& defaultValue() const { return defaultValue_; }
    EventEnum changeEvent() const { return changeEvent_; }

    void SetValue(T value) {
        if (IsSame(data_, value)) return;
        T old = std::exchange(data_, std::move(value));
        isNeedSave = true;
        if (changeEvent_ != EventEnum::None) EventManager::Instance().EmitEvent(changeEvent_, saveKey_, old, data_);
    }

    /// Binds the value to another key and default, and reloads it from the store.
    void SetDefault(std::string key, T defaultValue) {
        logName = key;
        saveKey_ = std::move(key);
        defaultValue_ = std::move(defaultValue);
        data_ = GetLocalValue(defaultValue_);
    }

    void DeleteAll() override { data_ = GetLocalValue(defaultValue_); }

    virtual T GetLocalValue(const T& defaultValue) = 0;
    virtual bool IsSame(const T& a, const T& b) const { return a == b; }

protected:
    explicit SaveData(EventEnum eventType) : changeEvent_(eventType) {}

    T data_{};
    std::string saveKey_;
    T defaultValue_{};
    EventEnum changeEvent_;
};

}  // namespace game
