#pragma once

#include <string>

namespace game {

/// One thing wrong with the design data, located precisely enough to fix it without
/// searching: the file (relative to the resources folder), the record and the field.
struct ConfigProblem {
    std::string file;     // "Config/WorldPrefabConfig.json"
    std::string record;   // "records[3] ID=5"; empty for the file as a whole
    std::string field;    // "UnlockTime", "RateList[2]"; empty when no single field is at fault
    std::string message;  // what is wrong, in a sentence

    /// "Config/WorldPrefabConfig.json: records[3] ID=5: UnlockTime: expected a number, found a string".
    std::string ToString() const;

    bool operator==(const ConfigProblem&) const = default;
};

}  // namespace game
