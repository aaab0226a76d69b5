#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Node;
}

namespace game {

/// The settings window: "btnSound" flips the sound switch; mOn / mOff show its state.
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
    void RefreshSound();
    void PressExport();
    void PressImport();
};

}  // namespace game
