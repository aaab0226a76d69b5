#pragma once

#include <string>

#include "game/core/BaseMonBehaviour.h"
#include "game/economy/LoungeInfo.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class LevelInfo;

/// One line of the lounge window: its level, what the level gives, and the level-up
/// price on the main button, or the video offer when the gold does not suffice.
class Win_BlockUnlockedWindow_Child : public BaseMonBehaviour {
public:
    engine::Text* level = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Text* txtAdDesc = nullptr;
    engine::Text* desc = nullptr;
    engine::Button* btnMain = nullptr;
    engine::Node* goADInfo = nullptr;
    engine::Image* Icon = nullptr;
    LoungeInfo* m_LoungeInfo = nullptr;
    LevelInfo* levelInfo = nullptr;
    LoungeInfo::LoungeLevelType levelType = LoungeInfo::LoungeLevelType::PosCount;

    void RefreshInfo(LoungeInfo* loungeInfo, LoungeInfo::LoungeLevelType type);
    /// The price, "Max" or "Free" on both buttons; which of them is offered.
    void RefreshGold();
    /// The level and what it gives.
    void RefreshLevelInfo();
    void Update() override;
    /// Any button of the row levels its line: paid when the gold suffices, else for a video.
    void OnClick(const std::string& name) override;

private:
    void AfterLevelUp();
};

}  // namespace game
