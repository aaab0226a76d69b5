#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/text/EnumNames.h"
#include "game/core/LogClass.h"
#include "game/economy/IGuideInterface.h"
#include "game/guide/FingerGuideMethod.h"
#include "game/persistence/SaveBoolData.h"

namespace game {

/// One tutorial step: its finger method, its target (none until the target registers)
/// and its saved completion.
template <class T>
class GuideData : public LogClass {
public:
    GuideData(T guideType, FingerGuideMethod method, const std::string& managerKey, IGuideInterface<T>* target)
        : GuideType(guideType), GuideMethod(method), GuideInterface(target) {
        logName = "GuideData";
        isComplete = std::make_unique<SaveBoolData>(KeyOf(guideType, managerKey), false);
        Log("当前引导阶段 引导类型:" + engine::EnumName(guideType) + " 是否完成:" + (IsComplete() ? "True" : "False"));
    }

    /// A step replaced in the frame it completed (the free spin, a jump to the end)
    /// still keeps its completion: the value is written before it goes.
    ~GuideData() override {
        // Only while an engine holds the store (not once the run has been torn down).
        if (isComplete && isComplete->isNeedSave && engine::Engine::Current()) isComplete->OnUpdate();
    }
    GuideData(const GuideData&) = delete;
    GuideData& operator=(const GuideData&) = delete;

    /// The saved completion key of a step under a manager's key.
    static std::string KeyOf(T guideType, const std::string& managerKey) {
        return "GuideInfo_GuideType_" + engine::EnumName(guideType) + "_" + managerKey;
    }

    bool IsComplete() const { return isComplete->data(); }

    /// Completes the step once; a second call only warns.
    void SetComplete() {
        if (IsComplete()) {
            WarnLog("this guideType is complete");
            return;
        }
        Log("当前引导:" + engine::EnumName(GuideType) + "完成");
        isComplete->SetValue(true);
    }
    void SetComplete(bool complete) { isComplete->SetValue(complete); }

    T GuideType;
    FingerGuideMethod GuideMethod;
    IGuideInterface<T>* GuideInterface;
    std::unique_ptr<SaveBoolData> isComplete;
};

}  // namespace game
