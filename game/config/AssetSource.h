#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "game/config/RecordReader.h"

namespace game {

/// The stored form of one configuration asset, as the asset reads itself from it: a table
/// reads its records in authoring order, a single-record asset (General) reads its data.
class AssetSource {
public:
    using ReadFunction = std::function<void(const RecordReader&)>;

    virtual ~AssetSource() = default;

    virtual std::size_t RecordCount() const = 0;
    /// Reads record `index`; `keyField` names the field that identifies the record in messages.
    virtual void ReadRecord(std::size_t index, std::string_view keyField, const ReadFunction& read) const = 0;
    virtual void ReadData(const ReadFunction& read) const = 0;
};

}  // namespace game
