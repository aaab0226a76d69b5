#pragma once

#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace game {

/// The save's export and import as the settings window offers them. The program
/// installs what they do (the desktop program: a fixed file in the save folder); until
/// then both answer that the save cannot be moved in this run.
class SaveFileActions : public Singleton<SaveFileActions> {
public:
    struct Outcome {
        bool ok = false;
        std::string key;     // the language key of the message shown, with one parameter {0}
        std::string detail;  // that parameter: the file, or what was wrong
    };
    using Action = std::function<Outcome()>;

    void SetActions(Action exportSave, Action importSave) {
        exportSave_ = std::move(exportSave);
        importSave_ = std::move(importSave);
    }
    Outcome Export() const { return exportSave_ ? exportSave_() : Unavailable(); }
    /// Checks the file and, when it is sound, has the program replace the save with it.
    Outcome Import() const { return importSave_ ? importSave_() : Unavailable(); }

private:
    static Outcome Unavailable() { return {false, "^SaveNotInAFile", ""}; }

    Action exportSave_;
    Action importSave_;
};

}  // namespace game
