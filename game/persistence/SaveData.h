#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/text/NumberFormat.h"
#include "game/core/EventEnum.h"
#include "game/core/EventManager.h"
#include "game/persistence/BaseSaveData.h"
#include "game/persistence/SaveRange.h"

namespace game {

/// A typed persistent value under one store key. It loads when constructed,
/// changes only through SetValue (which emits the change event, if any, with the
/// key and the values before and after) and is written on the frame it changed in.
/// Nothing is written until the value first changes.
///
/// A number loads only when the store holds one inside its range (SaveRange, finite
/// by default); anything else is logged with the key and the default is used, leaving
/// the stored text as it is until the value changes.
template <class T>
class SaveData : public BaseSaveData {
public:
    const T& data() const { return data_; }
    const std::string& saveKey() const { return saveKey_; }
    const T& defaultValue() const { return defaultValue_; }
    const SaveRange<T>& range() const { return range_; }
    EventEnum changeEvent() const { return changeEvent_; }

    void SetValue(T value) {
        if (IsSame(data_, value)) return;
        T old = std::exchange(data_, std::move(value));
        MarkChanged();
        if (changeEvent_ != EventEnum::None) EventManager::Instance().EmitEvent(changeEvent_, saveKey_, old, data_);
    }

    /// Binds the value to another key and default, and reloads it from the store.
    void SetDefault(std::string key, T defaultValue) {
        logName = key;
        saveKey_ = std::move(key);
        defaultValue_ = std::move(defaultValue);
        data_ = LoadValue();
    }

    void DeleteAll() override { data_ = LoadValue(); }

    virtual T GetLocalValue(const T& defaultValue) = 0;
    virtual bool IsSame(const T& a, const T& b) const { return a == b; }

protected:
    explicit SaveData(EventEnum eventType, SaveRange<T> range = {}) : changeEvent_(eventType), range_(range) {}

    /// The stored value, or the default when the store has none or one outside the range.
    T LoadValue() {
        T value = GetLocalValue(defaultValue_);
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (!range_.Contains(value)) {
                ErrLog("stored value " + RangeText(value) + " under " + saveKey_ + " is outside " +
                       RangeText(range_.lowest) + " .. " + RangeText(range_.highest) + "; using the default");
                return defaultValue_;
            }
        }
        return value;
    }

    T data_{};
    std::string saveKey_;
    T defaultValue_{};
    EventEnum changeEvent_;
    SaveRange<T> range_;

private:
    static std::string RangeText(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return engine::ToString(value);
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            return std::to_string(value);
        } else {
            return {};
        }
    }
};

}  // namespace game
