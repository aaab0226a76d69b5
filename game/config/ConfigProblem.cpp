/*
 * Builds one line from file, record, field and message, leaving out an empty record or field.
 */
#include "game/config/ConfigProblem.h"

namespace game {

std::string ConfigProblem::ToString() const {
    std::string s = file;
    if (!record.empty()) s.append(": ").append(record);
    if (!field.empty()) s.append(": ").append(field);
    s.append(": ").append(message);
    return s;
}

}  // namespace game
