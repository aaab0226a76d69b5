#include "engine/text/LogExcerpt.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveDoubleData.h"
#include "game/persistence/SaveLongData.h"

namespace game {

// A text that does not read as its number (a store edited by hand, a damaged
// row) falls back to the default and is left as it is until the value changes. The
// log shows the start of the text only: a damaged value may be a megabyte of digits.

std::int64_t SaveLongData::GetLocalValue(const std::int64_t& defaultValue) {
    std::string text = LocalSave::GetString(saveKey_, engine::ToString(defaultValue));
    if (auto value = engine::TryParseInt64(text)) return *value;
    ErrLog("stored text '" + engine::LogExcerpt(text) + "' under " + saveKey_ +
           " is not a whole number; using the default");
    return defaultValue;
}

void SaveLongData::SetLocalValue() { LocalSave::SetString(saveKey_, engine::ToString(data_)); }

double SaveDoubleData::GetLocalValue(const double& defaultValue) {
    std::string text = LocalSave::GetString(saveKey_, engine::ToString(defaultValue));
    if (auto value = engine::TryParseDouble(text)) return *value;
    ErrLog("stored text '" + engine::LogExcerpt(text) + "' under " + saveKey_ + " is not a number; using the default");
    return defaultValue;
}

void SaveDoubleData::SetLocalValue() { LocalSave::SetString(saveKey_, engine::ToString(data_)); }

}  // namespace game
