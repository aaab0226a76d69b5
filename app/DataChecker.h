#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/json/Problem.h"

namespace app {

/// Checks a resources folder: every configuration table and the references between
/// tables, every template (components, fields, references, includes), the templates
/// start-up builds, every material and animation, the localisation settings and the
/// language sheet's source.
std::vector<engine::Problem> CheckData(const std::filesystem::path& resourcesDir);

/// `tycoon check-data`: prints each problem on its own line (`Problem::ToString`) and a summary; 0 when
/// the data is sound, 1 otherwise.
int RunCheckData(const std::filesystem::path& resourcesDir, std::ostream& out);

}  // namespace app
