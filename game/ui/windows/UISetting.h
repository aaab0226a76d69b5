#pragma once

#include <string>

#include "game/ui/BaseUI.h"

namespace engine {
class Node;
}

namespace game {

/// The settings window: "btnSound" flips the sound switch; mOn / mOff show its state.
class UISetting : public BaseUI {
public:
    static std::string getPath() { return "UI/UISetting"; }

    engine::Node* mOn = nullptr;
    engine::Node* mOff = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    void OnClick(const std::string& name) override;

private:
    void RefreshSound();
};

}  // namespace game
