/*
 * Prints problems as single lines and strips repeats from a list of them.
 */
#include "engine/json/Problem.h"

#include <algorithm>

namespace engine {

std::string Problem::ToString() const {
    std::string out = file;
    if (!place.empty()) out.append(": ").append(place);
    if (!field.empty()) out.append(": ").append(field);
    out.append(": ").append(message);
    return out;
}

void RemoveDuplicates(std::vector<Problem>& problems) {
    std::vector<Problem> unique;
    unique.reserve(problems.size());
    // Equality covers all four fields, so one message at two places is kept twice.
    for (auto& p : problems)
        if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(std::move(p));
    problems = std::move(unique);
}

}  // namespace engine
