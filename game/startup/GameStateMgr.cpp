/*
 * Walks the game from Loading to Battle. The entry functions do their state's work and, short of
 * Battle, lead to Advance, which switches to the next number. InitManger up to LoadBattle are
 * entered nested in one call chain that starts at the end of LoadingRoutine; waiting happens only
 * in the coroutines of Loading and LoadBattle. The order carries data: Loading builds the
 * interface root and reads the configuration, InitManger sets up the managers, LoadAsset fills
 * pools from the configuration, and Battle starts the world. The camera helpers split drawing
 * between the main camera and the interface camera.
 */
#include "game/startup/GameStateMgr.h"

#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/camera_input/CameraMgr.h"
#include "game/camera_input/FollowCamera.h"
#include "game/config/ConfigManager.h"
#include "game/config/ItemPrefabConfig.h"
#include "game/core/CoDelegator.h"
#include "game/core/ResolutionManager.h"
#include "game/economy/BuffManager.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/ExtraClass.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/ResearchManager.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/FactoryWindows.h"
#include "game/economy/windows/SceneWindows.h"
#include "game/economy/windows/UIChangeScene.h"
#include "game/economy/windows/UIOffline.h"
#include "game/economy/windows/UnlockWindowComponents.h"
#include "game/farm/FarmCompnent.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/gift/GiftMgr.h"
#include "game/goals/AchievementManager.h"
#include "game/goals/TaskManager.h"
#include "game/platform/InitializeGamingServices.h"
#include "game/platform/UIStore.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/WorkerComponent.h"
#include "game/spin/SpinManager.h"
#include "game/ui/UI.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/effect/UIEffect.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIPlayer.h"
#include "game/ui/windows/UIFPS.h"
#include "game/ui/windows/UILoading.h"
#include "game/ui/windows/UIMessage.h"
#include "game/util/BasePoolComponent.h"
#include "game/util/NodePoolManager.h"
#include "publisher/platform/PlatformManager.h"

namespace game {

void GameStateMgr::SetCurState(GameState state) {
    if (state == curState_) return;
    // Stored before the event goes out, so a listener that asks curState() already sees the new
    // state.
    curState_ = state;
    EventManager::Instance().EmitEvent(EventEnum::GameStateChange);
}

void GameStateMgr::SwitchState(GameState state) {
    // A repeated request stops here, which keeps entry work such as the managers' Init calls from
    // running twice for one state.
    if (state == curState_) {
        Log("当前游戏状态state:" + GameStateName(state) + "已经是这个状态不需要替换");
        return;
    }
    // Saved before SetCurState overwrites it. On the step from Loading to InitManger, listeners of
    // GameStateChange read preState() as 1 and curState() as 2, and they run before the entry work
    // below.
    preState_ = curState_;
    SetCurState(state);
    switch (state) {
        case GameState::None: break;
        case GameState::Loading: EnterLoading(); break;
        case GameState::InitManger: EnterInitManager(); break;
        case GameState::LoadAsset: EnterLoadAsset(); break;
        case GameState::Login: EnterLogin(); break;
        case GameState::Main: EnterMain(); break;
        case GameState::LoadBattle: EnterLoadBattle(); break;
        case GameState::Battle: EnterBattle(); break;
        // Pause arrives here: the state is already stored and announced, but it has no entry work.
        default: ErrLog("位置状态:" + GameStateName(state) + " 没有被使用"); break;
    }
}

// Relies on the enumeration's values being consecutive: LoadAsset is 3, so the next switch goes to
// 4, Login. The next state's entry work runs inside this call, so callers make it their last
// statement; anything after it would run once later states had been entered.
void GameStateMgr::Advance() { SwitchState(static_cast<GameState>(static_cast<int>(curState_) + 1)); }

void GameStateMgr::EnterLoading() {
    Log("LoadConfig");
    CoDelegator::Run(LoadingRoutine(), "Loading");
}

engine::Routine GameStateMgr::LoadingRoutine() {
    // The root comes first because it carries the UI component through which the loading window is
    // shown. The cameras follow the world canvas, since that step creates the interface camera
    // whose mask is then set.
    CreateUI();
    CreateWorldCanvas();
    OpenSceneCameraRenderer();
    // The callback keeps a plain pointer to this manager, which must therefore live as long as the
    // store window can call it.
    UIStore::SetSceneCameraSwitch([this](bool on) { on ? OpenSceneCameraRenderer() : CloseSceneCameraRenderer(); });
    UI::Instance()->ShowForm<UILoading>();
    // Hands control back to the engine, so frames with the loading window can be drawn before the
    // configuration is read.
    co_await engine::WaitForSeconds{0.1};
    ConfigManager::Instance().LoadConfig();
    Advance();
}

void GameStateMgr::EnterInitManager() {
    Log("InitManager");
    InitializeGamingServices::Instance()->InitIAP();
    BuffManager::Instance().Init(&ExtraClass::Instance(), {BuffType::NoAd, BuffType::Speed, BuffType::Boost});
    PlayerManager::Instance().Init();
    // Installed ahead of Init, so the world manager has its factory by the time it sets itself up.
    WorldManager::Instance().SetAchievementFactory(
        [](int worldID) { return std::make_unique<AchievementManager>(worldID); });
    WorldManager::Instance().Init();
    InstallGuide();
    // The world manager and LoadComponent receive addresses of members, so ownership stays with
    // this object.
    WorldManager::Instance().SetFactoryWindowInterface(&factoryWindows_);
    LoadComponent::SetWindowInterface(&sceneWindows_);
    CEOMgr::Instance().Init();
    TaskManager::Instance().Init();
    WorldManager::Instance().SetTaskInterface(&TaskManager::Instance());
    UIMain::SetTaskRewardCounter([] { return TaskManager::Instance().WaitRewardCount(); });
    UIMain::SetAchievementRewardCounter([] {
        // Looked up again at each call, so the count follows the current world; a world without an
        // achievement manager counts as 0.
        const AchievementManager* achievements = AchievementManager::Of(WorldManager::Instance().CurrentWorldInfo);
        return achievements ? achievements->WaitRewardCount() : 0;
    });
    ResearchManager::Instance().Init();
    GiftMgr::Instance().Init(&WorldManager::Instance());
    // Passes this object as the IOfflineInterface, through which ShowUIOffice is reached.
    OffLineManager::Instance().Init(this, &WorldManager::Instance());
    FlyGoldMgr::Instance().Init(&WorldManager::Instance(), &WorldManager::Instance(),
                                {FlyRewardType::Coin, FlyRewardType::Speed, FlyRewardType::Boost});
    SpinManager::Instance().Init(&WorldManager::Instance());
    FarmMgr::Instance().Init(&WorldManager::Instance(), [](int worldID) {
        const WorldInfo* world = WorldManager::Instance().GetWorldInfo(worldID);
        return world ? world->UnlockCount() : 0;
    });
    CameraMgr::Instance().Init();  // last: the main camera shows the factory scene
    Advance();
}

void GameStateMgr::InstallGuide() {
    // This object owns the guide and the world manager gets only a raw pointer. Assigning a new
    // guide destroys the old one, so SetGuide has to follow at once.
    guideManager_ = std::make_unique<GuideManager>(WorldManager::Instance());
    WorldManager::Instance().SetGuide(guideManager_.get());
    UIFPS::SetGuidePasser([] {
        // The guide is fetched at the time of the call, and nothing happens if none is set.
        if (IGuideProgressInterface* guide = WorldManager::Instance().Guide()) guide->SetGuide(GuideType::End);
    });
}

void GameStateMgr::EnterLoadAsset() {
    Log("LoadAsset");
    // Without a General configuration no pool is created here, yet the walk still goes on to
    // Login.
    if (const General* general = ConfigManager::general()) {
        NodePoolManager::Instance()->AddNodePool(PoolType::TextAnimation, general->LbText, 100);
        NodePoolManager::Instance()->AddNodePool(PoolType::Finger, general->Finger, 4);
        if (const ItemPrefabConfig* items = ConfigManager::GetConfig<ItemPrefabConfig>()) items->InitPool(5);
        FactoryWorkPosComponent::WorkerPool = BasePoolComponent::Init(general->Worker, nullptr, nullptr, 80);
        WorkerComponent::ProgressPool = BasePoolComponent::Init(general->WorkerProgress, nullptr, nullptr, 80);
        FarmCompnent::FarmDecorationLockUIPool = BasePoolComponent::Init(general->FarmDecorationLockUI, nullptr,
                                                                         nullptr, FarmCompnent::kDecorationLockUICount);
    }
    Advance();
}

void GameStateMgr::EnterLogin() {
    Log("LoadLoginScene");
    UI::Instance()->ShowForm<UILoading>();
    Advance();
}

void GameStateMgr::EnterMain() {
    Log("LoadMainScene");
    UI::Instance()->ShowForm<UILoading>();
    Advance();
}

void GameStateMgr::EnterLoadBattle() {
    Log("LoadBattleScene");
    // These two forms are only created now; UIEffect is shown on entering Battle.
    UI::Instance()->CreateForm<UIMessage>();
    UI::Instance()->CreateForm<UIEffect>();
    CreateUnlockWindows();
    CoDelegator::Run(LoadBattleRoutine(), "LoadBattle");
}

engine::Routine GameStateMgr::LoadBattleRoutine() {
    UI::Instance()->ShowForm<UILoading>();
    WorldManager::Instance().LoadComponent();
    co_await engine::WaitForSeconds{0.1};
    // Play begins only once the player has agreed to the privacy terms and the platform
    // has started its ad network and read its remote configuration.
    publisher::PlatformManager* platform = publisher::PlatformManager::Instance();
    platform->showFirstStartTip();
    platform->StartUp();
    // Checked repeatedly until the platform reports itself initialised. Until then the state stays
    // LoadBattle, so GameManager's per-frame work for Battle does not run.
    co_await engine::WaitUntil([] { return publisher::PlatformManager::Instance()->initialised(); });
    Advance();
}

void GameStateMgr::ShowUIOffice(std::int64_t endSecTime) { UI::Instance()->ShowForm<UIOffline>(endSecTime); }

// The state is already Battle when this runs. The loading window goes first, the world starts
// before the player window opens, and the offline check follows both, so a window it opens through
// ShowUIOffice comes after them.
void GameStateMgr::EnterBattle() {
    UI::Instance()->CloseForm<UILoading>();
    UI::Instance()->ShowForm<UIChangeScene>();
    UI::Instance()->ShowForm<UIEffect>();
    WorldManager::Instance().StartBattle();
    UI::Instance()->ShowForm<UIPlayer>();
    OffLineManager::Instance().CheckOfflineInfo();
    ResolutionManager::Instance()->isStartCheck = true;
}

void GameStateMgr::CreateUI() {
    engine::Node* root = engine::Node::Create(UI::NodeName);
    root->AddComponent<UI>();
    engine::Node::Create("EventSystem", root)->AddComponent<engine::EventSystem>();
}

void GameStateMgr::CreateWorldCanvas() {
    engine::Node* node = engine::Node::Create("worldCanvas");
    node->SetLayer(engine::Layers::NameToLayer("UI"));
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    // Must run before the next line, because it is what fills uiWorldCamera_.
    CreateUIWorldCamera();
    canvas->worldCamera = uiWorldCamera_;
    node->AddComponent<WorldCanvas>();
}

void GameStateMgr::CreateUIWorldCamera() {
    engine::Node* node = engine::Node::Create("uiWorldCamera");
    auto* camera = node->AddComponent<engine::Camera>();
    // Clears depth only, so the interface is drawn over the picture already there instead of
    // wiping it.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = engine::Layers::Mask("UI");
    camera->depth = 0;
    node->AddComponent<FollowCamera>();
    // Being a child of the main camera makes this camera move with it and lets SceneCameras find
    // it. Without a main camera the node stays where it was created.
    if (engine::Camera* main = engine::Camera::main()) node->SetParent(main->node());
    uiWorldCamera_ = camera;
}

namespace {
// The main camera and the interface camera among its children.
std::pair<engine::Camera*, engine::Camera*> SceneCameras() {
    // Either pointer may be null, and a missing main camera makes both null, so callers test each
    // one.
    engine::Camera* main = engine::Camera::main();
    FollowCamera* follow = main ? main->node()->GetComponentInChildren<FollowCamera>(true) : nullptr;
    return {main, follow ? follow->selfCamera.Get() : nullptr};
}
}  // namespace

void GameStateMgr::OpenSceneCameraRenderer() {
    auto [main, follow] = SceneCameras();
    // The two masks are complements: the main camera leaves out exactly the layer the interface
    // camera draws, so no layer is drawn by both.
    if (main) main->cullingMask = ~engine::Layers::Mask("UI");
    if (follow) follow->cullingMask = engine::Layers::Mask("UI");
}

// Empties both masks but leaves the cameras in place. No earlier mask is remembered;
// OpenSceneCameraRenderer computes them afresh, so repeated calls of either do no harm.
void GameStateMgr::CloseSceneCameraRenderer() {
    auto [main, follow] = SceneCameras();
    if (main) main->cullingMask = engine::Layers::Nothing;
    if (follow) follow->cullingMask = engine::Layers::Nothing;
}

}  // namespace game
