/*
 * Assembles the farm from its scene nodes and the model, then keeps its pens, buildings,
 * decorations, characters and reward pile up to date. LoadData binds the parts and must come
 * first; Update does nothing before it has finished. InitData then draws the pile and shows the
 * scene, and later changes arrive as events that lead to Refresh. Workers find pens through this
 * class and bring their loads back with AddReward; the pile waits until Collect pays it into the
 * purse.
 */
#include "game/farm/FarmCompnent.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/camera_input/CameraFarmMoveComponent.h"
#include "game/camera_input/CameraMgr.h"
#include "game/core/EventManager.h"
#include "game/economy/BigNumber.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/PlayerManager.h"
#include "game/farm/FarmAICtrl.h"
#include "game/farm/FarmAnimalView.h"
#include "game/farm/FarmBuildingView.h"
#include "game/farm/FarmCharAIProxy.h"
#include "game/farm/FarmDecorationLockUI.h"
#include "game/ui/IEffectInterface.h"
#include "game/ui/UI.h"
#include "game/ui/effect/UIEffect.h"
#include "game/util/BasePoolComponent.h"
#include "game/util/ComTool.h"

namespace game {

namespace {

void SetShown(engine::Node* node, bool shown) {
    if (node && node->activeSelf() != shown) node->SetActive(shown);
}

std::vector<engine::Node*> Children(engine::Node* parent) {
    std::vector<engine::Node*> out;
    if (parent)
        for (std::size_t i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    return out;
}

}  // namespace

void FarmCompnent::Awake() {
    DataMonBehaviour<FarmInfo>::Awake();
    RegEvent(EventEnum::FarmDecorationUpgrade, [this] { Refresh(); });
    RegEvent(EventEnum::FarmAnimalUpgrade, [this](int, int) { Refresh(); });
    // A change in diamonds can turn a pen's ad offer on or off, as AdOffer compares the price with
    // them.
    RegEvent(EventEnum::DiamondChange, [this](const std::string&, int, int) { Refresh(); });
    RegEvent(EventEnum::CEOUpgrade, [this] { Refresh(); });
    // Prices and the pile's amounts are money texts, "Free" a text of the language.
    for (EventEnum texts : {EventEnum::NotationChange, EventEnum::LanguageChange})
        RegEvent(texts, [this] {
            Refresh();
            RefreshRewardModel(false);
        });
}

void FarmCompnent::LoadData(FarmInfo* farmInfo) {
    DataMonBehaviour<FarmInfo>::LoadData(farmInfo);
    if (!farmInfo) return;
    buildingList = node()->GetComponentsInChildren<FarmBuildingView>(true);
    const auto& buildings = CEOMgr::Instance().infoList;
    // Models and views are paired by index, so the order of the views decides which building each
    // one shows; a surplus on either side stays unbound.
    for (std::size_t i = 0; i < buildings.size() && i < buildingList.size(); ++i)
        buildingList[i]->SetData(buildings[i].get(), this);

    animalViewList = node()->GetComponentsInChildren<FarmAnimalView>(true);
    for (FarmAnimalView* pen : animalViewList)
        if (FarmAnimalInfo* animal = farmInfo->GetAnimalInfo(pen->type)) {
            // Init comes first, because SetData refreshes the animals that Init collects. A pen
            // without a model is skipped, and its refresh and timer calls return early.
            pen->Init(this);
            pen->SetData(animal);
        }

    cashModelList = Children(CashParent);
    diamondModeList = Children(DiamondParent);

    aiCtrl = node()->GetComponentInChildren<FarmAICtrl>(true);
    if (aiCtrl) {
        // Fills the wander points that AddCharAI draws from.
        aiCtrl->Init(this);
        // The position in this list picks the worker model, and AddCharAI takes a character
        // without one as a mere wanderer.
        const auto characters = node()->GetComponentsInChildren<FarmCharAIProxy>(true);
        for (std::size_t i = 0; i < characters.size(); ++i)
            aiCtrl->AddCharAI(characters[i]->node(), farmInfo->GetAIInfo(static_cast<int>(i)));
        aiCtrl->Refresh();
    } else {
        WarnLog("no FarmAICtrl under the farm; the farm has no workers");
    }

    decorationViewList.clear();
    // Counts only the farmRoad children, so pieces are numbered from 1 without gaps.
    int piece = 0;
    for (engine::Node* child : Children(road))
        if (child->name().find("farmRoad") != std::string::npos)
            decorationViewList.push_back(
                std::make_unique<FarmDecorationView>(this, FarmDecorationType::Road, child, ++piece));
    const std::pair<engine::Node*, FarmDecorationType> ornaments[] = {{farmHouse, FarmDecorationType::House_1},
                                                                      {Item_01, FarmDecorationType::Pumpkin},
                                                                      {Item_02, FarmDecorationType::Haystack},
                                                                      {Item_03, FarmDecorationType::Flower}};
    for (const auto& [tr, type] : ornaments)
        if (tr) decorationViewList.push_back(std::make_unique<FarmDecorationView>(this, type, tr, 1));

    if (m_camera) {
        // Every world-space canvas of the farm (badges, the pile, progress bars) is seen
        // and tapped through the farm camera.
        for (engine::Canvas* canvas : node()->GetComponentsInChildren<engine::Canvas>(true))
            if (canvas->renderMode == engine::RenderMode::WorldSpace) canvas->worldCamera = m_camera;
        if (CameraFarmMoveComponent* move = CameraMove()) move->SetLookTarget(this);
        // The node is switched off before CameraMgr gets the camera; nothing in this class turns
        // it on again.
        m_camera->node()->SetActive(false);
        CameraMgr::Instance().AddCamera(BattleType::Farm, m_camera);
    } else {
        ErrLog("no farm camera; the farm cannot be seen");
    }
    // Set last, so Update leaves the pens alone until the first load is complete.
    loaded_ = true;
}

void FarmCompnent::InitData() {
    // Passing true gives each diamond model a fresh random pose, shown or not.
    RefreshRewardModel(true);
    Show(true);
}

void FarmCompnent::Show(bool show) {
    SetShown(farmSceneTr, show);
    SetShown(farmLight, show);
    if (!show) return;
    if (CameraFarmMoveComponent* move = CameraMove()) move->InitData(BirthPos);
    Refresh();
}

CameraArea FarmCompnent::GetCameraArea() const {
    CameraArea area;
    // The offset is added along world axes; turning the farm node does not turn it.
    area.centre = node()->position() + centerPos;
    area.up = node()->up();
    area.Width = Width;
    area.Height = Height;
    return area;
}

void FarmCompnent::Update() {
    if (!loaded_) return;
    for (FarmAnimalView* pen : animalViewList) pen->m_Update();
}

void FarmCompnent::Refresh() {
    RefreshBuilding();
    RefreshAnimal();
    RefreshDecoration();
}

void FarmCompnent::RefreshBuilding() {
    for (FarmBuildingView* building : buildingList) building->Refresh();
}

void FarmCompnent::RefreshAnimal() {
    for (FarmAnimalView* pen : animalViewList) pen->Refresh();
}

void FarmCompnent::RefreshDecoration() {
    for (const auto& decoration : decorationViewList) decoration->Refresh(false);
}

// Null is a normal result when the pens are all taken or unhired; the worker then wanders.
FarmAnimalView* FarmCompnent::GetCanUseAnimalView() {
    std::vector<FarmAnimalView*> free;
    for (FarmAnimalView* pen : animalViewList)
        if (pen->CanUse()) free.push_back(pen);
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(node()->engine().random().Range(0, static_cast<int>(free.size())))];
}

// Matches by pointer, so the caller must pass the very object that was bound with SetData.
FarmAnimalView* FarmCompnent::GetAnimalView(const FarmAnimalInfo* animal) const {
    for (FarmAnimalView* pen : animalViewList)
        if (pen->animalInfo == animal) return pen;
    return nullptr;
}

// Called by a worker when its sale wait ends; the purse is untouched until Collect.
void FarmCompnent::AddReward(double cash, double diamond) {
    rewardCash += cash;
    rewardDiamond += diamond;
    RefreshRewardModel(false);
}

void FarmCompnent::RandomRotate(engine::Node* model) {
    engine::Random& random = node()->engine().random();
    // Range leaves out its upper end, as the index draws rely on, so y is 0 to 359 and the tilt 40
    // to 89 degrees, to either side with about equal chance.
    const float y = static_cast<float>(random.Range(0, 360));
    float z = static_cast<float>(random.Range(40, 90));
    z *= random.Value() < 0.5f ? -1.0f : 1.0f;
    model->SetLocalEulerAngles({0, y, z});
}

void FarmCompnent::RefreshRewardModel(bool init) {
    const double total = Data ? Data->GetTotalIncome() : 0.0;
    // 0 ÷ 0 leaves r NaN and shows nothing; a positive pile over 0 is infinite and shows all.
    const float r = static_cast<float>(rewardCash / total);
    // The divisions by n cancel out: model k shows while k <= r * pens. With 50 cash, a total
    // income of 100 and 4 pens, r is 0.5 and the first 2 models show.
    const float a = static_cast<float>(animalViewList.size());
    const float n = static_cast<float>(cashModelList.size());
    for (std::size_t k = 1; k <= cashModelList.size(); ++k)
        SetShown(cashModelList[k - 1], static_cast<float>(k) / n <= (r * a) / n);

    const float m = static_cast<float>(diamondModeList.size());
    // Here too m cancels out, so each whole diamond in the pile shows one model, up to the number
    // of models: 3 diamonds show 3.
    const float d = static_cast<float>(rewardDiamond / m);
    for (std::size_t k = 1; k <= diamondModeList.size(); ++k) {
        engine::Node* model = diamondModeList[k - 1];
        const bool shown = static_cast<float>(k) / m <= d;
        // A model already on display keeps its pose; otherwise the pile would jump at each
        // refresh.
        if (init || (shown && !model->activeSelf())) RandomRotate(model);
        SetShown(model, shown);
    }
    if (txtRewardCash) txtRewardCash->SetText(BigNumber(rewardCash).ToString());
    if (txtRewardDiamond) txtRewardDiamond->SetText(BigNumber(rewardDiamond).ToString());
    // Depends on cash alone; diamonds by themselves do not bring up the button.
    SetShown(btnCollect, rewardCash > 0);
}

void FarmCompnent::Collect() {
    IGoldInterface& purse = PlayerManager::Instance().GoldInterface();
    purse.AddGold(rewardCash);
    purse.AddDiamond(static_cast<int>(rewardDiamond));
    // Takes the same amounts off the model, so it must run before the two fields are zeroed.
    if (Data) Data->AddReward(-rewardCash, -rewardDiamond);
    UI* ui = UI::Existing();
    UIEffect* effect = ui ? ui->GetForm<UIEffect>() : nullptr;
    // The payout is already done; a missing interface, camera or button only skips the effects.
    if (effect && ui->EffectInterface() && m_camera && btnCollect) {
        const engine::Vector3 from = m_camera->WorldToScreenPoint(btnCollect->position());
        effect->ShowGoldEffect(from, ui->EffectInterface()->GoldEffectScreenPoint());
        if (rewardDiamond > 0) effect->ShowDiamondEffect(from, ui->EffectInterface()->DiamondEffectScreenPoint());
    }
    rewardCash = 0;
    rewardDiamond = 0;
    RefreshRewardModel(false);
}

FarmDecorationLockUI* FarmCompnent::GetDecorationLockUI() {
    BasePoolComponent* pool = FarmDecorationLockUIPool.Get();
    if (!pool) {
        ErrLog("no price badge pool; the decoration shows no price");
        return nullptr;
    }
    return pool->GetNode<FarmDecorationLockUI>(farmSceneTr ? farmSceneTr : node());
}

void FarmCompnent::RecycleDecorationLockUI(FarmDecorationLockUI* lockUI) {
    if (!lockUI) return;
    // Unbinds the badge before it goes back to the pool, so that a pooled badge does not keep its
    // old decoration.
    lockUI->SetView(nullptr);
    if (BasePoolComponent* pool = FarmDecorationLockUIPool.Get()) pool->RecycleNode(lockUI->node());
}

CameraFarmMoveComponent* FarmCompnent::CameraMove() const {
    return m_camera ? m_camera->node()->GetComponent<CameraFarmMoveComponent>() : nullptr;
}

void FarmCompnent::CameraLookAt(engine::Vector3 position) {
    if (CameraFarmMoveComponent* move = CameraMove()) move->SetWatchPos(position);
}

engine::Vector3 FarmCompnent::CameraForward() const {
    return m_camera ? m_camera->node()->forward() : engine::Vector3::forward();
}

void FarmCompnent::FaceCamera(engine::Node* badge) const {
    if (!badge) return;
    const engine::Vector3 p = badge->position();
    // The look point lies along the camera's forward from the badge itself, not at the camera, so
    // badges at different places get the same direction and stay parallel.
    badge->SetRotation(ComTool::GetLookTarget(p, p + CameraForward(), engine::Vector3::forward()));
}

void FarmCompnent::OnClick(const std::string& name) {
    if (name == "btnCollect") Collect();
    else BaseMonBehaviour::OnClick(name);
}

}  // namespace game
