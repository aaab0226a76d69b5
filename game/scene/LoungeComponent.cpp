/*
 * Shows a lounge's state in the scenery and serves the rest jobs of its seats. The parts are
 * gathered once, then InitData or RefreshInfo sets the lock markers and the level display from the
 * model. Showing a seat for the first time posts a job that carries the seat as its user data;
 * GetTaskUseData reads the seat back from the job to answer about place and angle, and Completed
 * passes it on to the next job. The per-frame update goes one of two ways: an unlocked lounge
 * refreshes its gold tip, a locked one its markers and unlock panel.
 */
#include "game/scene/LoungeComponent.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/ActiveBuffRatio.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/TaskData.h"
#include "game/economy/WorldInfo.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/RestSeatBind.h"
#include "game/scene/TouchItemComponent.h"
#include "game/ui/UI.h"

namespace game {

namespace {

// Acts only on a change, so the callers that run every frame do not switch a node to the state it
// already has.
void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

bool CanAfford(const LevelInfo& line) {
    // The maximum is tested first, so no cost is asked for a step that does not exist.
    return !line.IsMaxLevel() &&
           PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, line.GetLevelUpCost(), false);
}

}  // namespace

void LoungeComponent::Awake() {
    BaseMonBehaviour::Awake();
    CollectParts();
}

void LoungeComponent::CollectParts() {
    // A second pass would clear isSend on seats already posted, and ShowLevelInfo would then post
    // them twice.
    if (collected_) return;
    collected_ = true;
    // The lounge owns its touch items, also when the world claimed them first.
    touchItemComponents = node()->GetComponentsInChildren<TouchItemComponent>(true);
    for (TouchItemComponent* item : touchItemComponents) item->SendTarget = this;
    restSeatBinds = node()->GetComponentsInChildren<RestSeatBind>(true);
    uIUnlock = node()->GetComponentInChildren<SceneUnlockPanel<LoungeInfo>>(true);
    for (RestSeatBind* seat : restSeatBinds) seat->isSend = false;
}

void LoungeComponent::LoadData(LoungeInfo* loungeInfo) {
    DataMonBehaviour<LoungeInfo>::LoadData(loungeInfo);
    CollectParts();
    if (!loungeInfo) ErrLog("LoadData without a lounge model");
    if (uIUnlock) uIUnlock->LoadData(loungeInfo);
}

int LoungeComponent::WorldID() const { return Data && Data->WorldInfo ? Data->WorldInfo->WorldID : 0; }

// Needs a bound model, which its callers check. While the world itself is locked neither marker
// shows.
void LoungeComponent::ShowLockState() {
    const bool unlocked = Data->IsUnlock();
    const bool worldUnlocked = Data->WorldInfo && Data->WorldInfo->IsUnlock();
    SetActive(Unlock, unlocked);
    SetActive(Lock, !unlocked && worldUnlocked);
}

void LoungeComponent::InitData() {
    if (!Data) return;
    ShowLockState();
    if (Data->IsUnlock()) ShowLevelInfo();
    else if (uIUnlock) uIUnlock->InitData();
}

void LoungeComponent::RefreshInfo() {
    if (!Data) return;
    ShowLockState();
    // Runs for a locked lounge too, unlike in InitData, so seats and decorations shown earlier are
    // hidden once the levels have dropped.
    ShowLevelInfo();
}

void LoungeComponent::ShowLevelInfo() {
    if (!Data) return;
    const int seats = Data->PosLevelInfo->Level();
    for (std::size_t i = 0; i < restSeatBinds.size(); ++i) {
        RestSeatBind* seat = restSeatBinds[i];
        // Seat level 3 shows the seats at index 0, 1 and 2 and hides the rest.
        const bool shown = static_cast<int>(i) < seats;
        SetActive(seat->node(), shown);
        // A seat hidden again (a reset world) keeps the job it posted.
        if (shown && !seat->isSend) {
            // The seat must go in as a RestSeatBind*, the exact type SeatParkOf casts back to. The
            // flag then stays set, as Completed does the later posting.
            TaskData::Create(WorldID(), WorldTaskType::Rest, this, 0, seat);
            seat->isSend = true;
        }
    }
    if (seats > static_cast<int>(restSeatBinds.size()))
        WarnLog("seat level ", seats, " but only ", restSeatBinds.size(), " seats in the scenery");

    if (!DecorateList || DecorateList->childCount() == 0) return;
    const int count = static_cast<int>(DecorateList->childCount());
    // Whole-number division spreads the decorations over the levels: a maximum of 50 and 4
    // decorations give a step of 12, so gold level 13 shows the first two (0 and 12 are below 13)
    // and level 0 shows none.
    const int step = Data->GoldLevelInfo->MaxLevel / count;
    const int gold = Data->GoldLevelInfo->Level();
    for (int j = 0; j < count; ++j) SetActive(DecorateList->GetChild(static_cast<std::size_t>(j)), j * step < gold);
}

void LoungeComponent::OnUpdate() {
    if (!Data) return;
    if (Data->IsUnlock()) {
        RefreshGoldTip();
        return;
    }
    // A world unlocked meanwhile shows the lock marker of its locked lounges.
    ShowLockState();
    // Lock was set just above, so the panel is stepped only for a locked lounge in an unlocked
    // world.
    if (uIUnlock && Lock && Lock->activeSelf()) {
        SetActive(uIUnlock->node(), true);
        uIUnlock->OnUpdate();
    }
}

void LoungeComponent::RefreshGoldTip() {
    if (!Data) return;
    const LoadComponent* root = LoadComponent::Current();
    // Without a scene root or camera controller the camera counts as moving, so the tip then
    // depends on gold alone.
    const bool moving = !root || !root->cameraMoveComponent || root->cameraMoveComponent->watchType == WatchType::Move;
    SetActive(GoldTip, moving && (CanAfford(*Data->PosLevelInfo) || CanAfford(*Data->GoldLevelInfo) ||
                                  CanAfford(*Data->TimeLevelInfo)));
}

void LoungeComponent::ShowTouchInfo(TouchType touchType) {
    if (touchType != TouchType::ShowLoungeInfo) return;
    if (!Data) {
        ErrLog("ShowTouchInfo before the lounge is bound");
        return;
    }
    if (!Data->IsUnlock()) return;  // the panel over a locked lounge is its offer
    if (ISceneWindowInterface* windows = LoadComponent::windowInterface) windows->ShowLoungeInfo(Data);
    else Log("no window interface: Win_BlockUnlockedWindow");
    LoadComponent* root = LoadComponent::Current();
    // The camera is told to focus even when no window interface is installed.
    if (root && root->cameraMoveComponent) root->cameraMoveComponent->SetWatchType(WatchType::Focus, node());
}

engine::Node* LoungeComponent::SeatParkOf(const TaskData* taskData) const {
    // The pointer form of any_cast gives null for a job holding another type instead of throwing;
    // a stored null seat is caught by the second test.
    RestSeatBind* const* seat = taskData ? std::any_cast<RestSeatBind*>(&taskData->UserData) : nullptr;
    if (!seat || !*seat) {
        ErrLog("a job without one of this lounge's seats was asked about its seat");
        return nullptr;
    }
    return (*seat)->SeatPark ? (*seat)->SeatPark : (*seat)->node();
}

// The requested type chooses the answer. Place and rotation come from the seat alone and work
// before a model is bound, while the types below them need one. A job without a seat, or an
// unknown key, gets a default value; an unknown type gets an empty any.
std::any LoungeComponent::GetTaskUseData(TaskData* taskData, const std::string& userData, const std::type_info& type) {
    if (type == typeid(engine::Vector3)) {
        const engine::Node* park = SeatParkOf(taskData);
        if (!park) return engine::Vector3{};
        if (userData == "Pos") return park->position();
        if (userData == "Angle") return park->eulerAngles();
        return engine::Vector3{};
    }
    if (type == typeid(engine::Quaternion)) {
        const engine::Node* park = SeatParkOf(taskData);
        return park ? park->rotation() : engine::Quaternion{};
    }
    if (!Data) {
        ErrLog("a rest job asked the lounge before it is bound");
        return {};
    }
    if (type == typeid(float)) return Data->GetTimeValue(Data->TimeLevelInfo->Level());
    // The boost adds to a base of one: 200 gold with a ratio of 0.5 pays 300.
    if (type == typeid(double))
        return Data->GetGold(Data->GoldLevelInfo->Level()) *
               (1.0 + static_cast<double>(ActiveBuffRatio(BuffType::Boost)));
    if (type == typeid(int)) return RestPose();
    ErrLog(engine::DemangleTypeName(type.name()), " is not find");
    return {};
}

void LoungeComponent::Completed(TaskData* taskData) {
    if (!taskData) return;
    // The next job takes its seat from the finished one, so it is created before CancelTask gives
    // that one up. The seat level is not looked at, so a seat hidden meanwhile is posted again as
    // well.
    if (taskData->Type == WorldTaskType::Rest)
        TaskData::Create(WorldID(), WorldTaskType::Rest, this, 0, taskData->UserData);
    taskData->CancelTask();
}

}  // namespace game
