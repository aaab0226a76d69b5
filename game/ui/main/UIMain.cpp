/*
 * Runs the main bar of the factory scene. Model events, OnShow and the per-frame Update lead to
 * Refresh methods that recompute badges, buttons and the arrow from the managers, while clicks go
 * by name through the Buttons table to the Press methods. The looked-at world comes from the world
 * camera, or else from lookIndex_ or the current world; navigation, the next-world badge and the
 * arrow share that answer. The bar also tells the tutorial where a step's button is and when it
 * was pressed.
 */
#include "game/ui/main/UIMain.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/camera_input/IWatchWorld.h"
#include "game/config/PrizeType.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/IFactoryView.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIChangeScene.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/gift/GiftMgr.h"
#include "game/goals/AchievementInfo.h"
#include "game/goals/TaskInfo.h"
#include "game/goals/windows/UIAchievement.h"
#include "game/goals/windows/UITask.h"
#include "game/platform/UINoAd.h"
#include "game/platform/UIStore.h"
#include "game/spin/UISpin.h"
#include "game/ui/UI.h"
#include "game/ui/effect/UIGuide.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/windows/UISetting.h"

namespace game {

namespace {

// A static inside the function is built on first use, so a counter can be installed before any
// UIMain exists.
UIMain::RewardCounter& TaskCounter() {
    static UIMain::RewardCounter counter;
    return counter;
}
UIMain::RewardCounter& AchievementCounter() {
    static UIMain::RewardCounter counter;
    return counter;
}

/// Unlocked factories the current world needs before the next world may be visited.
constexpr int kPortalFactoryCount = 6;

// Gives -1 for a world that is not in the list; LookedWorldIndex raises that to 0.
int IndexOf(const WorldInfo* world) {
    const auto& list = WorldManager::Instance().WorldInfoList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == world) return static_cast<int>(i);
    return -1;
}

bool HasGold(double amount) {
    return PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, amount, false);
}

// Casts from the factory's view to engine::Component to reach its node. A null factory, a null
// view or a view that is no component gives null.
engine::Node* NodeOf(FactoryInfo* factory) {
    auto* view = dynamic_cast<engine::Component*>(factory ? factory->component : nullptr);
    return view ? view->node() : nullptr;
}

}  // namespace

void UIMain::SetTaskRewardCounter(RewardCounter counter) { TaskCounter() = std::move(counter); }
void UIMain::SetAchievementRewardCounter(RewardCounter counter) { AchievementCounter() = std::move(counter); }

void UIMain::Awake() {
    BaseUI::Awake();
    RegEvent(EventEnum::TaskValueChange, [this](TaskInfo*) { RefreshTaskTip(); });
    RegEvent(EventEnum::AchievementValueChange, [this](AchievementInfo*) { RefreshAchievementTip(); });
    // The achievement badge counts the current world's, which follows the world in view.
    RegEvent(EventEnum::ChangeWatchWorld, [this](IWatchWorld*) { RefreshAchievementTip(); });
    RegEvent(EventEnum::RefreshTip, [this] { RefreshGiftList(); });
    RegEvent(EventEnum::Factory_UnlockPlant, [this](FactoryInfo*) { RefreshWorldButtons(); });
    RegEvent(EventEnum::Factory_LevelUp, [this](FactoryInfo*, LevelInfo*) { RefreshFarmButton(); });
    // GetStartPos has a case for each of these five steps; a step added here without one there
    // would point at (0, 0, 0).
    if (IGuideProgressInterface* guide = WorldManager::Instance().Guide())
        for (GuideType step : {GuideType::TouchTask, GuideType::OpenSpin, GuideType::OpenUpgrade, GuideType::OpenStore,
                               GuideType::OpenAchievement})
            guide->SetGuideInterfaceInfo(step, this);
}

// Both steps depend on the gold balance, for which Awake registers no event, so they are polled
// each frame.
void UIMain::Update() {
    BaseUI::Update();
    RefreshNextWorldTip();
    RefreshNewFloor();
}

// Brings the event-driven parts up to date, since their models may have changed before the bar was
// shown.
void UIMain::OnShow(const UIArgs&) {
    RefreshAchievementTip();
    RefreshTaskTip();
    RefreshGiftList();
    RefreshWorldButtons();
    RefreshFarmButton();
    UI* ui = UI::Existing();
    // The window needs the concrete GuideInfo; if the guide is null or of another type, the cast
    // gives null and nothing is shown.
    auto* guide = dynamic_cast<GuideInfo<GuideType>*>(WorldManager::Instance().Guide());
    if (UIGuide* window = ui ? ui->GetForm<UIGuide>() : nullptr; window && guide) window->ShowGuide(guide);
}

// Built once and shared by all instances; the keys are the names that OnClick receives.
const WindowButtons<UIMain>& UIMain::Buttons() {
    static const WindowButtons<UIMain> buttons = {
        {"btnAchievement", &UIMain::PressAchievement},
        {"btnTask", &UIMain::PressTask},
        {"btnShop", &UIMain::PressShop},
        {"btnSpin", &UIMain::PressSpin},
        {"btnUpgrade", &UIMain::PressUpgrade},
        {"btnPre", &UIMain::PressPre},
        {"btnPortal", &UIMain::PressPortal},
        {"newFloor", &UIMain::PressNewFloor},
        {"btnSetting", &UIMain::PressSetting},
        {"btnfarm", &UIMain::PressFarm},
        {"btnNoAd", &UIMain::PressNoAd},
    };
    return buttons;
}

// A name the table does not handle goes on to the base class.
void UIMain::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

// Each button completes its tutorial step before it opens its window.
void UIMain::PressAchievement() {
    CompleteGuide(GuideType::OpenAchievement);
    UI::Instance()->ShowForm<UIAchievement>();
}
void UIMain::PressTask() {
    CompleteGuide(GuideType::TouchTask);
    UI::Instance()->ShowForm<UITask>();
}
void UIMain::PressShop() {
    CompleteGuide(GuideType::OpenStore);
    UI::Instance()->ShowForm<UIStore>();
}
void UIMain::PressSpin() {
    CompleteGuide(GuideType::OpenSpin);
    UI::Instance()->ShowForm<UISpin>();
}
void UIMain::PressUpgrade() {
    CompleteGuide(GuideType::OpenUpgrade);
    UI::Instance()->ShowForm<UIUpgrade>();
}

void UIMain::CompleteGuide(GuideType guideType) {
    if (IGuideProgressInterface* guide = WorldManager::Instance().Guide()) guide->CompleteGuide(guideType);
}

// At world 0 this asks for -1, which LookAtWorld ignores. The buttons are refreshed here because
// the ChangeWatchWorld handler updates only the achievement badge.
void UIMain::PressPre() {
    LookAtWorld(LookedWorldIndex() - 1);
    RefreshWorldButtons();
    RefreshAchievementTip();
}

void UIMain::PressPortal() {
    LookAtWorld(LookedWorldIndex() + 1);
    RefreshWorldButtons();
    RefreshAchievementTip();
}

void UIMain::PressNewFloor() { FocusFirstLockedFactory(); }
void UIMain::PressSetting() { UI::Instance()->ShowForm<UISetting>(); }
void UIMain::PressFarm() { ChangeBattleType(BattleType::Farm); }
void UIMain::PressNoAd() { UI::Instance()->ShowForm<UINoAd>(); }

void UIMain::ChangeBattleType(BattleType battleType) { UIChangeScene::PlayBattleType(battleType); }

// Writes the count into the first direct child that has a Text. A count of zero or less hides the
// badge and leaves its old text.
void UIMain::SetTip(engine::Node* tip, int count) {
    if (!tip) return;
    tip->SetActive(count > 0);
    if (count <= 0) return;
    for (std::size_t i = 0; i < tip->childCount(); ++i)
        if (auto* text = tip->GetChild(i)->GetComponent<engine::Text>()) {
            text->SetText(std::to_string(count));
            return;
        }
}

// Calling an empty std::function throws, so a missing counter is tested for and counts as 0.
void UIMain::RefreshTaskTip() { SetTip(tip_Task, TaskCounter() ? TaskCounter()() : 0); }
void UIMain::RefreshAchievementTip() { SetTip(tip_Achievement, AchievementCounter() ? AchievementCounter()() : 0); }

void UIMain::RefreshGiftList() {
    if (!layoutComponent) {
        ErrLog("no layoutComponent; the gift list is not shown");
        return;
    }
    layoutComponent->SetData(GiftMgr::Instance().giftList);
}

// Searches the scene only while the cached reference is empty. A camera without a world source or
// a look target is kept in the cache but reported as null, so callers take their fallback until it
// is ready.
CameraMoveComponent* UIMain::LookCamera() const {
    CameraMoveComponent* camera = lookCamera_.Get();
    if (!camera) lookCamera_ = camera = engine().FindObjectOfType<CameraMoveComponent>();
    return camera && camera->worldSource && camera->LookTarget() ? camera : nullptr;
}

// Tries the camera's target first, then a lookIndex_ that is still in range, then the current
// world. The result is never negative, but it is 0 for an empty list, so callers still check it
// against the size.
int UIMain::LookedWorldIndex() const {
    if (CameraMoveComponent* camera = LookCamera()) {
        const auto worlds = camera->worldSource->GetWatchWorlds();
        for (std::size_t i = 0; i < worlds.size(); ++i)
            if (worlds[i] == camera->LookTarget()) return static_cast<int>(i);
    }
    const int count = static_cast<int>(WorldManager::Instance().WorldInfoList.size());
    if (lookIndex_ >= 0 && lookIndex_ < count) return lookIndex_;
    return std::max(0, IndexOf(WorldManager::Instance().CurrentWorldInfo));
}

WorldInfo* UIMain::LookedWorld() const {
    const auto& list = WorldManager::Instance().WorldInfoList;
    const int i = LookedWorldIndex();
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

// A usable camera with a view for the index does the whole job, and lookIndex_ stays as it was.
// With 3 worlds but only 2 views, index 2 takes the path below instead.
void UIMain::LookAtWorld(int index) {
    WorldManager& worlds = WorldManager::Instance();
    if (index < 0 || index >= static_cast<int>(worlds.WorldInfoList.size())) return;
    if (CameraMoveComponent* camera = LookCamera()) {
        const auto views = camera->worldSource->GetWatchWorlds();
        if (index < static_cast<int>(views.size())) {
            camera->ChangeLookTarget(views[index]);
            return;
        }
    }
    lookIndex_ = index;
    WorldInfo* world = worlds.WorldInfoList[index].get();
    // A locked world can be looked at without becoming the current one.
    if (world->IsUnlock()) worlds.ChangeCurrentWorldInfo(world);
}

// With three worlds and the second one current, looking at index 0 shows btnPortal because 0 < 1.
// At index 1 it needs 6 unlocked factories or a reset level above 1, and at index 2 it is hidden
// because no world follows.
void UIMain::RefreshWorldButtons() {
    const WorldManager& worlds = WorldManager::Instance();
    const int i = LookedWorldIndex();
    const int last = static_cast<int>(worlds.WorldInfoList.size()) - 1;
    const WorldInfo* current = worlds.CurrentWorldInfo;
    // A world that opens while the player looks at an earlier one becomes current with a
    // single factory; the way forward to it stays open.
    const bool allowed =
        current && (current->UnlockCount() >= kPortalFactoryCount || current->ResetLevel() > 1 || i < IndexOf(current));
    if (btnPre) btnPre->SetActive(i > 0);
    if (btnPortal) btnPortal->SetActive(i < last && allowed);
}

// A missing world or factory hides the button, as does a level of 1 or less.
void UIMain::RefreshFarmButton() {
    if (!btnfarm) return;
    const WorldInfo* first = WorldManager::Instance().GetWorldInfo(1);
    const FactoryInfo* factory = first ? first->GetFactory(1) : nullptr;
    btnfarm->SetActive(factory && factory->ValueLevel() > 1);
}

void UIMain::RefreshNextWorldTip() {
    if (!NextRedPoint) return;
    const auto& list = WorldManager::Instance().WorldInfoList;
    const int i = LookedWorldIndex();
    // Testing the size first keeps list[i + 1] in range, both here and in the call below.
    if (i + 1 >= static_cast<int>(list.size()) || list[i + 1]->IsUnlock()) {
        NextRedPoint->SetActive(false);
        return;
    }
    NextRedPoint->SetActive(HasGold(list[i + 1]->GetUnlockCost()));
}

// First in FactoryList order, not the cheapest; null when all are unlocked.
FactoryInfo* UIMain::FirstLockedFactory(const WorldInfo& world) {
    for (const auto& factory : world.FactoryList)
        if (!factory->IsUnlock()) return factory.get();
    return nullptr;
}

// Takes x as measured from the canvas centre. With width 1000, x = 300 is on screen and hides the
// arrow, 700 gives side 1 and x 500, and -700 gives side -1 and x -500. A factory exactly on the
// edge counts as on screen.
UIMain::ArrowPlace UIMain::PlaceArrow(float x, float width) {
    const float half = width / 2;
    if (std::fabs(x) <= half) return {};
    return {true, x > 0 ? 1.0f : -1.0f, std::clamp(x, -half, half)};
}

void UIMain::RefreshNewFloor() {
    if (!newFloor) return;
    engine::Node* arrow = newFloor->node();
    // Hidden first, so that each early return below leaves no arrow from an earlier frame.
    arrow->SetActive(false);
    const WorldInfo* world = LookedWorld();
    if (!world || !world->IsUnlock()) return;
    FactoryInfo* factory = FirstLockedFactory(*world);
    if (!factory || !HasGold(factory->GetUnlockCost())) return;
    engine::Node* target = NodeOf(factory);
    engine::Camera* sceneCamera = engine::Camera::main();
    if (!target || !sceneCamera) return;
    const engine::Vector3 screen = sceneCamera->WorldToScreenPoint(target->position());
    engine::Vector2 local;
    // A negative depth means the factory is behind the camera, where its projected point would
    // give a false direction.
    if (screen.z < 0 || !engine::RectTransform::ScreenPointToLocalPoint(node(), {screen.x, screen.y}, local)) return;
    // The canvas width sets the edges; without a canvas the bar's own rectangle stands in.
    const float width = uiCanvas && uiCanvas->canvas ? uiCanvas->canvas->canvasRect().width
                                                     : engine::RectTransform::RectOf(node()).width;
    const ArrowPlace place = PlaceArrow(local.x, width);
    if (!place.show) return;
    arrow->SetActive(true);
    const engine::Vector3 scale = arrow->localScale();
    // A negative x scale mirrors the arrow toward the left side.
    arrow->SetLocalScale({place.side, scale.y, scale.z});
    // Mirrors the first child as well: two flips cancel out, so what it shows stays readable while
    // the arrow itself is turned.
    if (arrow->childCount() > 0) {
        engine::Node* child = arrow->GetChild(0);
        const engine::Vector3 s = child->localScale();
        child->SetLocalScale({place.side, s.y, s.z});
    }
    // Only x follows the factory; the height set on the node is kept.
    arrow->SetLocalPosition({place.x, arrow->localPosition().y, 0});
}

// Unlike the arrow, this asks neither for enough gold nor for an unlocked world, only for a
// factory node and a usable camera.
void UIMain::FocusFirstLockedFactory() {
    const WorldInfo* world = LookedWorld();
    FactoryInfo* factory = world ? FirstLockedFactory(*world) : nullptr;
    engine::Node* target = NodeOf(factory);
    CameraMoveComponent* camera = LookCamera();
    if (!target || !camera) {
        WarnLog("newFloor: no locked factory in the scene to look at");
        return;
    }
    camera->SetWatchPos(target->position());
}

engine::Vector3 UIMain::GetStartPos(GuideType guideType) const {
    engine::Node* button = nullptr;
    switch (guideType) {
        case GuideType::TouchTask: button = btnTask; break;
        case GuideType::OpenSpin: button = btnSpin; break;
        case GuideType::OpenUpgrade: button = btnUpgrade; break;
        case GuideType::OpenStore: button = btnShop; break;
        case GuideType::OpenAchievement: button = btnAchievement; break;
        default: break;
    }
    // A step without a button and a bar without a canvas both give the zero vector, so callers
    // cannot tell these apart from a real point at the origin.
    if (!button || !uiCanvas || !uiCanvas->canvas) return {};
    const engine::Vector3 p = uiCanvas->canvas->WorldToScreenPoint(button->position());
    return {p.x, p.y, 0};
}

// OpenSpin and steps not listed here are never held back. The other four wait only while
// UIResearch is both shown and active in the hierarchy.
bool UIMain::CanShowGuide(GuideType guideType) {
    if (guideType != GuideType::TouchTask && guideType != GuideType::OpenUpgrade && guideType != GuideType::OpenStore &&
        guideType != GuideType::OpenAchievement)
        return true;
    // The factory level window holds the finger back while it is on screen.
    UI* ui = UI::Existing();
    const UIResearch* research = ui ? ui->GetShowForm<UIResearch>() : nullptr;
    return !(research && research->node()->activeInHierarchy());
}

}  // namespace game
