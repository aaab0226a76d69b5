/*
 * Builds the labels by which messages name a record.
 */
#include "game/config/ConfigAsset.h"

namespace game {

std::string ConfigAsset::RecordLabel(std::size_t index) const { return MakeRecordLabel(index, {}, {}); }

std::string MakeRecordLabel(std::size_t index, std::string_view keyField, std::string_view keyText) {
    std::string s = "records[" + std::to_string(index) + "]";
    // Without both a field name and a key text the label stays positional, as in records[3].
    if (!keyField.empty() && !keyText.empty()) s.append(" ").append(keyField).append("=").append(keyText);
    return s;
}

}  // namespace game
