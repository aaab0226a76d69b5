#pragma once

#include <string>

#include "game/ui/BaseUI.h"

namespace engine {
class Text;
}

namespace game {

/// The player's lifetime figures (`GameStatistics`), kept current while it shows.
class UIStatistics : public BaseUI {
public:
    static std::string getPath() { return "UI/UIStatistics"; }

    engine::Text* lb_time = nullptr;
    engine::Text* lb_gold = nullptr;
    engine::Text* lb_worlds = nullptr;
    engine::Text* lb_resets = nullptr;
    engine::Text* lb_ads = nullptr;
    engine::Text* lb_offline = nullptr;

    /// Whole seconds as "5s", "3m 04s" or "2h 03m 04s".
    static std::string DurationText(double seconds);

    void OnShow(const UIArgs& args) override;
    void OnUpdate() override;
    void Refresh();
};

}  // namespace game
