/*
 * Checks an animation resource in two steps: it reads just enough of the document to learn its
 * type, then gives the whole text to that type's own loader and keeps only the problems found.
 */
#include "engine/animation/AnimationAssets.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

std::vector<Problem> AnimationAssets::Check(std::string_view resourceName) {
    const std::string file(resourceName);
    const std::optional<std::string> text = Resources::ReadText(resourceName);
    if (!text) return {{file, {}, {}, "no such resource"}};
    AnimationJson json(resourceName);
    const std::optional<Json::Value> root = json.Parse(*text);
    if (!root) return json.problems();
    const std::string type = json.String(*root, "type", "", true);
    std::vector<Problem> problems = json.problems();
    // Stops before the type is compared, so a missing type is reported once and not also as a
    // wrong one.
    if (!problems.empty()) return problems;
    if (type == "AnimationClip") AnimationClip::FromJson(*text, resourceName, problems);
    else if (type == "AnimatorController") AnimatorController::FromJson(*text, resourceName, problems);
    else problems.push_back({file, {}, "type", "must be \"AnimationClip\" or \"AnimatorController\""});
    return problems;
}

}  // namespace engine
