#include "game/startup/GameManager.h"

#include <clocale>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "game/camera_input/TouchScreen.h"
#include "game/core/CoDelegator.h"
#include "game/core/ResolutionManager.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/WorldManager.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/gift/GiftMgr.h"
#include "game/goals/TaskManager.h"
#include "game/persistence/LocalSave.h"
#include "game/platform/AdManager.h"
#include "game/spin/SpinManager.h"
#include "game/sound/MainSound.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SystemManager.h"
#include "game/startup/GameStateMgr.h"
#include "publisher/platform/PlatformManager.h"

namespace game {

void GameManager::Awake() {
    SingletonMonoBehavior<GameManager>::Awake();
    if (!IsAlive()) return;  // a duplicate root destroyed itself
    // Numbers format and parse with a dot everywhere; saved texts rely on it.
    std::setlocale(LC_NUMERIC, "C");
    node()->GetOrAddComponent<CoDelegator>();
    node()->GetOrAddComponent<SoundManager>();
    // Touch input lives on the root object for the whole run.
    node()->GetOrAddComponent<TouchScreen>();
    node()->GetOrAddComponent<AdManager>();
    // A short vibration goes through the platform, which spaces them.
    SystemManager::Instance().SetVibrator([] { publisher::PlatformManager::Instance()->vibrateShort(); });
    node()->GetOrAddComponent<ResolutionManager>();
    AddMusic();
    node()->DontDestroyOnLoad();
}

void GameManager::AddMusic() {
    if (node()->Find(kMusicNodeName)) return;
    engine::Node* music = engine::Node::Create(engine(), kMusicNodeName, node());
    music->AddComponent<engine::AudioSource>()->clip = kMusicClip;
    music->AddComponent<MainSound>();
}

void GameManager::Start() { GameStateMgr::Instance().SwitchState(GameState::Loading); }

void GameManager::Update() {
    if (GameStateMgr::Instance().curState() == GameState::Battle) {
        ++battleFrames_;
        // The economy managers, in their fixed order, join here as they arrive.
        FlyGoldMgr::Instance().OnUpdate();
        WorldManager::Instance().OnUpdate();
        GiftMgr::Instance().OnUpdate();
        TaskManager::Instance().OnUpdate();
        SpinManager::Instance().OnUpdate();
        FarmMgr::Instance().m_Update();
    }
    LocalSave::Instance().OnUpdate();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        Log("切换后台");
        PauseGame();
        EventManager::Instance().EmitEvent(EventEnum::SwitchBackground);
        // The engine makes the store durable right after this; nothing waits for a frame.
        LocalSave::Instance().WriteChanged();
    } else {
        Log("切换前台");
        RecoverGame();
        EventManager::Instance().EmitEvent(EventEnum::SwitchForeground);
    }
}

void GameManager::OnApplicationQuit() { LocalSave::Instance().WriteChanged(); }

void GameManager::PauseGame() { engine::Time::SetTimeScale(0); }
void GameManager::RecoverGame() { engine::Time::SetTimeScale(1); }

}  // namespace game
