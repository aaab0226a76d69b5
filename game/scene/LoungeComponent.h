#pragma once

#include <any>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"
#include "game/economy/ILoungeView.h"
#include "game/economy/ISendTaskInterface.h"
#include "game/economy/LoungeInfo.h"
#include "game/persistence/DataMonBehaviour.h"
#include "game/scene/SceneUnlockPanel.h"
#include "game/scene/WorldTouchItemInterface.h"

namespace game {

class RestSeatBind;
class TouchItemComponent;

/// A lounge's scenery, bound to its model: locked or unlocked scenery, as many seats
/// as the seat level allows and decorations as the gold level grows. Every shown seat
/// is posted once as a rest job on its world's job board; the lounge answers the
/// resting worker's questions about the seat and posts the seat again when the rest
/// is over.
class LoungeComponent : public DataMonBehaviour<LoungeInfo>,
                        public ILoungeView,
                        public ISendTaskInterface,
                        public WorldTouchItemInterface {
public:
    /// The window a tap on the lounge opens.
    static constexpr const char* kLoungeWindow = "Win_BlockUnlockedWindow";

    LoungeInfo::LoungeType Type = LoungeInfo::LoungeType::Lounge1;
    engine::Node* Unlock = nullptr;
    engine::Node* Lock = nullptr;
    /// The lounge's world-space unlock panel, stepped while the lounge is locked.
    SceneUnlockPanel<LoungeInfo>* uIUnlock = nullptr;
    engine::Node* DecorateList = nullptr;
    engine::Node* GoldTip = nullptr;

    std::vector<TouchItemComponent*> touchItemComponents;
    /// Every seat below the lounge, inactive ones included, in hierarchy order.
    std::vector<RestSeatBind*> restSeatBinds;

    void Awake() override;

    // ILoungeView
    LoungeInfo::LoungeType GetLoungeType() const override { return Type; }
    void LoadData(LoungeInfo* loungeInfo) override;
    void InitData() override;
    void RefreshInfo() override;
    void ShowLevelInfo() override;
    void OnUpdate() override;

    /// GoldTip shows while the world camera moves freely and some level line has an
    /// affordable step up.
    void RefreshGoldTip();

    // WorldTouchItemInterface
    void ShowTouchInfo(TouchType touchType) override;

    // ISendTaskInterface. Answers about the seat a job stands for: Vector3 ("Pos" the
    // seat's world position, "Angle" its Euler angles), Quaternion (its rotation), float
    // (the rest time), double (the rest's gold), int (the rest pose).
    using ISendTaskInterface::GetTaskUseData;
    std::any GetTaskUseData(TaskData* taskData, const std::string& userData, const std::type_info& type) override;
    /// A finished rest posts the same seat again; the finished job goes back to the pool.
    void Completed(TaskData* taskData) override;
    void DoTaskSomething(TaskData*, bool) override {}

    /// The rest pose a worker takes on this lounge's seats.
    int RestPose() const { return Type == LoungeInfo::LoungeType::Lounge3 ? 2 : 1; }

private:
    /// Gathers seats and touch items once, at wake or at binding, whichever comes first.
    void CollectParts();
    void ShowLockState();
    /// The node a job's seat puts the worker on; none when the job is not one of ours.
    engine::Node* SeatParkOf(const TaskData* taskData) const;
    int WorldID() const;

    bool collected_ = false;
};

}  // namespace game
