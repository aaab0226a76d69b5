#pragma once

#include <string>
#include <vector>

namespace engine {

/// One thing wrong with a data file (a template, an animation, a material, a
/// configuration table, the localisation settings, the language sheet), located
/// precisely enough to fix it without searching.
struct Problem {
    std::string file;     // resource name, e.g. "UI/UIMain.json"
    std::string place;    // a node path, a record, a JSON path or "line 3, column 5"; empty for the whole file
    std::string field;    // "UnlockTime", "RateList[2]"; empty when no single field is at fault
    std::string message;  // what is wrong, in a sentence

    /// The one printed form, empty parts left out:
    /// "Config/WorldPrefabConfig.json: records[3] ID=5: UnlockTime: expected a number, found a string".
    std::string ToString() const;
    bool operator==(const Problem&) const = default;
};

/// Removes repeated problems, keeping the first of each in order.
void RemoveDuplicates(std::vector<Problem>& problems);

}  // namespace engine
