#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Node;
}

namespace game {

/// The settings window: "btnSound" flips the sound switch; mOn / mOff show its state.
/// The notation row ("btnNotationUnits", "btnNotationScientific", "btnNotationEngineering")
/// and the language row ("btnLanguageCN", "btnLanguageEN") choose the text settings; the
/// chosen button of each row shows its "mSelected" child.
/// "savePanel" holds "btnExport" and "btnImport", which move the save through a file in
/// the save folder (SaveFileActions) and say what happened in a message.
class UISetting : public BaseUI {
public:
    static std::string getPath() { return "UI/UISetting"; }

    engine::Node* mOn = nullptr;
    engine::Node* mOff = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UISetting>& Buttons();
    void OnClick(const std::string& name) override;

private:
    void PressSound();
    void PressStatistics();
    void RefreshSound();

    void PressNotationUnits();
    void PressNotationScientific();
    void PressNotationEngineering();
    void PressLanguageCN();
    void PressLanguageEN();
    /// Marks the chosen notation and language.
    void RefreshTextSettings();
    void PressExport();
    void PressImport();
};

}  // namespace game
