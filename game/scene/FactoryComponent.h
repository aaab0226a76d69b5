#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/GuideType.h"
#include "game/economy/IFactoryView.h"
#include "game/economy/IGuideInterface.h"
#include "game/persistence/DataMonBehaviour.h"
#include "game/scene/SceneUnlockPanel.h"
#include "game/scene/WorldTouchItemInterface.h"

namespace engine {
class Animation;
class MeshRenderer;
}  // namespace engine

namespace game {

class FactoryWorkPosComponent;
class WorkerComponent;
class TouchItemComponent;

/// A factory's scenery: shows what its model's levels unlock and runs the benches
/// whose timers pay the factory's production.
class FactoryComponent : public DataMonBehaviour<FactoryInfo>,
                         public IFactoryView,
                         public WorldTouchItemInterface,
                         public IGuideInterface<GuideType>,
                         public IGuidePressInterface<GuideType> {
public:
    int FactoryID = 0;
    engine::Node* Unlock = nullptr;
    engine::Node* Lock = nullptr;
    engine::Node* DecorateList = nullptr;
    engine::Node* OutPut = nullptr;
    engine::Node* Raw = nullptr;
    engine::Node* GoldTip = nullptr;
    /// The "add" marker shown while locked: its animation pulses and its renderer takes
    /// the touch material while the unlock is affordable.
    engine::Animation* add = nullptr;
    engine::MeshRenderer* addMeshRenderer = nullptr;
    /// The world-space unlock panel under the factory, stepped while the factory is locked.
    SceneUnlockPanel<FactoryInfo>* uIUnlock = nullptr;
    std::string toolName;
    std::string produceName;
    std::string rawName;

    std::vector<TouchItemComponent*> touchItemComponents;
    std::vector<FactoryWorkPosComponent*> WorkbenchList;
    std::vector<int> decorateAddList;
    /// The porter, made on the first display after the unlock; it shuttles between the
    /// output stack and the world's entrance for as long as the factory exists.
    engine::Weak<WorkerComponent> hamal;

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
    /// Any button of the factory opens its info window, as a tap on it does.
    void OnClick(const std::string& name) override;

    /// The porter reached the stack: one item is taken and carried to the entrance.
    void ArriveOutPos();
    /// The porter reached the entrance: it drops its item and walks back to the stack.
    void ArriveRawPos();
    /// The last shown output item's world position, or OutPut's when none is shown.
    engine::Vector3 GetOutPos() const;

    /// Whether the world camera looks at this factory's world in the factory scene.
    bool IsWatchedInFactoryScene() const;

    /// Guide target: the speed level-up is affordable for TouchLevelUpFactory; true otherwise.
    bool CanShowGuide(GuideType guideType) override;
    /// Guide target: the screen point the guide's finger starts from; zero for other steps.
    void GetStartPos(GuideType guideType, engine::Vector3& position) override;

    /// The clip name each decoration's show animation is added under.
    static constexpr const char* kShowAnimationName = "showAniamtion";

    /// The levels from which each of `count` decorations shows at speed maximum `maxLevel`.
    static std::vector<int> MakeDecorateAddList(int count, int maxLevel);

private:
    /// Gathers the benches and touch items once, at wake or at binding, whichever comes first.
    void CollectParts();
    void Show(bool isInit);
    void SetBenchActive(FactoryWorkPosComponent* bench) const;
    /// The porter from the worker pool at the world's entrance, walking to the stack.
    void MakeHamal();
    /// Every decoration gets its outline switched off and a show animation that waits to be played.
    void PrepareDecorations();
    /// The locked factory's "add" marker: pulsing in the touch material while the unlock is affordable.
    void RefreshAddMarker();

    bool collected_ = false;
};

}  // namespace game
