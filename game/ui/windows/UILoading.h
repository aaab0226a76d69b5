#pragma once

#include <string>

#include "game/ui/BaseUI.h"

namespace game {

/// The loading screen shown while the game starts; all else is its template.
class UILoading : public BaseUI {
public:
    static std::string getPath() { return "UI/UILoading"; }

    void Awake() override;
    void OnShow(const UIArgs& args) override;
};

}  // namespace game
