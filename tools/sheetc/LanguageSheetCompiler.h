#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Problem.h"

namespace tools {

/// Compiles the editable language source into the byte file the game reads: a JSON
/// array of records in file order,
///     [ { "Lang": "^Ok", "CN": "确定", "EN": "OK" }, ... ]
/// into one serialized sheets.LanguageList.
///
/// Every record needs a non-empty "Lang"; "CN" and "EN" are optional strings; any other
/// member is refused (a misspelt column would lose its texts). Texts must be UTF-8. A
/// key given twice is a warning: the game keeps the later record. The source is read
/// by the engine's JSON reader; problems name the source, the line and the record's
/// index in the array (counted from 0): "Language.json: line 3, record 1: Lang: missing
/// or empty".
class LanguageSheetCompiler {
public:
    struct Result {
        bool ok = false;
        std::string bytes;                    // the sheet, when ok
        std::vector<engine::Problem> errors;  // the first error, when not ok
        std::vector<engine::Problem> warnings;
        int records = 0;
        std::vector<std::string> keys;  // every "Lang", in file order
        struct Row {
            std::string place;  // "line 3, record 1"
            std::string cn;
            std::string en;
        };
        std::vector<Row> rows;  // the texts of each key, beside `keys`
    };

    static Result Compile(std::string_view json, std::string_view sourceName);
};

}  // namespace tools
