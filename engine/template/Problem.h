#pragma once

#include <string>
#include <vector>

namespace engine {

/// One thing wrong with a data file: which file, where in it (a node path, a
/// component field, a list index) and what.
struct Problem {
    std::string file;     // resource name, e.g. "UI/UIMain.json"
    std::string where;    // e.g. "UIMain/Panel/btnOk, Button.interactable"; empty for the whole file
    std::string message;

    /// "UI/UIMain.json: UIMain/Panel, Mover.speed: expects float, got \"fast\"".
    std::string ToString() const;
    bool operator==(const Problem&) const = default;
};

/// Removes repeated problems, keeping the first of each in order.
void RemoveDuplicates(std::vector<Problem>& problems);

}  // namespace engine
