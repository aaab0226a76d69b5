#pragma once

#include <cstdint>

#include "game/core/LogClass.h"

namespace game {

/// A persistent value. It registers with LocalSave when constructed, marks itself
/// when its value changes and is written by LocalSave's frame step.
class BaseSaveData : public LogClass {
public:
    BaseSaveData(const BaseSaveData&) = delete;
    BaseSaveData& operator=(const BaseSaveData&) = delete;
    ~BaseSaveData() override;

    /// True while the value in memory has not been written to the store.
    bool isNeedSave = false;
    /// The order of registration, which is the order of writing.
    std::uint64_t registrationOrder() const { return registrationOrder_; }

    /// Writes the value to the store.
    virtual void SetLocalValue() = 0;
    /// Frame step: writes the value when it changed.
    virtual void OnUpdate();
    /// Reloads after the store was cleared.
    virtual void DeleteAll() = 0;

protected:
    BaseSaveData();
    /// Marks the value for writing at the end of the frame.
    void MarkChanged();

private:
    std::uint64_t registrationOrder_ = 0;
};

}  // namespace game
