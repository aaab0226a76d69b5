#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/config/StoreConfig.h"
#include "game/ui/BaseUI.h"
#include "game/ui/list/StoreTypeModel.h"

namespace game {

class StoreScrollView;

/// The store: the gold rows and the boost rows in a sectioned grid. The world scene
/// is not drawn while it shows.
class UIStore : public BaseUI {
public:
    static std::string getPath() { return "UI/UIStore"; }

    StoreScrollView* scrollListView = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    /// Appends one section titled `title` with a cell per row, in row order.
    static void GetList(std::vector<StoreTypeModel>& list, const StoreConfig::List& rows, const std::string& title);
    /// The two sections the store shows: gold, then boosts.
    static std::vector<StoreTypeModel> Sections();

    /// How the world scene's cameras are switched off (false) and on again (true); the
    /// start-up sequence installs it.
    static void SetSceneCameraSwitch(std::function<void(bool on)> sceneCameraSwitch);

private:
    engine::Routine FillGrid();
    static std::function<void(bool)>& SceneCameraSwitch();
};

}  // namespace game
