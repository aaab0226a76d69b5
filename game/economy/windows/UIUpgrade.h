#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseUI.h"

namespace engine {
class Node;
}

namespace game {

class BaseResearchInfo;
class LayoutComponent;

/// The research window: the current world's research (Common) and the global research
/// (Epic), each a list of UIUpgradeChild rows.
class UIUpgrade : public BaseUI {
public:
    static std::string getPath() { return "UI/UIUpgrade"; }

    enum class UpGrades : int { None = 0, Common = 1, Epic = 2 };

    engine::Node* Common = nullptr;
    engine::Node* Epic = nullptr;
    LayoutComponent* Common_Layout = nullptr;
    LayoutComponent* Epic_Layout = nullptr;
    UpGrades currentChooseUpGrades = UpGrades::None;

    /// Nothing (the Common tab) or one UpGrades of Common or Epic.
    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    /// The rows of the chosen tab anew, where the player has scrolled to.
    void OnTextsChanged() override { SetUpGrades(currentChooseUpGrades, false); }
    void OnClick(const std::string& name) override;

    void SetUpGrades(UpGrades chooseUpGrades, bool scrollToFirst);

    /// The items of a tab, in table order.
    static std::vector<BaseResearchInfo*> Items(UpGrades upGrades);
    static std::string Name(UpGrades upGrades);
};

}  // namespace game
