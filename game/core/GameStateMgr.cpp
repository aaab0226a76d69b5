/*
 * Walks the game from start-up to battle as a chain of states. SwitchState records the change,
 * announces it and then runs the state's enter method, which in turn calls Advance to reach the
 * next GameState value. Loading and LoadBattle advance from a coroutine after a 0.1 s wait; the
 * manager, asset, login and main steps advance before they return, so the next switch runs inside
 * the current one. The chain rests at Battle, whose enter method does nothing.
 */
#include "game/core/GameStateMgr.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "game/config/ConfigManager.h"
#include "game/core/CoDelegator.h"
#include "game/util/NodePoolManager.h"
#include "game/economy/PlayerManager.h"

namespace game {

// Emits the event but runs no enter method and leaves preState_ alone; setting the current state
// again emits nothing.
void GameStateMgr::SetCurState(GameState state) {
    if (state == curState_) return;
    curState_ = state;
    EventManager::Instance().EmitEvent(EventEnum::GameStateChange);
}

void GameStateMgr::SwitchState(GameState state) {
    if (state == curState_) {
        Log("当前游戏状态state:" + GameStateName(state) + "已经是这个状态不需要替换");
        return;
    }
    // Saved before SetCurState overwrites curState_. The event is emitted before the enter method
    // below starts.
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
        default: ErrLog("位置状态:" + GameStateName(state) + " 没有被使用"); break;
    }
}

// The numeric order of GameState is the walk order, so inserting or reordering enumerators changes
// the sequence.
void GameStateMgr::Advance() { SwitchState(static_cast<GameState>(static_cast<int>(curState_) + 1)); }

void GameStateMgr::EnterLoading() {
    Log("LoadConfig");
    CoDelegator::Run(LoadingRoutine(), "Loading");
}

engine::Routine GameStateMgr::LoadingRoutine() {
    CreateUI();
    CreateWorldCanvas();
    OpenSceneCameraRenderer();
    co_await engine::WaitForSeconds{0.1};
    // Must come before Advance, because EnterLoadAsset reads the general record from
    // ConfigManager.
    ConfigManager::Instance().LoadConfig();
    Advance();
}

void GameStateMgr::EnterInitManager() {
    Log("InitManager");
    PlayerManager::Instance().Init();  // after the purchase service and BuffManager once they exist
    Advance();
}

void GameStateMgr::EnterLoadAsset() {
    Log("LoadAsset");
    // Without a general record both pools are skipped, yet the walk still moves on.
    if (const General* general = ConfigManager::general()) {
        NodePoolManager::Instance()->AddNodePool(PoolType::TextAnimation, general->LbText, 100);
        NodePoolManager::Instance()->AddNodePool(PoolType::Finger, general->Finger, 4);
        // The item, worker, progress-bar and farm-lock pools join with their scene behaviours.
    }
    Advance();
}

void GameStateMgr::EnterLogin() {
    Log("LoadLoginScene");
    Advance();
}

void GameStateMgr::EnterMain() {
    Log("LoadMainScene");
    Advance();
}

void GameStateMgr::EnterLoadBattle() {
    Log("LoadBattleScene");
    CoDelegator::Run(LoadBattleRoutine(), "LoadBattle");
}

engine::Routine GameStateMgr::LoadBattleRoutine() {
    co_await engine::WaitForSeconds{0.1};
    Advance();
}

void GameStateMgr::EnterBattle() {}

void GameStateMgr::CreateUI() {
    engine::Node* root = engine::Node::Create("----------UI---------");
    engine::Node::Create("EventSystem", root);
}

void GameStateMgr::CreateWorldCanvas() {
    engine::Node* canvas = engine::Node::Create("worldCanvas");
    canvas->SetLayer(engine::Layers::NameToLayer("UI"));
    CreateUIWorldCamera();
}

void GameStateMgr::CreateUIWorldCamera() { engine::Node::Create("uiWorldCamera"); }

void GameStateMgr::OpenSceneCameraRenderer() {}
void GameStateMgr::CloseSceneCameraRenderer() {}

}  // namespace game
