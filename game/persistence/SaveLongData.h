/*
 * Declares a saved 64-bit integer whose text conversions are defined out of line.
 */
#pragma once

#include <cstdint>

#include "game/persistence/SaveData.h"

namespace game {

/// A 64-bit integer as decimal text.
class SaveLongData final : public SaveData<std::int64_t> {
public:
    SaveLongData(std::string key, std::int64_t defaultValue, EventEnum eventType = EventEnum::None,
                 SaveRange<std::int64_t> range = {})
        : SaveData(eventType, range) {
        // Reads the store at once, so the engine must be current before this object is
        // constructed.
        SetDefault(std::move(key), defaultValue);
    }
    std::int64_t GetLocalValue(const std::int64_t& defaultValue) override;
    void SetLocalValue() override;
};

}  // namespace game
