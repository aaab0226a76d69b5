#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseUI.h"

namespace engine {
class Text;
}

namespace game {

class LoungeInfo;
class Win_BlockUnlockedWindow_Child;

/// The lounge window: its title and one row each for seats, gold per rest and rest time.
/// Opened with the lounge (a LoungeInfo*); closing gives the world camera back to the player.
class Win_BlockUnlockedWindow : public BaseUI {
public:
    static std::string getPath() { return "UI/Win_BlockUnlockedWindow"; }

    engine::Text* lb_name = nullptr;
    LoungeInfo* loungeInfo = nullptr;
    std::vector<Win_BlockUnlockedWindow_Child*> childList;

    LoungeInfo* GetLoungeInfo() const { return loungeInfo; }
    void SetLoungeInfo(LoungeInfo* value) { loungeInfo = value; }

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

private:
    bool showing_ = false;
};

}  // namespace game
