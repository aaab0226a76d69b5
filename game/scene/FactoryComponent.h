#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/IFactoryView.h"
#include "game/persistence/DataMonBehaviour.h"
#include "game/scene/WorldTouchItemInterface.h"

namespace game {

class FactoryWorkPosComponent;
class TouchItemComponent;

/// A factory's scenery: shows what its model's levels unlock and runs the benches
/// whose timers pay the factory's production.
class FactoryComponent : public DataMonBehaviour<FactoryInfo>, public IFactoryView, public WorldTouchItemInterface {
public:
    int FactoryID = 0;
    engine::Node* Unlock = nullptr;
    engine::Node* Lock = nullptr;
    engine::Node* DecorateList = nullptr;
    engine::Node* OutPut = nullptr;
    engine::Node* Raw = nullptr;
    engine::Node* GoldTip = nullptr;
    std::string toolName;
    std::string produceName;
    std::string rawName;

    std::vector<TouchItemComponent*> touchItemComponents;
    std::vector<FactoryWorkPosComponent*> WorkbenchList;
    std::vector<int> decorateAddList;

    void Awake() override;

    // IFactoryView
    int GetFactoryID() const override { return FactoryID; }
    void LoadData(FactoryInfo* factoryInfo) override;
    void InitData() override;
    void RefreshInfo() override;
    void ShowValueLevelInfo(bool isInit) override;
    void ShowSpeedLevelInfo() override;
    void OnUpdate() override;

    void ShowWorldInfo();
    void HideWorldInfo();
    /// Shows the first hidden output item, in child order.
    void AddOutMaterial();
    void ShowTouchInfo(TouchType touchType) override;

    /// Whether the world camera looks at this factory's world in the factory scene.
    bool IsWatchedInFactoryScene() const;

    /// The levels from which each of `count` decorations shows at speed maximum `maxLevel`.
    static std::vector<int> MakeDecorateAddList(int count, int maxLevel);

private:
    /// Gathers the benches and touch items once, at wake or at binding, whichever comes first.
    void CollectParts();
    void Show(bool isInit);
    void SetBenchActive(FactoryWorkPosComponent* bench) const;

    bool collected_ = false;
};

}  // namespace game
