#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/camera_input/ICameraLookTarget.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/IFarmView.h"
#include "game/farm/FarmDecorationView.h"
#include "game/persistence/DataMonBehaviour.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace game {

class BasePoolComponent;
class CameraFarmMoveComponent;
class FarmAICtrl;
class FarmAnimalInfo;
class FarmAnimalView;
class FarmBuildingView;
class FarmDecorationLockUI;

/// The farm scene's root (the name is kept as the game has always spelled it): binds
/// farm 1 to its buildings, pens, workers, decorations and the reward pile at the sale
/// point, which grows as workers sell and pays out on the collect button. The farm has
/// its own camera and is seen only through it.
class FarmCompnent : public DataMonBehaviour<FarmInfo>, public IFarmView, public ICameraLookTarget {
public:
    /// Price badges of the decorations, made while assets load (10 ahead).
    static inline engine::Weak<BasePoolComponent> FarmDecorationLockUIPool;
    static constexpr int kDecorationLockUICount = 10;

    float Width = 40;
    float Height = 60;
    engine::Vector3 centerPos;
    engine::Camera* m_camera = nullptr;
    engine::Node* road = nullptr;
    engine::Node* farmHouse = nullptr;
    engine::Node* Item_01 = nullptr;
    engine::Node* Item_02 = nullptr;
    engine::Node* Item_03 = nullptr;
    engine::Node* farmSceneTr = nullptr;
    engine::Node* CashParent = nullptr;
    engine::Node* DiamondParent = nullptr;
    engine::Node* btnCollect = nullptr;
    engine::Text* txtRewardCash = nullptr;
    engine::Text* txtRewardDiamond = nullptr;
    engine::Node* BirthPos = nullptr;
    /// The farm's light; the engine has no light component, so this is the light's node.
    engine::Node* farmLight = nullptr;

    FarmAICtrl* aiCtrl = nullptr;
    std::vector<FarmBuildingView*> buildingList;
    std::vector<FarmAnimalView*> animalViewList;
    std::vector<std::unique_ptr<FarmDecorationView>> decorationViewList;
    std::vector<engine::Node*> cashModelList;
    std::vector<engine::Node*> diamondModeList;
    double rewardCash = 0;
    double rewardDiamond = 0;

    void Awake() override;
    void Update() override;

    // IFarmView
    engine::Node* SceneNode() override { return node(); }
    void LoadData(FarmInfo* farmInfo) override;
    void InitData() override;
    void Show(bool show) override;

    // ICameraLookTarget
    CameraArea GetCameraArea() const override;

    void Refresh();
    void RefreshBuilding();
    void RefreshAnimal();
    void RefreshDecoration();
    /// A free, hired pen drawn at random, or none.
    FarmAnimalView* GetCanUseAnimalView();
    /// The first pen bound to the animal, or none.
    FarmAnimalView* GetAnimalView(const FarmAnimalInfo* animal) const;
    /// A worker's sale: adds to the pile.
    void AddReward(double cash, double diamond);
    /// Which pile models show, the amounts and the collect button.
    void RefreshRewardModel(bool init);
    /// Pays the pile into the purse and takes it off the farm's saved reward.
    void Collect();
    /// A badge from the pool, under the scenery; none without the pool.
    FarmDecorationLockUI* GetDecorationLockUI();
    void RecycleDecorationLockUI(FarmDecorationLockUI* lockUI);
    /// Moves the farm camera's look point there.
    void CameraLookAt(engine::Vector3 position);
    CameraFarmMoveComponent* CameraMove() const;
    /// The farm camera's forward direction, world forward without a camera.
    engine::Vector3 CameraForward() const;
    /// Turns a world-space badge to look along the farm camera's forward direction.
    void FaceCamera(engine::Node* badge) const;

    void OnClick(const std::string& name) override;

private:
    void RandomRotate(engine::Node* model);
    bool loaded_ = false;
};

}  // namespace game
