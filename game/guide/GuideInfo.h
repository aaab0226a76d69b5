#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/EnumNames.h"
#include "game/core/EventManager.h"
#include "game/core/LogClass.h"
#include "game/economy/IGuideChangeInfoInterface.h"
#include "game/guide/GuideData.h"
#include "game/persistence/SaveEnumData.h"

namespace game {

/// A tutorial over the step enumeration T: the saved current step, the data of that
/// step, the targets that registered for each step, and the per-frame advance that
/// asks the condition source. A step advances at most one stage per frame.
template <class T>
class GuideInfo : public LogClass {
public:
    GuideInfo(T defaultValue, std::string managerKey, IGuideChangeInfoInterface<T>* conditions)
        : key(std::move(managerKey)), infoInterface(conditions) {
        logName = "GuideInfo";
        guideTypeData = std::make_unique<SaveEnumData<T>>("GuideInfo_GuideType_" + key, defaultValue);
        CurrentGuideData = GetGuideData(guideTypeData->data());
    }
    ~GuideInfo() override = default;

    const std::string& Key() const { return key; }
    virtual T CurrentGuideType() const { return guideTypeData->data(); }

    /// The data of `step`: the press method, this manager's key and the target registered for it.
    virtual std::unique_ptr<GuideData<T>> GetGuideData(T step) {
        auto found = guideInterfaceDict.find(step);
        IGuideInterface<T>* target = found == guideInterfaceDict.end() ? nullptr : found->second;
        return std::make_unique<GuideData<T>>(step, FingerGuideMethod::GuidePress, key, target);
    }
    virtual T GetNextGuide() { return static_cast<T>(static_cast<int>(CurrentGuideType()) + 1); }
    virtual T GetEndGuide() = 0;

    /// Nothing at the end; a complete step moves on once the next may begin; an open
    /// step completes once the condition source says so.
    virtual void OnUpdate() {
        if (CurrentGuideType() == GetEndGuide()) return;
        if (CurrentGuideData->IsComplete()) {
            if (infoInterface && infoInterface->IsCanEnterNextGuideType(GetNextGuide())) SetNextGuide();
        } else if (infoInterface && infoInterface->CheckGuideComplete(CurrentGuideType())) {
            SetComplete();
        }
    }

    /// A target registers itself for a step; the first to register for a step stays.
    /// Each manager decides whether the current step takes it.
    virtual void SetGuideInterfaceInfo(T step, IGuideInterface<T>* target) = 0;

    /// Completes `step` if it is the current, open step; any other step is ignored.
    void CompleteGuide(T step) {
        if (step == CurrentGuideType() && !CurrentGuideData->IsComplete()) SetComplete();
    }

    void SetComplete() {
        CurrentGuideData->SetComplete();
        EventManager::Instance().EmitEvent(EventEnum::GuideInfoChange, CurrentGuideType());
    }

    void SetNextGuide() {
        const T next = GetNextGuide();
        Log("进入下一个引导:" + engine::EnumName(next));
        guideTypeData->SetValue(next);
        CurrentGuideData = GetGuideData(next);
        EventManager::Instance().EmitEvent(EventEnum::GuideInfoChange, next);
    }

    /// Jumps to `step`; nothing when it is the current one.
    virtual void SetGuide(T step) {
        if (step == CurrentGuideType()) return;
        guideTypeData->SetValue(step);
        CurrentGuideData = GetGuideData(step);
        EventManager::Instance().EmitEvent(EventEnum::GuideInfoChange, step);
    }

protected:
    /// Keeps the first registration for a step.
    void RegisterTarget(T step, IGuideInterface<T>* target) {
        if (target) guideInterfaceDict.emplace(step, target);
    }

public:
    std::string key;
    std::unique_ptr<SaveEnumData<T>> guideTypeData;
    std::unique_ptr<GuideData<T>> CurrentGuideData;
    IGuideChangeInfoInterface<T>* infoInterface = nullptr;
    std::map<T, IGuideInterface<T>*> guideInterfaceDict;
};

}  // namespace game
