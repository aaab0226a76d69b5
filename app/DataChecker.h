#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace app {

/// One thing wrong with the game's data, named by file, place and field.
struct DataProblem {
    std::string file;
    std::string where;
    std::string message;
    std::string ToString() const;
};

/// Checks a resources folder: every configuration table and the references between
/// tables, every template (components, fields, references, includes), the templates
/// start-up builds, and the language sheet's source.
std::vector<DataProblem> CheckData(const std::filesystem::path& resourcesDir);

/// `tycoon check-data`: prints each problem on its own line and a summary; 0 when
/// the data is sound, 1 otherwise.
int RunCheckData(const std::filesystem::path& resourcesDir, std::ostream& out);

}  // namespace app
